#pragma once

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// The digit arithmetic of AnimatedNumbers and CompactAnimatedCount for their views. Modes:
// 0 value roll, 1 shortest digit path, 2 longest, 3 directional; speeds: 0 slow, 1 normal,
// 2 fast.
class NumberMetrics : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    Q_INVOKABLE int durationForChange(double from, double to, int mode, int speed, int minMs,
                                      int perStepMs, int maxMs, int minDigits, bool trim) const;
    // [{ power, digit, nextDigit, currentOffset, nextOffset, showCurrent, showNext,
    // occupiesWidth, widthFactor, separatorVisibility }] leftmost first.
    Q_INVOKABLE QVariantList frameSlots(int mode, int minDigits, bool trim, double from, double to,
                                        double progress, bool atRest) const;
    // { whole, fraction (-1 for none), unit: "" | "k" | "M" }.
    Q_INVOKABLE QVariantMap compactCount(double count) const;
    Q_INVOKABLE QString compactCountText(double count) const;
    // The named curves at progress t, for views that derive several values from one.
    Q_INVOKABLE double easeOutCubic(double t) const;
    Q_INVOKABLE double easeInOutCubic(double t) const;
    // Any named curve ("easeInOut", "easeOutCubic", ...; "linear" and unknown names: t).
    Q_INVOKABLE double curve(const QString &name, double t) const;
};

} // namespace melodeck
