/*
 * Lets ordinary test code block on a coroutine: a wrapper coroutine stores the value or the
 * exception in locals of awaitOutcome, the event loop spins until the wrapper ends, and the
 * outcome is then returned or rethrown.
 */
#pragma once

#include <QCoroTask>

#include <exception>
#include <optional>

namespace melodeck::test {

// Waits for a coroutine and rethrows its failure here (QCoro::waitFor would wait
// forever for a task that fails).
template <typename T> T awaitOutcome(QCoro::Task<T> task)
{
    std::exception_ptr failure;
    if constexpr (std::is_void_v<T>) {
        // The lambda captures nothing; what it needs comes as parameters, which live in the
        // coroutine's own frame.
        QCoro::waitFor([](QCoro::Task<T> t, std::exception_ptr &f) -> QCoro::Task<> {
            try {
                co_await std::move(t);
            } catch (...) {
                f = std::current_exception();
            }
        }(std::move(task), failure));
        if (failure)
            std::rethrow_exception(failure);
    } else {
        std::optional<T> value;
        QCoro::waitFor(
            [](QCoro::Task<T> t, std::exception_ptr &f, std::optional<T> &v) -> QCoro::Task<> {
                try {
                    v = co_await std::move(t);
                } catch (...) {
                    f = std::current_exception();
                }
            }(std::move(task), failure, value));
        if (failure)
            std::rethrow_exception(failure);
        // Without a failure the assignment has run, so value is set here.
        return std::move(*value);
    }
}

} // namespace melodeck::test
