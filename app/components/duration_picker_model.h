/*
 * Presents one duration to QML as wheel values and a total, all read from a single
 * DurationPickerState so that they cannot disagree. Only initialSeconds is writable as a property;
 * edits go through the invokable setters, which clamp and then report.
 */
#pragma once

#include "components/duration_picker_state.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// The duration picker's wheels for its view; every change reports the total seconds.
class DurationPickerModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double initialSeconds WRITE setInitialSeconds READ totalSeconds NOTIFY stateChanged)
    Q_PROPERTY(int hours READ hours NOTIFY stateChanged)
    Q_PROPERTY(int minutes READ minutes NOTIFY stateChanged)
    Q_PROPERTY(int seconds READ seconds NOTIFY stateChanged)
    Q_PROPERTY(double totalSeconds READ totalSeconds NOTIFY stateChanged)
public:
    using QObject::QObject;

    // Reading initialSeconds back gives the current total, not the value first set.
    void setInitialSeconds(double seconds);
    int hours() const { return m_state.hours(); }
    int minutes() const { return m_state.minutes(); }
    int seconds() const { return m_state.seconds(); }
    double totalSeconds() const { return static_cast<double>(m_state.totalSeconds()); }

    Q_INVOKABLE void setHours(int hours);
    Q_INVOKABLE void setMinutes(int minutes);
    Q_INVOKABLE void setSeconds(int seconds);

Q_SIGNALS:
    void stateChanged();
    // Follows a wheel setter even when clamping left the total as it was.
    void changed(double totalSeconds);

private:
    void report();

    DurationPickerState m_state{0};
};

} // namespace melodeck
