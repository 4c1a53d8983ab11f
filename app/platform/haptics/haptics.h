#pragma once

namespace melodeck {

// Touch feedback of the device. Desktops have none: the calls do nothing.
class Haptics
{
public:
    virtual ~Haptics() = default;
    // The light tick of a selection.
    virtual void selectionClick() = 0;
    // The short knocks of a press and of an arrival; nothing unless a device has them.
    virtual void lightImpact() {}
    virtual void mediumImpact() {}
    virtual void heavyImpact() {}
};

class DesktopHaptics final : public Haptics
{
public:
    void selectionClick() override {}
};

} // namespace melodeck
