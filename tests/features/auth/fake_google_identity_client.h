/*
 * Each overridden method logs its name and then answers from the public fields, which the test
 * sets beforehand. By default authenticate ends at once, with idToken or by throwing failure; with
 * holdAuthenticate it suspends on a promise that release or cancel completes.
 */
#pragma once

#include "features/auth/data/google_identity_client.h"

#include <QCoroFuture>
#include <QPromise>
#include <QStringList>

#include <exception>
#include <functional>
#include <memory>

namespace melodeck::test {

// A Google identity client whose answer the test gives: at once, or later through
// `release` while `authenticate` waits. Every call is recorded in `calls`.
class FakeGoogleIdentityClient final : public GoogleIdentityClient
{
public:
    QCoro::Task<void> initialize() override
    {
        calls.append(QStringLiteral("initialize"));
        co_return;
    }
    QCoro::Task<std::optional<QString>> authenticate() override
    {
        calls.append(QStringLiteral("authenticate"));
        if (!holdAuthenticate) {
            if (failure)
                std::rethrow_exception(failure);
            co_return std::optional<QString>(idToken);
        }
        m_pending = std::make_shared<QPromise<std::optional<QString>>>();
        m_pending->start();
        const auto future = m_pending->future();
        co_return co_await future;
    }
    QCoro::Task<void> cancel() override
    {
        calls.append(QStringLiteral("cancel"));
        // A held authenticate ends without a token, as when the user backs out; with none held
        // this does nothing.
        release(std::nullopt);
        co_return;
    }
    QCoro::Task<void> signOut() override
    {
        calls.append(QStringLiteral("signOut"));
        if (onSignOut)
            onSignOut();
        co_return;
    }
    QCoro::Task<void> disconnect() override
    {
        calls.append(QStringLiteral("disconnect"));
        if (disconnectHangs) {
            QPromise<void> never;
            never.start();
            // The promise is kept in a member because destroying an unfinished QPromise cancels
            // its future, which would end the wait.
            m_hanging.push_back(std::move(never));
            const auto future = m_hanging.back().future();
            co_await future;
        }
        co_return;
    }

    // Ends a held authenticate with `token`.
    void release(std::optional<QString> token)
    {
        if (!m_pending)
            return;
        // Emptied before finishing: the waiting coroutine may resume from finish(), and by then
        // isHeld() has to be false and a new authenticate able to store its own promise.
        auto pending = std::exchange(m_pending, nullptr);
        pending->addResult(std::move(token));
        pending->finish();
    }
    bool isHeld() const { return m_pending != nullptr; }

    std::optional<QString> idToken = QStringLiteral("google-id-token");
    std::exception_ptr failure;
    bool holdAuthenticate = false;
    bool disconnectHangs = false;
    std::function<void()> onSignOut;
    QStringList calls;

private:
    std::shared_ptr<QPromise<std::optional<QString>>> m_pending;
    std::vector<QPromise<void>> m_hanging;
};

} // namespace melodeck::test
