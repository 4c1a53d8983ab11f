#pragma once

#include <QCoroTask>

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace melodeck {

// One run of work that several callers wait for. A QCoro task starts at once and cannot be
// copied, so callers that join a run share this handle instead of the task.
class SharedRun : public std::enable_shared_from_this<SharedRun>
{
public:
    // Starts `work` at once: it runs up to its first suspension before this returns.
    // `onFinished` runs when it ends, successfully or not, before waiters resume.
    void start(std::function<QCoro::Task<void>()> work, std::function<void()> onFinished);

    bool finished() const { return m_finished; }
    // Completes when the run has ended; throws its failure.
    QCoro::Task<void> wait();

private:
    struct Awaiter
    {
        SharedRun *run;
        bool await_ready() const noexcept { return run->m_finished; }
        void await_suspend(std::coroutine_handle<> handle) { run->m_waiters.push_back(handle); }
        void await_resume() const noexcept {}
    };

    static QCoro::Task<void> drive(std::shared_ptr<SharedRun> self,
                                   std::function<QCoro::Task<void>()> work,
                                   std::function<void()> onFinished);

    bool m_finished = false;
    std::exception_ptr m_failure;
    std::vector<std::coroutine_handle<>> m_waiters;
};

} // namespace melodeck
