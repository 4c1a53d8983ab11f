#pragma once

#include "displays/displays.h"

namespace melodeck::test {

// Displays a test describes; `set` reports a change like a display being plugged in.
class FakeDisplays final : public Displays
{
public:
    explicit FakeDisplays(QList<DisplayInfo> displays = {}) : m_displays(std::move(displays)) {}

    QList<DisplayInfo> displays() const override { return m_displays; }
    void set(QList<DisplayInfo> displays)
    {
        m_displays = std::move(displays);
        Q_EMIT displaysChanged();
    }

private:
    QList<DisplayInfo> m_displays;
};

} // namespace melodeck::test
