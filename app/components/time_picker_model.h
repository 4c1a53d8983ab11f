#pragma once

#include "components/time_picker_state.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace melodeck {

// The time picker's wheels for its view: set `use24Hour` and the initial hour and minute
// once, then step the wheels; every change reports the composed time through `changed`.
class TimePickerModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool use24Hour READ use24Hour WRITE setUse24Hour NOTIFY use24HourChanged)
    Q_PROPERTY(int initialHour READ initialHour WRITE setInitialHour NOTIFY stateChanged)
    Q_PROPERTY(int initialMinute READ initialMinute WRITE setInitialMinute NOTIFY stateChanged)
    Q_PROPERTY(int hourCount READ hourCount NOTIFY stateChanged)
    Q_PROPERTY(int hourIndex READ hourIndex NOTIFY stateChanged)
    Q_PROPERTY(int minuteIndex READ minuteIndex NOTIFY stateChanged)
    Q_PROPERTY(bool pm READ pm NOTIFY stateChanged)
    Q_PROPERTY(int hour READ hour NOTIFY stateChanged)
    Q_PROPERTY(int minute READ minute NOTIFY stateChanged)
public:
    using QObject::QObject;

    bool use24Hour() const { return m_use24Hour; }
    void setUse24Hour(bool use24Hour);
    int initialHour() const { return m_initialHour; }
    int initialMinute() const { return m_initialMinute; }
    void setInitialHour(int hour);
    void setInitialMinute(int minute);

    int hourCount() const { return state().hourCount(); }
    int hourIndex() const { return state().hourIndex(); }
    int minuteIndex() const { return state().minuteIndex(); }
    bool pm() const { return state().amPm() == TimePickerState::AmPm::Pm; }
    int hour() const { return state().time().hour(); }
    int minute() const { return state().time().minute(); }

    Q_INVOKABLE QString hourLabel(int index) const;
    Q_INVOKABLE QString minuteLabel(int index) const;
    Q_INVOKABLE void setHourIndex(int index);
    Q_INVOKABLE void setMinuteIndex(int index);
    Q_INVOKABLE void setPm(bool pm);

Q_SIGNALS:
    void use24HourChanged();
    void stateChanged();
    // After a wheel step or an AM/PM change.
    void changed(int hour, int minute);

private:
    const TimePickerState &state() const;
    void report();

    bool m_use24Hour = true;
    int m_initialHour = 0;
    int m_initialMinute = 0;
    // Taken over from the initial time once, when first read.
    mutable std::optional<TimePickerState> m_state;
};

} // namespace melodeck
