#pragma once

#include <QEasingCurve>

namespace melodeck::EasingCurves {

// The named cubic curves of the design system, as cubic Bézier curves.
QEasingCurve easeIn();
QEasingCurve easeOut();
QEasingCurve easeInOut();
QEasingCurve easeOutCubic();
QEasingCurve easeInCubic();
QEasingCurve easeInOutCubic();

} // namespace melodeck::EasingCurves
