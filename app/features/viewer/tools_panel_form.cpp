#include "features/viewer/tools_panel_form.h"

namespace melodeck {

bool usesWideSongPreviewToolsPanel(double width, SongPreviewHostMode host)
{
    return isWideWidth(width) && host != SongPreviewHostMode::performance;
}

bool usesPersistentAnchoredTabletToolsPanel(double width, SongPreviewHostMode host)
{
    return !isPhoneWidth(width) && !usesWideSongPreviewToolsPanel(width, host);
}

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
    return host == SongPreviewHostMode::performance ? ToolsPanelForm::dialog
                                                    : ToolsPanelForm::bottom;
}

double toolbarToolButtonWidth(double width)
{
    return isPhoneWidth(width) ? 56 : 64;
}

} // namespace melodeck
