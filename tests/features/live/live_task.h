#pragma once

#include <QCoroTask>
#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace melodeck::test {

// Whether a task ended, and its failure's message.
struct RunOutcome
{
    bool done = false;
    QString error;
};

// Starts the task that `make` returns; the pair's second member keeps its body alive.
template <typename Make> auto run(Make make)
{
    auto outcome = std::make_shared<RunOutcome>();
    auto body = [outcome, make]() -> QCoro::Task<> {
        try {
            auto task = make();
            co_await task;
        } catch (const std::exception &e) {
            outcome->error = QString::fromUtf8(e.what());
        }
        outcome->done = true;
    };
    auto task = std::make_shared<std::function<QCoro::Task<>()>>(body);
    static_cast<void>((*task)());
    return std::make_pair(outcome, task);
}

} // namespace melodeck::test
