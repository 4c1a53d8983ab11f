/*
 * Splits a total of minutes into an hours wheel and a minutes wheel and joins them again; each
 * select method stores one wheel and lets applyLimits fit the minutes to the hours.
 */
#include "features/setlists/screens/form/custom_reminder_minutes_state.h"

#include <QString>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace melodeck {

void CustomReminderMinutesState::setInitialMinutes(int minutes)
{
    m_initialMinutes = minutes;
    const int clamped = std::clamp(minutes, 5, kMaxHours * 60);
    m_hours = clamped / 60;
    // For 67 the hours are 1 and 7 / 5.0 = 1.4 rounds to 1, so the minutes become 5.
    m_minutePart = int(std::lround((clamped % 60) / 5.0)) * 5;
    if (m_hours == kMaxHours)
        m_minutePart = 0;
    Q_EMIT changed();
}

int CustomReminderMinutesState::selectedMinutes() const
{
    return std::clamp(m_hours * 60 + m_minutePart, 5, kMaxHours * 60);
}

bool CustomReminderMinutesState::minutesCanStepBack() const
{
    // At 0 hours the wheel stops at 5.
    return m_hours != kMaxHours && !(m_hours == 0 && m_minutePart <= 5);
}

bool CustomReminderMinutesState::minutesCanStepForward() const
{
    return m_hours != kMaxHours;
}

void CustomReminderMinutesState::selectHours(int hours)
{
    m_hours = std::clamp(hours, 0, kMaxHours);
    applyLimits();
}

void CustomReminderMinutesState::selectMinuteIndex(int index)
{
    m_minutePart = std::clamp(index, 0, 11) * 5;
    applyLimits();
}

// From 1:00, choosing 0 hours gives 0:05; from 12:30, choosing 48 hours drops the 30.
void CustomReminderMinutesState::applyLimits()
{
    if (m_hours == kMaxHours)
        m_minutePart = 0;
    else if (m_hours == 0 && m_minutePart == 0)
        m_minutePart = 5;
    Q_EMIT changed();
}

QString CustomReminderMinutesState::twoDigits(int number)
{
    return u"%1"_s.arg(number, 2, 10, QChar(u'0'));
}

} // namespace melodeck
