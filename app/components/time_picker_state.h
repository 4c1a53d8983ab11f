#pragma once

#include <QTime>

namespace melodeck {

// The wheels of the time picker: the hour (0–23, or 1–12 with AM/PM) and the minute snapped
// to steps of 5. Minutes 58 and 59 snap to 00 of the same hour; wrapping the 12-hour wheel
// from 12 to 01 keeps AM/PM.
class TimePickerState
{
public:
    enum class AmPm { Am, Pm };
    static constexpr int kMinuteSteps = 12;

    TimePickerState(QTime initial, bool use24Hour);

    bool use24Hour() const { return m_use24Hour; }
    int selectedHour() const { return m_hour; } // 0–23, or 1–12
    int minuteIndex() const { return m_minuteIndex; }
    AmPm amPm() const { return m_amPm; }

    int hourCount() const { return m_use24Hour ? 24 : 12; }
    int hourIndex() const { return m_use24Hour ? m_hour : m_hour - 1; }
    static int minuteAt(int index) { return index * 5; }

    void setHourIndex(int index);
    void setMinuteIndex(int index);
    void setAmPm(AmPm amPm) { m_amPm = amPm; }

    // The time the wheels show, in 24-hour terms.
    QTime time() const;

private:
    bool m_use24Hour;
    int m_hour = 0;
    int m_minuteIndex = 0;
    AmPm m_amPm = AmPm::Am;
};

} // namespace melodeck
