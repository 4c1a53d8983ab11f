/*
 * Gives each named curve as a QEasingCurve made of one cubic Bézier segment; the functions differ
 * only in the two control points they pass to bezier.
 */
#include "components/easing_curves.h"

#include <QPointF>

namespace melodeck::EasingCurves {

namespace {
QEasingCurve bezier(double x1, double y1, double x2, double y2)
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    // Qt takes (0, 0) as the implied start, so only the end point is given.
    curve.addCubicBezierSegment(QPointF(x1, y1), QPointF(x2, y2), QPointF(1, 1));
    return curve;
}
} // namespace

QEasingCurve easeIn()
{
    return bezier(0.42, 0, 1, 1);
}
QEasingCurve easeOut()
{
    return bezier(0, 0, 0.58, 1);
}
QEasingCurve easeInOut()
{
    return bezier(0.42, 0, 0.58, 1);
}
QEasingCurve easeOutCubic()
{
    return bezier(0.215, 0.61, 0.355, 1);
}
QEasingCurve easeInCubic()
{
    return bezier(0.55, 0.055, 0.675, 0.19);
}
QEasingCurve easeInOutCubic()
{
    return bezier(0.645, 0.045, 0.355, 1);
}

} // namespace melodeck::EasingCurves
