#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace melodeck::AnimatedNumberMath {

enum class Mode { ValueRoll, DigitShortestPath, DigitLongestPath, DigitDirectionalPath };
enum class Speed { Slow, Normal, Fast };
enum class DigitPath { Shortest, Longest, Forward, Backward };

// One slot's place on its way from one digit to the next.
struct DigitFrame
{
    int digit = 0;
    int nextDigit = 0;
    double fraction = 0;
    int direction = 1;
    bool operator==(const DigitFrame &) const = default;
};

int digitCount(qint64 value);         // of |value|, at least 1
int digitAt(qint64 value, int power); // (value div 10^power) mod 10 for value >= 0
double speedFactor(Speed speed);
qint64 roundHalfAwayFromZero(double value);

// Walks the wheel 0–9 from `from` to `to` one step in each 1/steps of the progress x.
DigitFrame digitPathFrame(int from, int to, DigitPath path, double x);
// The longest way any slot travels from a to b on `path`; a slot that appears or vanishes
// counts 1.
int individualDigitPathDistance(qint64 a, qint64 b, DigitPath path, int minDigits, bool trim);

struct Timing
{
    int minMs = 840;
    int perStepMs = 8;
    int maxMs = 1200;
};
// How long a change from `from` to `to` animates, in milliseconds (0 for no change).
int durationForChange(double from, double to, Mode mode, Speed speed, const Timing &timing,
                      int minDigits, bool trim);

// An appearing slot widens during the first 1/2.4 of the progress.
double appearingDigitWidthFactor(double progress);
// How far a new leading digit of power q is revealed at value x (90 % of the way to 10^q on).
double leadingDigitRevealFraction(int power, double value);

struct Config
{
    Mode mode = Mode::DigitDirectionalPath;
    int minDigits = 1;
    bool trimLeadingZeros = true;
};

// One digit slot of a frame, with its glyphs' vertical offsets in digit heights.
struct Slot
{
    int power = 0;
    int digit = 0;
    int nextDigit = 0;
    double fraction = 0;
    int direction = 1;
    bool occupiesWidth = true;
    double widthFactor = 1;
    bool reveal = false;
    double revealProgress = 1;
    bool hideCurrentDigit = false;
    double separatorVisibility = 1;
    double currentOffset = 0;
    double nextOffset = 0;
    bool showCurrent = true;
    bool showNext = false;
};

int slotCount(const Config &config, double fromValue, double toValue);
// Every slot, leftmost first, for the curved progress of a change from `fromValue` to
// `toValue`; `atRest` when no change runs.
QList<Slot> frameSlots(const Config &config, double fromValue, double toValue, double progress,
                       bool atRest);

// A count in a few characters: up to 99,999 as it is, then thousands ("100k") from 100,000,
// millions with one decimal ("1,3M") from 999,500.
struct CompactCount
{
    enum Unit { None, Thousands, Millions };
    qint64 whole = 0;
    std::optional<qint64> fraction;
    Unit unit = None;
    bool operator==(const CompactCount &) const = default;
};
CompactCount compactCount(qint64 count);
// The count as shown at rest: "99,999", "100k", "1M", "1,3M".
QString compactCountText(qint64 count);

} // namespace melodeck::AnimatedNumberMath
