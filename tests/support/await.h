#pragma once

#include <QCoroTask>

#include <exception>
#include <optional>
#include <type_traits>

namespace melodeck::test {

namespace detail {

// QCoro::waitFor never leaves its event loop when the awaited task throws, so the
// task it waits for keeps the failure instead of throwing.
template <typename T>
QCoro::Task<> keepOutcome(QCoro::Task<T> task, std::optional<T> &value, std::exception_ptr &failure)
{
    try {
        value = co_await std::move(task);
    } catch (...) {
        failure = std::current_exception();
    }
}

inline QCoro::Task<> keepOutcome(QCoro::Task<> task, std::exception_ptr &failure)
{
    try {
        co_await std::move(task);
    } catch (...) {
        failure = std::current_exception();
    }
}

} // namespace detail

// Waits for a coroutine by spinning the event loop (tests only); its failure is
// rethrown here, so a failing test fails instead of timing out.
template <typename T> T await(QCoro::Task<T> task)
{
    std::exception_ptr failure;
    if constexpr (std::is_void_v<T>) {
        QCoro::Task<> settled = detail::keepOutcome(std::move(task), failure);
        QCoro::waitFor(settled);
        if (failure)
            std::rethrow_exception(failure);
    } else {
        std::optional<T> value;
        QCoro::Task<> settled = detail::keepOutcome(std::move(task), value, failure);
        QCoro::waitFor(settled);
        if (failure)
            std::rethrow_exception(failure);
        return std::move(*value);
    }
}

} // namespace melodeck::test
