/*
 * Runs tasks in posting order from one queue that a single coalesced wake-up drains. Tasks waiting
 * for a frame sit in a second queue until frameRendered() moves them over.
 */
#include "async/scheduler.h"

#include <QMetaObject>

namespace melodeck {

void Scheduler::post(std::function<void()> task)
{
    m_tasks.push_back(std::move(task));
    wake();
}

void Scheduler::afterFrame(std::function<void()> task)
{
    if (!m_framesReported) {
        post(std::move(task));
        return;
    }
    m_afterFrame.push_back(std::move(task));
}

void Scheduler::frameRendered()
{
    while (!m_afterFrame.empty()) {
        m_tasks.push_back(std::move(m_afterFrame.front()));
        m_afterFrame.pop_front();
    }
    wake();
}

void Scheduler::flush()
{
    while (!m_tasks.empty()) {
        // Taken off the queue before it runs, so a task may post more or call flush() itself.
        auto task = std::move(m_tasks.front());
        m_tasks.pop_front();
        task();
    }
}

void Scheduler::wake()
{
    if (!m_tasks.empty())
        m_wake.request();
}

} // namespace melodeck
