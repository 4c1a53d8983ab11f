#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// The reminder offset on two wheels: hours 0-48 and minutes in steps of five. The result lies
// between 5 minutes and 48 hours: 48 hours take no minutes, and 0 hours take at least 5.
class CustomReminderMinutesState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int initialMinutes READ initialMinutes WRITE setInitialMinutes NOTIFY changed)
    Q_PROPERTY(int selectedHours READ selectedHours NOTIFY changed)
    Q_PROPERTY(int selectedMinutePart READ selectedMinutePart NOTIFY changed)
    Q_PROPERTY(int minuteIndex READ minuteIndex NOTIFY changed)
    Q_PROPERTY(int selectedMinutes READ selectedMinutes NOTIFY changed)
    Q_PROPERTY(bool minutesCanStepBack READ minutesCanStepBack NOTIFY changed)
    Q_PROPERTY(bool minutesCanStepForward READ minutesCanStepForward NOTIFY changed)
public:
    static constexpr int kMaxHours = 48;

    explicit CustomReminderMinutesState(QObject *parent = nullptr) : QObject(parent) {}

    int initialMinutes() const { return m_initialMinutes; }
    // Clamped to 5-2880 and rounded to five minutes (58 stays 0 hours and 60 minutes until
    // the minutes wheel moves).
    void setInitialMinutes(int minutes);
    int selectedHours() const { return m_hours; }
    int selectedMinutePart() const { return m_minutePart; }
    int minuteIndex() const { return m_minutePart / 5; }
    int selectedMinutes() const;
    bool minutesCanStepBack() const;
    bool minutesCanStepForward() const;

    Q_INVOKABLE void selectHours(int hours);
    Q_INVOKABLE void selectMinuteIndex(int index);
    // Two digits, for the wheels.
    Q_INVOKABLE static QString twoDigits(int number);

Q_SIGNALS:
    void changed();

private:
    void applyLimits();

    int m_initialMinutes = 60;
    int m_hours = 1;
    int m_minutePart = 0;
};

} // namespace melodeck
