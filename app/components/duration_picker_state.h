#pragma once

namespace melodeck {

// The wheels of the duration picker: hours 0–24, minutes and seconds 0–59, where 24 hours
// is the longest duration (its minutes and seconds stay 0).
class DurationPickerState
{
public:
    explicit DurationPickerState(long long totalSeconds);

    int hours() const { return m_hours; }
    int minutes() const { return m_minutes; }
    int seconds() const { return m_seconds; }
    long long totalSeconds() const { return m_hours * 3600LL + m_minutes * 60LL + m_seconds; }

    void setHours(int hours);
    void setMinutes(int minutes);
    void setSeconds(int seconds);

private:
    int m_hours = 0;
    int m_minutes = 0;
    int m_seconds = 0;
};

} // namespace melodeck
