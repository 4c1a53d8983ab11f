#pragma once

#include "lifecycle/app_lifecycle.h"

namespace melodeck::test {

// A lifecycle the test moves between foreground and background.
class FakeAppLifecycle final : public AppLifecycle
{
    Q_OBJECT
public:
    State state() const override { return m_state; }
    void moveTo(State next)
    {
        if (next == m_state)
            return;
        m_state = next;
        Q_EMIT stateChanged(next);
        if (next == State::Resumed)
            Q_EMIT resumed();
    }

private:
    State m_state = State::Resumed;
};

} // namespace melodeck::test
