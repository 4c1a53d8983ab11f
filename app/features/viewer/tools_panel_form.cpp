/*
 * Decides from the window width and the host which form a tools panel takes, and keeps the rules
 * around that choice: panel names, tap targets and the place of an anchored panel. The functions
 * hold no state, so equal arguments give equal answers.
 */
#include "features/viewer/tools_panel_form.h"

#include <algorithm>
#include <utility>

namespace melodeck {

bool usesWideSongPreviewToolsPanel(double width, SongPreviewHostMode host)
{
    return isWideWidth(width) && host != SongPreviewHostMode::performance;
}

// The performance host has no wide form, so its panel stays anchored however wide the window gets:
// 1300 px gives tablet there and wide in other hosts.
bool usesPersistentAnchoredTabletToolsPanel(double width, SongPreviewHostMode host)
{
    return !isPhoneWidth(width) && !usesWideSongPreviewToolsPanel(width, host);
}

// This overlaps with the tablet rule: at 800 px outside the performance host both hold.
// toolsPanelForm does not ask this function and answers tablet for that width.
bool usesBottomSongPreviewToolsPanel(double width, SongPreviewHostMode host)
{
    return host != SongPreviewHostMode::performance && !isWideWidth(width);
}

ToolsPanelForm toolsPanelForm(double width, SongPreviewHostMode host)
{
    if (usesWideSongPreviewToolsPanel(width, host))
        return ToolsPanelForm::wide;
    if (usesPersistentAnchoredTabletToolsPanel(width, host))
        return ToolsPanelForm::tablet;
    // Only phone widths, 600 px included, get this far.
    return host == SongPreviewHostMode::performance ? ToolsPanelForm::dialog
                                                    : ToolsPanelForm::bottom;
}

double toolbarToolButtonWidth(double width)
{
    return isPhoneWidth(width) ? 56 : 64;
}

namespace {

// One table serves both directions, so a name always leads back to its panel. A new panel needs a
// row here, or its name comes out empty.
constexpr std::pair<BottomControlsPanel, const char *> panelNames[] = {
    {BottomControlsPanel::text, "text"},
    {BottomControlsPanel::transpose, "transpose"},
    {BottomControlsPanel::diagrams, "diagrams"},
    {BottomControlsPanel::recording, "recording"},
    {BottomControlsPanel::recordings, "recordings"},
    {BottomControlsPanel::liveSongs, "liveSongs"},
    {BottomControlsPanel::addSong, "addSong"},
    {BottomControlsPanel::requestSong, "requestSong"},
};

} // namespace

QString bottomControlsPanelName(BottomControlsPanel panel)
{
    for (const auto &[value, name] : panelNames) {
        if (value == panel)
            return QString::fromLatin1(name);
    }
    return {};
}

std::optional<BottomControlsPanel> bottomControlsPanelFromName(const QString &name)
{
    for (const auto &[value, text] : panelNames) {
        if (name == QLatin1String(text))
            return value;
    }
    return std::nullopt;
}

std::optional<int> toolsSwitchTargetHit(const QList<QRectF> &targets, QPointF tap)
{
    for (int i = 0; i < targets.size(); ++i) {
        const QRectF &rect = targets[i];
        // Without this skip the 8 px margin would turn an empty rectangle into a target that can
        // be hit.
        if (rect.isEmpty())
            continue;
        // The left and top edges count, the right and bottom ones do not: a button from 100 to 148
        // takes x from 92 up to just below 156.
        if (tap.x() >= rect.left() - 8 && tap.x() < rect.right() + 8 && tap.y() >= rect.top() - 8 &&
            tap.y() < rect.bottom() + 8)
            return i;
    }
    return std::nullopt;
}

TabletPanelPlacement tabletToolsPanelPlacement(double anchorBottom, double stackHeight,
                                               std::optional<double> toolbarTop, double anchorTop)
{
    // The bottom value is a distance from the stack's lower edge: a stack of 800 with the toolbar
    // at 740 gives 68, which leaves 8 px above the toolbar.
    if (anchorBottom > stackHeight / 2)
        return {std::nullopt, stackHeight - toolbarTop.value_or(anchorTop) + 8};
    return {std::max(anchorBottom + 8, 8.0), std::nullopt};
}

} // namespace melodeck
