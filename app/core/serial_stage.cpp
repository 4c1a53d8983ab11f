/*
 * Passes one busy mark from coroutine to coroutine. An EnterAwaiter goes straight through a free
 * stage or queues its handle, and the Turn it yields gives the stage back when destroyed or
 * assigned over. Stage, awaiters and turns share the state, so a Turn may outlive its SerialStage.
 */
#include "core/serial_stage.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace melodeck {

SerialStage::SerialStage() : m_state(std::make_shared<SerialStageState>()) {}

bool SerialStage::isBusy() const
{
    return m_state->busy;
}

bool SerialStage::EnterAwaiter::await_ready() const noexcept
{
    return !m_state->busy;
}

void SerialStage::EnterAwaiter::await_suspend(std::coroutine_handle<> handle)
{
    m_state->waiters.push_back(handle);
}

SerialStage::Turn SerialStage::EnterAwaiter::await_resume()
{
    // A waiter resumed by leave() inherits the busy mark.
    m_state->busy = true;
    return Turn(m_state);
}

SerialStage::Turn &SerialStage::Turn::operator=(Turn &&other) noexcept
{
    if (this != &other) {
        leave();
        m_state = std::move(other.m_state);
    }
    return *this;
}

void SerialStage::Turn::leave()
{
    // Emptied first, so leaving twice, or leaving a moved-from Turn, does nothing.
    auto state = std::exchange(m_state, nullptr);
    if (!state)
        return;
    if (state->waiters.empty()) {
        state->busy = false;
        return;
    }
    // Still busy: the stage passes straight to the next waiter.
    const std::coroutine_handle<> next = state->waiters.front();
    // busy stays true until the queued resume runs, so a newcomer in between lines up instead of
    // overtaking.
    state->waiters.pop_front();
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [next] { next.resume(); }, Qt::QueuedConnection);
}

} // namespace melodeck
