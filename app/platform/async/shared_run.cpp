/*
 * Drives the work in a coroutine that stores its exception, marks the run finished and then
 * resumes the waiters. That coroutine holds a shared_ptr to the run, so the object must already be
 * owned by one when start() is called.
 */
#include "async/shared_run.h"

namespace melodeck {

void SharedRun::start(std::function<QCoro::Task<void>()> work, std::function<void()> onFinished)
{
    drive(shared_from_this(), std::move(work), std::move(onFinished));
}

QCoro::Task<void> SharedRun::drive(std::shared_ptr<SharedRun> self,
                                   std::function<QCoro::Task<void>()> work,
                                   std::function<void()> onFinished)
{
    try {
        co_await work();
    } catch (...) {
        self->m_failure = std::current_exception();
    }
    self->m_finished = true;
    if (onFinished)
        onFinished();
    // The list is emptied before anyone resumes, so a waiter's code cannot disturb the loop.
    for (auto handle : std::exchange(self->m_waiters, {}))
        handle.resume();
}

QCoro::Task<void> SharedRun::wait()
{
    // Keeps the run alive while this coroutine is suspended.
    auto self = shared_from_this();
    co_await Awaiter{this};
    if (m_failure)
        std::rethrow_exception(m_failure);
}

} // namespace melodeck
