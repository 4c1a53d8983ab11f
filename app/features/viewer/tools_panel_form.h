#pragma once

#include "features/viewer/song_preview_host_mode.h"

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

} // namespace melodeck
