#pragma once

#include <coroutine>
#include <deque>
#include <memory>

namespace melodeck {

struct SerialStageState
{
    bool busy = false;
    std::deque<std::coroutine_handle<>> waiters;
};

// Lets one coroutine at a time through, the others in arrival order:
//   auto turn = co_await stage.enter();
// The turn ends when `turn` is destroyed. The next waiter is resumed on a later turn of
// the event loop, never inside the one that leaves.
class SerialStage
{
public:
    class Turn
    {
    public:
        Turn() = default;
        explicit Turn(std::shared_ptr<SerialStageState> state) : m_state(std::move(state)) {}
        Turn(Turn &&other) noexcept = default;
        Turn &operator=(Turn &&other) noexcept;
        Turn(const Turn &) = delete;
        Turn &operator=(const Turn &) = delete;
        ~Turn() { leave(); }

    private:
        void leave();
        std::shared_ptr<SerialStageState> m_state;
    };

    class EnterAwaiter
    {
    public:
        explicit EnterAwaiter(std::shared_ptr<SerialStageState> state) : m_state(std::move(state))
        {
        }
        bool await_ready() const noexcept;
        void await_suspend(std::coroutine_handle<> handle);
        Turn await_resume();

    private:
        std::shared_ptr<SerialStageState> m_state;
    };

    SerialStage();
    EnterAwaiter enter() { return EnterAwaiter(m_state); }
    bool isBusy() const;

private:
    std::shared_ptr<SerialStageState> m_state;
};

} // namespace melodeck
