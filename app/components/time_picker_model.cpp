/*
 * Keeps the wheels of a time picker in a state object that is built on first read. The wheel
 * setters change that state and finish in report(), which emits stateChanged() and then changed().
 * Setting the initial time discards the state and switching the clock format rebuilds it, both
 * without emitting changed().
 */
#include "components/time_picker_model.h"

using namespace Qt::StringLiterals;

namespace melodeck {

const TimePickerState &TimePickerModel::state() const
{
    if (!m_state)
        m_state.emplace(QTime(m_initialHour, m_initialMinute), m_use24Hour);
    return *m_state;
}

void TimePickerModel::setUse24Hour(bool use24Hour)
{
    if (use24Hour == m_use24Hour)
        return;
    // Read before the switch, so a rebuilt state keeps the time the wheels stood on instead of
    // returning to the initial one.
    const QTime shown = m_state ? m_state->time() : QTime(m_initialHour, m_initialMinute);
    m_use24Hour = use24Hour;
    if (m_state)
        m_state.emplace(shown, use24Hour);
    Q_EMIT use24HourChanged();
    Q_EMIT stateChanged();
}

void TimePickerModel::setInitialHour(int hour)
{
    m_initialHour = std::clamp(hour, 0, 23);
    // The next read builds the state from both initial values, so hour and minute may be set in
    // either order; earlier wheel steps are lost.
    m_state.reset();
    Q_EMIT stateChanged();
}

void TimePickerModel::setInitialMinute(int minute)
{
    m_initialMinute = std::clamp(minute, 0, 59);
    m_state.reset();
    Q_EMIT stateChanged();
}

QString TimePickerModel::hourLabel(int index) const
{
    // The 24-hour wheel starts at 0 and the 12-hour one at 1, so index 0 reads 00 or 01.
    return u"%1"_s.arg(m_use24Hour ? index : index + 1, 2, 10, QChar(u'0'));
}

QString TimePickerModel::minuteLabel(int index) const
{
    return u"%1"_s.arg(TimePickerState::minuteAt(index), 2, 10, QChar(u'0'));
}

void TimePickerModel::setHourIndex(int index)
{
    // Called for its side effect: m_state must hold a value before it is dereferenced.
    state();
    m_state->setHourIndex(index);
    report();
}

void TimePickerModel::setMinuteIndex(int index)
{
    state();
    m_state->setMinuteIndex(index);
    report();
}

void TimePickerModel::setPm(bool pm)
{
    state();
    m_state->setAmPm(pm ? TimePickerState::AmPm::Pm : TimePickerState::AmPm::Am);
    report();
}

void TimePickerModel::report()
{
    Q_EMIT stateChanged();
    const QTime time = m_state->time();
    Q_EMIT changed(time.hour(), time.minute());
}

} // namespace melodeck
