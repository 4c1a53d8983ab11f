#pragma once

#include <QCoroTask>

namespace melodeck {

// Starts work that nobody waits for and whose failure changes nothing: the state holders
// keep what they had.
template <typename T> void runDetached(QCoro::Task<T> task)
{
    [](QCoro::Task<T> running) -> QCoro::Task<> {
        try {
            co_await std::move(running);
        } catch (...) {
        }
    }(std::move(task));
}

} // namespace melodeck
