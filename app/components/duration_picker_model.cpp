/*
 * Forwards wheel changes to a DurationPickerState and tells the view; a wheel change also emits
 * changed with the new total, while loading an initial value emits only stateChanged.
 */
#include "components/duration_picker_model.h"

#include <cmath>

namespace melodeck {

void DurationPickerModel::setInitialSeconds(double seconds)
{
    // Fractions are dropped: 90.7 becomes 1 minute 30 seconds.
    m_state = DurationPickerState(static_cast<long long>(std::floor(seconds)));
    Q_EMIT stateChanged();
}

void DurationPickerModel::setHours(int hours)
{
    m_state.setHours(hours);
    report();
}

void DurationPickerModel::setMinutes(int minutes)
{
    m_state.setMinutes(minutes);
    report();
}

void DurationPickerModel::setSeconds(int seconds)
{
    m_state.setSeconds(seconds);
    report();
}

void DurationPickerModel::report()
{
    Q_EMIT stateChanged();
    Q_EMIT changed(totalSeconds());
}

} // namespace melodeck
