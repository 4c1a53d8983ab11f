/*
 * Works out which digits an animated number shows at a given progress, where they sit and how long
 * the change takes. frameSlots gets the slot count from both end values, then either rolls the
 * interpolated value as a whole or walks each digit separately around the 0–9 wheel. Both ways end
 * in placeGlyphs, which turns digits and fractions into offsets and visibility. durationForChange
 * measures the change in steps to get milliseconds. Separately, compactCount and compactCountText
 * shorten large counts.
 */
#include "components/animated_number_math.h"

#include "components/easing_curves.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace melodeck::AnimatedNumberMath {

namespace {
int mod10(qint64 value)
{
    // % takes the sign of the dividend, so negatives are lifted: -3 % 10 is -3, which becomes 7.
    return static_cast<int>(((value % 10) + 10) % 10);
}

// q must be 18 or less, as 10^19 doesn't fit a qint64.
qint64 power10(int q)
{
    qint64 p = 1;
    for (int i = 0; i < q; ++i)
        p *= 10;
    return p;
}

QString grouped(qint64 value)
{
    QString digits = QString::number(value < 0 ? -value : value);
    // Going from the right keeps the remaining positions valid: "1234567" becomes "1234,567", then
    // "1,234,567".
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3)
        digits.insert(i, u',');
    return value < 0 ? QStringLiteral("-") + digits : digits;
}
} // namespace

int digitCount(qint64 value)
{
    qint64 v = value < 0 ? -value : value;
    int count = 1;
    while (v >= 10) {
        v /= 10;
        ++count;
    }
    return count;
}

// Callers pass magnitudes: -12 at power 0 would give 8, not 2. A power beyond the leading digit
// gives 0.
int digitAt(qint64 value, int power)
{
    return mod10(value / power10(power));
}

double speedFactor(Speed speed)
{
    switch (speed) {
    case Speed::Slow:
        return 2;
    case Speed::Fast:
        return 0.5;
    case Speed::Normal:
        break;
    }
    return 1;
}

qint64 roundHalfAwayFromZero(double value)
{
    return static_cast<qint64>(std::llround(value));
}

DigitFrame digitPathFrame(int from, int to, DigitPath path, double x)
{
    // From 8 to 2 it is 4 steps up (9, 0, 1, 2) or 6 down. A tie of 5 and 5 goes up.
    const int up = mod10(to - from);
    const int down = mod10(from - to);
    bool goUp = true;
    switch (path) {
    case DigitPath::Forward:
        goUp = true;
        break;
    case DigitPath::Backward:
        goUp = false;
        break;
    case DigitPath::Shortest:
        goUp = up <= down;
        break;
    case DigitPath::Longest:
        goUp = up >= down;
        break;
    }
    const int steps = goUp ? up : down;
    const int m = goUp ? 1 : -1;
    const int direction = goUp ? -1 : 1;
    if (steps == 0 || x >= 1)
        return {to, to, 0, direction};
    // From 8 up to 2 at x = 0.6, x * steps is 2.4: k is 2, so the slot shows 0 on its way to 1
    // with fraction 0.4. The clamp keeps k on a real step when x is below 0.
    const int k = std::clamp(static_cast<int>(std::floor(x * steps)), 0, steps - 1);
    const int digit = mod10(from + m * k);
    return {digit, mod10(digit + m), x * steps - k, direction};
}

// Takes the largest slot distance, not the sum, as the slots move at the same time. With trimming,
// 95 to 103 on the shortest path gives 1 for the new hundreds digit, 1 for 9 to 0 and 2 for 5 to
// 3, so the result is 2.
int individualDigitPathDistance(qint64 a, qint64 b, DigitPath path, int minDigits, bool trim)
{
    const int n = std::max(minDigits, digitCount(std::max(a, b)));
    const int dA = trim ? digitCount(a) : n;
    const int dB = trim ? digitCount(b) : n;
    int largest = 0;
    for (int i = 0; i < n; ++i) {
        const int q = n - 1 - i;
        const bool inA = i >= n - dA;
        const bool inB = i >= n - dB;
        int distance = 0;
        if (inA != inB) {
            distance = 1;
        } else if (inA) {
            const int da = digitAt(a, q);
            const int db = digitAt(b, q);
            const int up = mod10(db - da);
            const int down = mod10(da - db);
            switch (path) {
            case DigitPath::Shortest:
                distance = std::min(up, down);
                break;
            case DigitPath::Longest:
                distance = std::max(up, down);
                break;
            case DigitPath::Forward:
                distance = up;
                break;
            case DigitPath::Backward:
                distance = down;
                break;
            }
        }
        largest = std::max(largest, distance);
    }
    return largest;
}

int durationForChange(double from, double to, Mode mode, Speed speed, const Timing &timing,
                      int minDigits, bool trim)
{
    const qint64 a = std::abs(roundHalfAwayFromZero(from));
    const qint64 b = std::abs(roundHalfAwayFromZero(to));
    qint64 distance = 0;
    switch (mode) {
    case Mode::ValueRoll:
        distance = roundHalfAwayFromZero(std::abs(to - from));
        break;
    case Mode::DigitShortestPath:
        distance = individualDigitPathDistance(a, b, DigitPath::Shortest, minDigits, trim);
        break;
    case Mode::DigitLongestPath:
        distance = individualDigitPathDistance(a, b, DigitPath::Longest, minDigits, trim);
        break;
    case Mode::DigitDirectionalPath:
        distance = individualDigitPathDistance(
            a, b, from <= to ? DigitPath::Forward : DigitPath::Backward, minDigits, trim);
        break;
    }
    // Changes that round away end here too: a value roll from 1 to 1.3 has distance 0.
    if (distance == 0)
        return 0;
    const double f = speedFactor(speed);
    const qint64 lo = roundHalfAwayFromZero(timing.minMs * f);
    const qint64 step = roundHalfAwayFromZero(timing.perStepMs * f);
    const qint64 hi = roundHalfAwayFromZero(timing.maxMs * f);
    // With the default timing at normal speed, a value roll over 10 wants 80 ms and gets 840, one
    // over 120 gets 960, and one over 200 is cut from 1600 to 1200. The inner std::max keeps the
    // upper bound from falling below `lo`, which std::clamp requires.
    return static_cast<int>(std::clamp(std::max(lo, distance * step), lo, std::max(lo, hi)));
}

double appearingDigitWidthFactor(double progress)
{
    static const QEasingCurve curve = EasingCurves::easeOutCubic();
    return curve.valueForProgress(std::clamp(2.4 * progress, 0.0, 1.0));
}

double leadingDigitRevealFraction(int power, double value)
{
    if (power < 1)
        return 1;
    const double p = static_cast<double>(power10(power));
    const double c = 0.9 * p;
    if (value <= c)
        return 0;
    // For power 1 the range is 9 to 10, so 9.5 is revealed by half.
    return std::clamp((value - c) / (p - c), 0.0, 1.0);
}

namespace {

// Runs last for a slot, since it reads the digits, fraction, direction and reveal fields. While
// rolling, the two glyphs stay one digit height apart: direction 1 and fraction 0.25 give offsets
// -0.25 and 0.75. In a revealed slot the next digit follows revealProgress instead, and the
// current one is hidden while it moves.
void placeGlyphs(Slot &slot)
{
    const bool moving = slot.digit != slot.nextDigit && slot.fraction > 0;
    const double r = slot.reveal ? std::clamp(slot.revealProgress, 0.0, 1.0) : 1.0;
    const double sign = slot.direction > 0 ? 1 : -1;
    if (!moving)
        slot.currentOffset = 0;
    else if (slot.reveal)
        slot.currentOffset = -1;
    else
        slot.currentOffset = -sign * slot.fraction;
    slot.nextOffset = sign * (slot.reveal ? 1 - r : 1 - slot.fraction);
    slot.showCurrent = !slot.hideCurrentDigit && (!slot.reveal || (!moving && r >= 1));
    slot.showNext = moving;
}

QList<Slot> digitPathSlots(int n, const Config &config, double fromValue, double toValue, double p,
                           DigitPath path)
{
    const qint64 a = std::abs(roundHalfAwayFromZero(fromValue));
    const qint64 b = std::abs(roundHalfAwayFromZero(toValue));
    const int dA = config.trimLeadingZeros ? digitCount(a) : n;
    const int dB = config.trimLeadingZeros ? digitCount(b) : n;
    QList<Slot> result;
    for (int i = 0; i < n; ++i) {
        Slot slot;
        slot.power = n - 1 - i;
        const bool inA = i >= n - dA;
        const bool inB = i >= n - dB;
        // A slot outside both numbers is 0 throughout and gets no width below. This happens with a
        // larger minDigits, or when slotCount rounds 9.2 up to 10.
        const int s = inA ? digitAt(a, slot.power) : digitAt(b, slot.power);
        const int e = inB ? digitAt(b, slot.power) : s;
        if (inB && !inA) {
            const DigitFrame frame = digitPathFrame(0, e, path, p);
            slot.digit = frame.digit;
            slot.nextDigit = frame.nextDigit;
            slot.fraction = frame.fraction;
            slot.direction = frame.direction;
            slot.widthFactor = appearingDigitWidthFactor(p);
            // The walk starts at a leading zero that the old number didn't show, so it stays
            // hidden unless 0 is the digit to arrive at.
            slot.hideCurrentDigit = e != 0 && frame.digit == 0;
            slot.separatorVisibility = p;
        } else if (inA && !inB) {
            slot.digit = slot.nextDigit = s;
            slot.widthFactor = 1 - p;
            slot.separatorVisibility = 1 - p;
        } else {
            const DigitFrame frame = digitPathFrame(s, e, path, p);
            slot.digit = frame.digit;
            slot.nextDigit = frame.nextDigit;
            slot.fraction = frame.fraction;
            slot.direction = frame.direction;
            slot.occupiesWidth = inA;
            slot.separatorVisibility = inA ? 1 : 0;
        }
        placeGlyphs(slot);
        result.append(slot);
    }
    return result;
}

QList<Slot> valueRollSlots(int n, const Config &config, double fromValue, double toValue, double p,
                           bool atRest)
{
    const double v = fromValue + (toValue - fromValue) * p;
    const int dir = toValue >= fromValue ? 1 : -1;
    qint64 current = 0;
    qint64 next = 0;
    double fraction = 0;
    if (atRest) {
        current = next = roundHalfAwayFromZero(v);
    } else if (dir > 0) {
        // Rising at 19.25, the slots go from 19 to 20 with fraction 0.25. Both digits differ and
        // roll together, while at 12.25 only the units move.
        current = static_cast<qint64>(std::floor(v));
        next = static_cast<qint64>(std::ceil(v));
        fraction = v - std::floor(v);
    } else {
        // Falling, the fraction counts from the upper number: 19.25 goes from 20 to 19 with
        // fraction 0.75.
        current = static_cast<qint64>(std::ceil(v));
        next = static_cast<qint64>(std::floor(v));
        fraction = std::ceil(v) - v;
    }
    const qint64 absCurrent = std::abs(current);
    const qint64 absNext = std::abs(next);
    const int dC = config.trimLeadingZeros ? digitCount(absCurrent) : n;
    const int dN = config.trimLeadingZeros ? digitCount(absNext) : n;
    const int dV = config.trimLeadingZeros ? std::max(dC, dN) : n;
    QList<Slot> result;
    for (int i = 0; i < n; ++i) {
        Slot slot;
        slot.power = n - 1 - i;
        const bool inC = i >= n - dC;
        const bool inN = i >= n - dN;
        // Only a number that gains a digit is revealed; one that loses a digit keeps the wider
        // layout through dV meanwhile.
        slot.reveal = inN && !inC;
        const double r = slot.reveal ? leadingDigitRevealFraction(slot.power, std::abs(v)) : 1;
        slot.digit = digitAt(absCurrent, slot.power);
        slot.nextDigit = digitAt(absNext, slot.power);
        slot.fraction = fraction;
        slot.direction = dir;
        slot.occupiesWidth = i >= n - dV;
        slot.widthFactor = slot.revealProgress = r;
        if (inC && inN)
            slot.separatorVisibility = 1;
        else if (inC)
            slot.separatorVisibility = 1 - fraction;
        else if (inN)
            slot.separatorVisibility = fraction;
        else
            slot.separatorVisibility = 0;
        placeGlyphs(slot);
        result.append(slot);
    }
    return result;
}

} // namespace

int slotCount(const Config &config, double fromValue, double toValue)
{
    // The ceiling is needed because a value roll already shows the next whole number: from 9 to
    // 9.2 it heads for 10, which takes two slots.
    const double largest = std::ceil(std::max(std::abs(fromValue), std::abs(toValue)));
    return std::max(config.minDigits, digitCount(static_cast<qint64>(largest)));
}

QList<Slot> frameSlots(const Config &config, double fromValue, double toValue, double progress,
                       bool atRest)
{
    const int n = slotCount(config, fromValue, toValue);
    // At rest nothing is halfway: progress above 0 counts as arrived, and 0 shows the old value.
    const double p = atRest ? (progress > 0 ? 1.0 : 0.0) : progress;
    switch (config.mode) {
    case Mode::ValueRoll:
        return valueRollSlots(n, config, fromValue, toValue, p, atRest);
    case Mode::DigitShortestPath:
        return digitPathSlots(n, config, fromValue, toValue, p, DigitPath::Shortest);
    case Mode::DigitLongestPath:
        return digitPathSlots(n, config, fromValue, toValue, p, DigitPath::Longest);
    case Mode::DigitDirectionalPath:
        return digitPathSlots(n, config, fromValue, toValue, p,
                              toValue >= fromValue ? DigitPath::Forward : DigitPath::Backward);
    }
    return {};
}

CompactCount compactCount(qint64 count)
{
    if (count <= 99'999)
        return {count, std::nullopt, CompactCount::None};
    // Above this limit rounding would give 1000k: 999,499 is still 999k, while 999,500 becomes 1M.
    if (count <= 999'499)
        return {roundHalfAwayFromZero(count / 1000.0), std::nullopt, CompactCount::Thousands};
    // Rounding to tenths first lets a carry reach the whole part: 1,250,000 gives 13 tenths, so 1
    // and 3, while 1,960,000 gives 20, so 2 without a fraction.
    const qint64 tenths = roundHalfAwayFromZero(count / 100'000.0);
    const qint64 fraction = tenths % 10;
    return {tenths / 10, fraction != 0 ? std::optional(fraction) : std::nullopt,
            CompactCount::Millions};
}

QString compactCountText(qint64 count)
{
    const CompactCount compact = compactCount(count);
    switch (compact.unit) {
    case CompactCount::None:
        return grouped(compact.whole);
    case CompactCount::Thousands:
        return QString::number(compact.whole) + u'k';
    case CompactCount::Millions:
        return QString::number(compact.whole) +
               (compact.fraction ? u","_s + QString::number(*compact.fraction) : QString()) + u'M';
    }
    return {};
}

} // namespace melodeck::AnimatedNumberMath
