#pragma once

#include "accessibility_settings.h"

namespace melodeck::test {

// The desktop's accessibility settings as a test sets them (defaults: motion on, text 1.0).
class FakeDesktopAccessibility final : public DesktopAccessibility
{
public:
    void set(DesktopAccessibilityState state) { update(state); }
};

} // namespace melodeck::test
