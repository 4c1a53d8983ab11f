#pragma once

#include "features/viewer/song_preview_host_mode.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>

namespace melodeck {

// The form a tools panel takes: a bottom panel (a dialog in the performance host) up to
// 600 px, a panel anchored to its button up to 1200 px, a side panel beside the song from
// 1200 px (never in the performance host).
enum class ToolsPanelForm { bottom, dialog, tablet, wide };

constexpr double phoneMaxWidth = 600;
constexpr double wideMinWidth = 1200;
constexpr double wideToolsPanelWidth = 380;

inline bool isPhoneWidth(double width)
{
    return width <= phoneMaxWidth;
}
inline bool isWideWidth(double width)
{
    return width >= wideMinWidth;
}

bool usesWideSongPreviewToolsPanel(double width, SongPreviewHostMode host);
bool usesPersistentAnchoredTabletToolsPanel(double width, SongPreviewHostMode host);
bool usesBottomSongPreviewToolsPanel(double width, SongPreviewHostMode host);
ToolsPanelForm toolsPanelForm(double width, SongPreviewHostMode host);
// A toolbar tool button's width: 56 on a phone, 64 elsewhere.
double toolbarToolButtonWidth(double width);

// The kinds of tools panel.
enum class BottomControlsPanel {
    text,
    transpose,
    diagrams,
    recording,
    recordings,
    liveSongs,
    addSong,
    requestSong
};
QString bottomControlsPanelName(BottomControlsPanel panel);
std::optional<BottomControlsPanel> bottomControlsPanelFromName(const QString &name);

// The first switch target whose button (grown by 8 px on every side) holds the tap; an
// empty rectangle is a button that is not laid out and never hit.
std::optional<int> toolsSwitchTargetHit(const QList<QRectF> &targets, QPointF tap);

// Where the tablet panel hangs: below a button in the upper half of the stack, above the
// toolbar for one in the lower half. Absent values are unset.
struct TabletPanelPlacement
{
    std::optional<double> top;
    std::optional<double> bottom;
    bool operator==(const TabletPanelPlacement &) const = default;
};
TabletPanelPlacement tabletToolsPanelPlacement(double anchorBottom, double stackHeight,
                                               std::optional<double> toolbarTop, double anchorTop);

} // namespace melodeck
