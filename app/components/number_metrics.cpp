/*
 * Offers the AnimatedNumberMath functions and the easing curves through plain types that QML can
 * pass and read. Mode and speed numbers are clamped before they become enums, and result structs
 * are unpacked into variant maps. The easing methods clamp their progress to 0 to 1 and share
 * curves that are built once.
 */
#include "components/number_metrics.h"

#include "components/animated_number_math.h"
#include "components/easing_curves.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {
namespace M = AnimatedNumberMath;

M::Mode modeFrom(int mode)
{
    // Casting an unchecked number could give a mode that does not exist; here -2 becomes 0 and 9
    // becomes 3. A further mode needs a higher upper bound.
    return static_cast<M::Mode>(std::clamp(mode, 0, 3));
}
} // namespace

int NumberMetrics::durationForChange(double from, double to, int mode, int speed, int minMs,
                                     int perStepMs, int maxMs, int minDigits, bool trim) const
{
    // Speed is clamped like the mode, to 0 to 2, but the three durations go in as given, with no
    // check that minMs is below maxMs.
    return M::durationForChange(from, to, modeFrom(mode),
                                static_cast<M::Speed>(std::clamp(speed, 0, 2)),
                                {minMs, perStepMs, maxMs}, minDigits, trim);
}

QVariantList NumberMetrics::frameSlots(int mode, int minDigits, bool trim, double from, double to,
                                       double progress, bool atRest) const
{
    QVariantList list;
    // Progress is passed on unclamped, unlike in the easing methods below. Each call builds a new
    // list with one map per slot, a cost to keep in mind when calling it per frame.
    for (const M::Slot &slot :
         M::frameSlots({modeFrom(mode), minDigits, trim}, from, to, progress, atRest)) {
        // QML reads the slots by these keys, so renaming one breaks its readers without a compile
        // error.
        list.append(QVariantMap{{u"power"_s, slot.power},
                                {u"digit"_s, slot.digit},
                                {u"nextDigit"_s, slot.nextDigit},
                                {u"currentOffset"_s, slot.currentOffset},
                                {u"nextOffset"_s, slot.nextOffset},
                                {u"showCurrent"_s, slot.showCurrent},
                                {u"showNext"_s, slot.showNext},
                                {u"occupiesWidth"_s, slot.occupiesWidth},
                                {u"widthFactor"_s, slot.widthFactor},
                                {u"separatorVisibility"_s, slot.separatorVisibility}});
    }
    return list;
}

QVariantMap NumberMetrics::compactCount(double count) const
{
    // Rounding comes before the unit is chosen, so 999.6 is treated as 1000. compactCountText()
    // rounds the same way, which keeps the two in agreement.
    const M::CompactCount compact = M::compactCount(M::roundHalfAwayFromZero(count));
    const QString unit = compact.unit == M::CompactCount::Thousands  ? u"k"_s
                         : compact.unit == M::CompactCount::Millions ? u"M"_s
                                                                     : QString();
    // A fraction of -1 means there is none, which keeps it apart from a real 0. The numbers go out
    // as doubles, the number type of JavaScript.
    return {{u"whole"_s, double(compact.whole)},
            {u"fraction"_s, compact.fraction ? double(*compact.fraction) : -1.0},
            {u"unit"_s, unit}};
}

QString NumberMetrics::compactCountText(double count) const
{
    return M::compactCountText(M::roundHalfAwayFromZero(count));
}

double NumberMetrics::easeOutCubic(double t) const
{
    // Built on the first call and then shared by all instances.
    static const QEasingCurve curve = EasingCurves::easeOutCubic();
    return curve.valueForProgress(std::clamp(t, 0.0, 1.0));
}

double NumberMetrics::easeInOutCubic(double t) const
{
    static const QEasingCurve curve = EasingCurves::easeInOutCubic();
    return curve.valueForProgress(std::clamp(t, 0.0, 1.0));
}

double NumberMetrics::curve(const QString &name, double t) const
{
    static const QHash<QString, QEasingCurve> curves{
        {u"easeIn"_s, EasingCurves::easeIn()},
        {u"easeOut"_s, EasingCurves::easeOut()},
        {u"easeInOut"_s, EasingCurves::easeInOut()},
        {u"easeInCubic"_s, EasingCurves::easeInCubic()},
        {u"easeOutCubic"_s, EasingCurves::easeOutCubic()},
        {u"easeInOutCubic"_s, EasingCurves::easeInOutCubic()}};
    const double clamped = std::clamp(t, 0.0, 1.0);
    const auto found = curves.constFind(name);
    // An unknown name acts as a linear curve: "bounce" at 0.4 gives 0.4, and at 1.7 gives 1. Names
    // are case-sensitive, so "easein" is unknown too.
    return found == curves.constEnd() ? clamped : found->valueForProgress(clamped);
}

} // namespace melodeck
