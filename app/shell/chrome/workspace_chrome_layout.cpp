/*
 * Stateless rules that decide from content and width how the workspace header is arranged.
 */
#include "shell/chrome/workspace_chrome_layout.h"

#include "components/responsive_layout.h"

namespace melodeck {

bool WorkspaceChromeLayout::showsSubtitleRow(const QString &subtitle, bool hasSubtitleElement,
                                             bool hasTrailingElement)
{
    // A subtitle of only spaces counts as none.
    return !subtitle.trimmed().isEmpty() || hasSubtitleElement || hasTrailingElement;
}

bool WorkspaceChromeLayout::stacksSubtitleTrailing(double headerWidth)
{
    // The limit itself does not stack: 719 does, 720 stays side by side.
    return headerWidth < 720;
}

bool WorkspaceChromeLayout::stacksActions(double headerWidth, bool stackWhenNarrow)
{
    return stackWhenNarrow && headerWidth < 620;
}

bool WorkspaceChromeLayout::stacksInlineControls(double screenWidth)
{
    return ResponsiveLayout::isMobileScreen(screenWidth);
}

} // namespace melodeck
