#pragma once

#include "models/api/participant_response.h"

#include <QList>
#include <QString>

#include <optional>

namespace melodeck {

// The height of one recent-song row: 76 at the text scale 1 and above it grows with the
// scale; smaller scales keep 76.
double recentSongTileHeight(double textScale);

// The column widths of the homes' rails, by the width they are laid out in (the phone form
// below 600, the tablet form below 1024, else the desktop form); the phone forms follow the
// window's width.
double recentSongsColumnWidth(double width, double windowWidth);
double setsRailColumnWidth(double width, double windowWidth);
// The recent songs' placeholder: 4 tiles on a phone, 8 wider, two to a column.
int recentSongsSkeletonTileCount(double width);

// The songbook shelf of the desktop home.
struct ShelfLayout
{
    int columns = 1;
    double spineWidth = 252;
    double spineHeight = 126;
    double spacing = 10;
};
// `width` none: unbounded.
ShelfLayout shelfLayout(std::optional<double> width, int songbooks);

// Two columns of guidance info tiles from 520 of width, else one; 10 between tiles.
struct InfoGridLayout
{
    int columns = 1;
    double tileWidth = 0;
    double spacing = 10;
};
InfoGridLayout infoGridLayout(double width);

// The recently opened songs grid of the desktop home: three columns from 760, else two.
int recentSongsGridColumns(double width);

// A row of overlapping participant avatars: avatar i at inset + i × step, step 18/28 of the
// size; a "+K" bubble after the shown ones when there are more.
struct AvatarRowLayout
{
    QList<double> positions;
    // -1 without a bubble.
    double bubbleX = -1;
    QString bubbleText;
    double width = 0;
    double height = 0;
};
AvatarRowLayout avatarRowLayout(int participants, double size, double inset, int maximum);

// The participants with the current user's own entry first; the others keep their order.
QList<ParticipantResponse> currentUserFirst(QList<ParticipantResponse> participants,
                                            std::optional<qint64> currentUserId);

// The desktop home's section error cards: no side inset in the pane layout (from 900),
// 20 below it.
double desktopSectionErrorInset(double windowWidth);
// The rails' side inset outside the pane layout.
double railSideInset(double windowWidth);

} // namespace melodeck
