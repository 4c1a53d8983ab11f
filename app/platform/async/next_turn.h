#pragma once

#include "async/scheduler.h"

#include <QCoreApplication>
#include <QTimer>

#include <coroutine>

namespace melodeck {

// Awaited, resumes the coroutine on the next turn of the event loop: through `scheduler`,
// which tests drain with flush(), or without one through the application's own loop, as a
// call from another window would arrive.
class NextTurn
{
public:
    NextTurn() = default;
    explicit NextTurn(Scheduler &scheduler) : m_scheduler(&scheduler) {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) const
    {
        if (m_scheduler)
            m_scheduler->post([handle] { handle.resume(); });
        else
            QTimer::singleShot(0, QCoreApplication::instance(), [handle] { handle.resume(); });
    }
    void await_resume() const noexcept {}

private:
    Scheduler *m_scheduler = nullptr;
};

} // namespace melodeck
