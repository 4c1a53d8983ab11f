#pragma once

#include "async/coalesced_call.h"

#include <QObject>

#include <deque>
#include <functional>

namespace melodeck {

// Work "on the next turn of the event loop" and "after the current frame", in one
// queue that tests can drain deterministically with flush().
class Scheduler : public QObject
{
    Q_OBJECT
public:
    explicit Scheduler(QObject *parent = nullptr)
        : QObject(parent), m_wake(this, [this] { flush(); })
    {
    }

    void post(std::function<void()> task);
    // Runs after the next rendered frame; until a window reports frames, on the next turn.
    void afterFrame(std::function<void()> task);
    void setFramesReported(bool reported) { m_framesReported = reported; }
    void frameRendered();

    // Runs every queued task, including those queued while flushing.
    void flush();
    // Work waits for the next turn (what waits for a frame not counted until the frame).
    bool hasQueuedTasks() const { return !m_tasks.empty(); }

private:
    void wake();

    std::deque<std::function<void()>> m_tasks;
    std::deque<std::function<void()>> m_afterFrame;
    CoalescedCall m_wake;
    bool m_framesReported = false;
};

} // namespace melodeck
