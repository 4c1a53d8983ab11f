/*
 * Splits a total into hours, minutes and seconds and clamps each wheel, so the total stays within
 * 0 to 86400 seconds.
 */
#include "components/duration_picker_state.h"

#include <algorithm>

namespace melodeck {

DurationPickerState::DurationPickerState(long long totalSeconds)
{
    const long long clamped = std::clamp(totalSeconds, 0LL, 86400LL);
    // For example, 3725 gives 1 hour, 125 / 60 = 2 minutes and 5 seconds.
    m_hours = static_cast<int>(clamped / 3600);
    m_minutes = static_cast<int>(clamped % 3600 / 60);
    m_seconds = static_cast<int>(clamped % 60);
}

void DurationPickerState::setHours(int hours)
{
    m_hours = std::clamp(hours, 0, 24);
    // The cleared values are not restored when hours later drop below 24.
    if (m_hours == 24)
        m_minutes = m_seconds = 0;
}

void DurationPickerState::setMinutes(int minutes)
{
    m_minutes = m_hours == 24 ? 0 : std::clamp(minutes, 0, 59);
}

void DurationPickerState::setSeconds(int seconds)
{
    m_seconds = m_hours == 24 ? 0 : std::clamp(seconds, 0, 59);
}

} // namespace melodeck
