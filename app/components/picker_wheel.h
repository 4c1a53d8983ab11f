#pragma once

#include <optional>

namespace melodeck {

// The moves of a wheel picker: it holds no selection of its own, it only says where a step
// of -1 (up) or +1 (down) leads.
struct PickerWheel
{
    int itemCount = 0;
    bool looping = false;
    bool canSelectPrevious = true;
    bool canSelectNext = true;

    bool canStep(int selectedIndex, int step) const;
    // The index after the step, or nothing when the step is not allowed.
    std::optional<int> step(int selectedIndex, int step) const;
};

// Vertical drags step the wheel once every 28 px: dragging down selects the previous item.
class WheelDragStepper
{
public:
    static constexpr double kStepDistance = 28;

    void start() { m_accumulated = 0; }
    // The step the drag update asks for: -1, +1 or 0.
    int update(double deltaY);

private:
    double m_accumulated = 0;
};

} // namespace melodeck
