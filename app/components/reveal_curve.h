#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// The curved progress of a show or hide animation that may turn round mid-way: ease-out
// cubic going forward, ease-in cubic going back, each bent so that it starts where the
// other stopped (a turn never jumps). `value` and `reversing` come from a ClockAnimation.
class RevealCurve : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY progressChanged)
    Q_PROPERTY(bool reversing READ reversing WRITE setReversing NOTIFY progressChanged)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
public:
    using QObject::QObject;

    double value() const { return m_value; }
    void setValue(double value);
    bool reversing() const { return m_reversing; }
    // A turn: the segment that follows starts at the progress shown now.
    void setReversing(bool reversing);
    double progress() const { return m_progress; }

    // The progress at `value` of a forward run that started at (fromValue, fromProgress),
    // or of a backward one (towards 0).
    static double forwardProgress(double value, double fromValue, double fromProgress);
    static double reverseProgress(double value, double fromValue, double fromProgress);

Q_SIGNALS:
    void progressChanged();

private:
    void update();

    double m_value = 0;
    bool m_reversing = false;
    double m_fromValue = 0;
    double m_fromProgress = 0;
    double m_progress = 0;
};

} // namespace melodeck
