#pragma once

#include "async/clock.h"

#include <QCoroTask>

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>

namespace melodeck {

namespace detail {

template <typename T> struct TimeoutRace
{
    std::optional<T> value;
    std::exception_ptr error;
    bool settled = false;
    std::coroutine_handle<> waiter;

    void settle()
    {
        if (settled)
            return;
        settled = true;
        if (auto handle = std::exchange(waiter, {}))
            handle.resume();
    }
};

template <typename T> struct TimeoutRaceAwaiter
{
    std::shared_ptr<TimeoutRace<T>> race;
    bool await_ready() const noexcept { return race->settled; }
    void await_suspend(std::coroutine_handle<> handle) { race->waiter = handle; }
    void await_resume() const noexcept {}
};

template <typename T>
QCoro::Task<> runTimeoutRace(std::shared_ptr<TimeoutRace<T>> race, QCoro::Task<T> work)
{
    try {
        race->value = co_await std::move(work);
    } catch (...) {
        race->error = std::current_exception();
    }
    race->settle();
}

} // namespace detail

// The task's result when it settles within `limit` on the clock, or nothing after the
// limit (the task then runs on and its result is dropped). The task's failure is rethrown.
template <typename T>
QCoro::Task<std::optional<T>> withTimeout(Clock &clock, Milliseconds limit, QCoro::Task<T> task)
{
    const auto race = std::make_shared<detail::TimeoutRace<T>>();
    // Runs on by itself when this coroutine stops waiting for it.
    detail::runTimeoutRace(race, std::move(task));
    const Clock::TimerId timer = clock.schedule(limit, [race] { race->settle(); });
    detail::TimeoutRaceAwaiter<T> awaiter{race};
    co_await awaiter;
    clock.cancel(timer);
    if (race->error)
        std::rethrow_exception(race->error);
    std::optional<T> result = race->value;
    co_return result;
}

} // namespace melodeck
