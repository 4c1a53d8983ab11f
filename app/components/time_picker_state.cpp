/*
 * Holds the picked time as wheel positions, fits every index it is given to the wheel, and turns
 * the hour, minute step and AM/PM flag back into a QTime.
 */
#include "components/time_picker_state.h"

#include <algorithm>
#include <cmath>

namespace melodeck {

TimePickerState::TimePickerState(QTime initial, bool use24Hour) : m_use24Hour(use24Hour)
{
    const int hour = initial.isValid() ? initial.hour() : 0;
    const int minute = initial.isValid() ? initial.minute() : 0;
    // Rounds to the nearest step: minute 33 is 6.6 steps, so snapped is 35 and the index 7. A
    // result of 60 has no step of its own and becomes index 0.
    const int snapped = static_cast<int>(std::lround(minute / 5.0)) * 5;
    m_minuteIndex = (snapped == 60 ? 0 : snapped) / 5;
    if (use24Hour) {
        m_hour = hour;
    } else {
        m_amPm = hour < 12 ? AmPm::Am : AmPm::Pm;
        m_hour = hour % 12 == 0 ? 12 : hour % 12;
    }
}

void TimePickerState::setHourIndex(int index)
{
    const int clamped = std::clamp(index, 0, hourCount() - 1);
    m_hour = m_use24Hour ? clamped : clamped + 1;
}

void TimePickerState::setMinuteIndex(int index)
{
    m_minuteIndex = std::clamp(index, 0, kMinuteSteps - 1);
}

QTime TimePickerState::time() const
{
    int hour = m_hour;
    if (!m_use24Hour) {
        // 1 PM becomes 13 and 12 AM becomes 0, while 12 PM stays 12.
        if (m_amPm == AmPm::Pm && m_hour < 12)
            hour = m_hour + 12;
        else if (m_amPm == AmPm::Am && m_hour == 12)
            hour = 0;
    }
    return QTime(hour, minuteAt(m_minuteIndex));
}

} // namespace melodeck
