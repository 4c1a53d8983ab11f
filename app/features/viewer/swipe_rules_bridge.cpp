/*
 * Passes each call straight to the shared swipe and toolbar functions, so QML and C++ use the same
 * formulas and no rule is kept here.
 */
#include "features/viewer/swipe_rules_bridge.h"

#include "features/viewer/song_swipe_rules.h"
#include "features/viewer/tools_panel_form.h"

namespace melodeck {

double SwipeRulesBridge::indicatorOpacity(bool navigable, double progress) const
{
    return performanceSwipeIndicatorOpacity(navigable, progress);
}

double SwipeRulesBridge::indicatorScale(double progress, double arming) const
{
    return performanceSwipeIndicatorScale(progress, arming);
}

double SwipeRulesBridge::toolButtonWidth(double screenWidth) const
{
    return toolbarToolButtonWidth(screenWidth);
}

} // namespace melodeck
