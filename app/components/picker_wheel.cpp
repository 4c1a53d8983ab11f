/*
 * Decides where a wheel step leads and turns drag distance into such steps; step relies on canStep
 * for limits and the empty wheel.
 */
#include "components/picker_wheel.h"

#include <cmath>

namespace melodeck {

bool PickerWheel::canStep(int selectedIndex, int step) const
{
    if (itemCount <= 0 || (step < 0 && !canSelectPrevious) || (step > 0 && !canSelectNext))
        return false;
    const int next = selectedIndex + step;
    return looping || (next >= 0 && next < itemCount);
}

std::optional<int> PickerWheel::step(int selectedIndex, int step) const
{
    if (!canStep(selectedIndex, step))
        return std::nullopt;
    // The second remainder handles negatives: with 5 items, 0 - 1 gives -1, then 4; 4 + 1 gives 0.
    if (looping)
        return ((selectedIndex + step) % itemCount + itemCount) % itemCount;
    return selectedIndex + step;
}

int WheelDragStepper::update(double deltaY)
{
    m_accumulated += deltaY;
    if (std::abs(m_accumulated) < kStepDistance)
        return 0;
    // The surplus is dropped: one 60 px update gives a single step.
    const int step = m_accumulated > 0 ? -1 : 1;
    m_accumulated = 0;
    return step;
}

} // namespace melodeck
