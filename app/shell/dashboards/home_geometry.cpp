/*
 * Computes sizes and positions for the home screens from widths, counts and the text scale,
 * keeping no state between calls. Rail widths and the placeholder count choose one of three forms
 * through a shared helper, while the shelf and the info grid divide what the gaps leave of the
 * width.
 */
#include "shell/dashboards/home_geometry.h"

#include "components/responsive_layout.h"
#include "shell/size_classes.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace melodeck {

double recentSongTileHeight(double textScale)
{
    // The scale of the size 14 after text scaling.
    const double scale = std::max(1.0, (14 * textScale) / 14);
    return 76 * scale;
}

namespace {

double byVariant(double width, double phone, double tablet, double desktop)
{
    switch (ResponsiveLayout::variantFor(width)) {
    case ResponsiveLayout::Desktop:
        return desktop;
    case ResponsiveLayout::Tablet:
        return tablet;
    case ResponsiveLayout::Mobile:
        break;
    }
    return phone;
}

} // namespace

double recentSongsColumnWidth(double width, double windowWidth)
{
    // The form follows the layout width, but the phone size follows the window: 400 gives 400 ×
    // 0.62 + 50 = 298.
    return byVariant(width, windowWidth * 0.62 + 50, 390, 410);
}

double setsRailColumnWidth(double width, double windowWidth)
{
    return byVariant(width, windowWidth * 0.86, 380, 400);
}

int recentSongsSkeletonTileCount(double width)
{
    return static_cast<int>(byVariant(width, 4, 8, 8));
}

ShelfLayout shelfLayout(std::optional<double> width, int songbooks)
{
    ShelfLayout layout;
    if (!width)
        return layout;
    // A column needs the narrowest spine, 188, and a gap of 10; adding one gap to the width makes
    // up for the last column having none. At 400, 410 / 198 gives 2 columns of (400 - 10) / 2 =
    // 195.
    const int fitting = static_cast<int>(std::floor((*width + layout.spacing) / 198));
    layout.columns = std::clamp(fitting, 1, 3);
    // No more columns than songbooks, but at least one even for none, as the next step divides by
    // the count.
    layout.columns = std::max(1, std::min(layout.columns, songbooks));
    layout.spineWidth =
        std::clamp((*width - (layout.columns - 1) * layout.spacing) / layout.columns, 188.0, 252.0);
    return layout;
}

InfoGridLayout infoGridLayout(double width)
{
    InfoGridLayout layout;
    layout.columns = width >= 520 ? 2 : 1;
    layout.tileWidth = (width - (layout.columns - 1) * layout.spacing) / layout.columns;
    return layout;
}

int recentSongsGridColumns(double width)
{
    return width >= 760 ? 3 : 2;
}

// Five participants at size 28, inset 0 and maximum 3 give a step of 18, avatars at 0, 18 and 36,
// the bubble "+2" at 54 and a width of 28 + 3 × 18 = 82.
AvatarRowLayout avatarRowLayout(int participants, double size, double inset, int maximum)
{
    AvatarRowLayout layout;
    layout.height = size;
    const int shown = std::clamp(participants, 0, maximum);
    const double step = 18 * size / 28;
    for (int i = 0; i < shown; ++i)
        layout.positions.append(inset + i * step);
    const bool bubble = participants > shown;
    if (bubble) {
        layout.bubbleX = inset + shown * step;
        layout.bubbleText = u"+"_s + QString::number(participants - shown);
    }
    layout.width = shown == 0 && !bubble ? 0 : inset + size + (shown - 1 + (bubble ? 1 : 0)) * step;
    return layout;
}

QList<ParticipantResponse> currentUserFirst(QList<ParticipantResponse> participants,
                                            std::optional<qint64> currentUserId)
{
    if (!currentUserId)
        return participants;
    // The partition must be stable, or the other participants could change places.
    std::ranges::stable_partition(
        participants, [&](const ParticipantResponse &p) { return p.userId() == *currentUserId; });
    return participants;
}

double desktopSectionErrorInset(double windowWidth)
{
    return ShellLayout::usesPaneWorkspace(windowWidth) ? 0 : 20;
}

double railSideInset(double windowWidth)
{
    return ShellLayout::usesPaneWorkspace(windowWidth) ? 0 : 20;
}

} // namespace melodeck
