#pragma once

#include "core/api_client_provider.h"
#include "core/app_config.h"
#include "core/app_version_info.h"
#include "core/secure_storage_service.h"
#include "core/session_end_handler.h"
#include "fake_service.h"
#include "settle.h"
#include "test_registry.h"

#include <QCoroTask>
#include <QTest>

#include <memory>
#include <optional>

namespace melodeck::test {

// The end of a task: its value (true for a task without one) or its failure; `finished`
// stays false while it runs.
template <typename T> struct Outcome
{
    using Value = std::conditional_t<std::is_void_v<T>, bool, T>;

    bool finished = false;
    std::optional<Value> value;
    std::exception_ptr error;

    // The failure as E, or nothing when it failed otherwise or did not fail.
    template <typename E> std::optional<E> errorAs() const
    {
        if (!error)
            return std::nullopt;
        try {
            std::rethrow_exception(error);
        } catch (const E &failure) {
            return failure;
        } catch (...) {
        }
        return std::nullopt;
    }
};

// Lets the task run on; the outcome fills in when it ends.
template <typename T> std::shared_ptr<Outcome<T>> start(QCoro::Task<T> task)
{
    auto outcome = std::make_shared<Outcome<T>>();
    auto run = [](QCoro::Task<T> work, std::shared_ptr<Outcome<T>> result) -> QCoro::Task<> {
        try {
            if constexpr (std::is_void_v<T>) {
                co_await std::move(work);
                result->value = true;
            } else {
                result->value = co_await std::move(work);
            }
        } catch (...) {
            result->error = std::current_exception();
        }
        result->finished = true;
    };
    run(std::move(task), outcome);
    return outcome;
}

// Spins the event loop until the task ends (at most `timeoutMs`), catching its failure.
template <typename T> Outcome<T> settle(QCoro::Task<T> task, int timeoutMs = 10000)
{
    const auto outcome = start(std::move(task));
    static_cast<void>(QTest::qWaitFor([&] { return outcome->finished; }, timeoutMs));
    return *outcome;
}

// The value of a task that must succeed; a failure stops the test with its message.
template <typename T> T valueOf(const Outcome<T> &outcome)
{
    if (!outcome.value) {
        try {
            if (outcome.error)
                std::rethrow_exception(outcome.error);
        } catch (const std::exception &error) {
            qFatal("The request failed: %s", error.what());
        }
        qFatal("The request did not finish");
    }
    return *outcome.value;
}

// A JSON Web Token whose payload holds `exp` and `iat` (seconds since 1970), issued
// `lifetime` before it expires (none: no `iat`); the signature is junk.
inline QString jwtExpiringAt(const QDateTime &expiry, const QString &subject = QStringLiteral("u"),
                             std::optional<std::chrono::seconds> lifetime = std::chrono::hours(1))
{
    nlohmann::ordered_json payload{{"sub", subject.toStdString()},
                                   {"exp", expiry.toSecsSinceEpoch()}};
    if (lifetime)
        payload["iat"] = expiry.toSecsSinceEpoch() - lifetime->count();
    const auto encode = [](const QByteArray &bytes) {
        return QString::fromLatin1(
            bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    };
    return encode(R"({"alg":"HS256","typ":"JWT"})") + u'.' +
           encode(QByteArray::fromStdString(payload.dump())) + QStringLiteral(".c2lnbmF0dXJl");
}

// Records sign-outs; like the real session it deletes the stored tokens.
class RecordingSessionEnd final : public SessionEndHandler
{
public:
    QCoro::Task<void> logout() override
    {
        calls.append(QStringLiteral("logout"));
        if (logoutDelay)
            co_await clock->sleep(*logoutDelay);
        if (failLogout)
            throw std::runtime_error("sign-out refused");
        co_await tokens->deleteTokens();
    }
    QCoro::Task<void> resetToAuthRoot() override
    {
        calls.append(QStringLiteral("resetToAuthRoot"));
        co_return;
    }

    QStringList calls;
    std::optional<Milliseconds> logoutDelay;
    bool failLogout = false;
    Clock *clock = nullptr;
    std::shared_ptr<SecureStorageService> tokens;
};

// A registry whose shared client talks to a fake service, with version 3.1.0 build 12.
struct ClientFixture
{
    // `overrides` come on top of the client's own.
    explicit ClientFixture(std::vector<Override> overrides = {})
        : sessionEnd(std::make_shared<RecordingSessionEnd>()),
          registry(withClientOverrides(std::move(overrides), service, sessionEnd))
    {
        sessionEnd->clock = &registry.clock;
        sessionEnd->tokens = registry.container->read(secureStorageServiceProvider);
    }

    std::shared_ptr<ApiClient> client() { return registry.container->read(apiClientProvider); }
    QDateTime now() const { return registry.clock.now(); }
    void storeTokens(const QString &access, const std::optional<QString> &refresh)
    {
        registry.secureStorage->values.insert(QStringLiteral("access_token"), access);
        if (refresh)
            registry.secureStorage->values.insert(QStringLiteral("refresh_token"), *refresh);
    }

    QHash<QString, QString> &storedTokens() { return registry.secureStorage->values; }

    // Until the registry's queued work, the clock's due timers and the service's answers have
    // all run (settleRegistry); the clock does not move.
    void settle() { QVERIFY(settleRegistry(registry, &service)); }

    FakeService service;
    std::shared_ptr<RecordingSessionEnd> sessionEnd;
    TestRegistry registry;

private:
    static std::vector<Override> withClientOverrides(std::vector<Override> overrides,
                                                     const FakeService &service,
                                                     std::shared_ptr<SessionEndHandler> sessionEnd)
    {
        overrides.push_back(appConfigProvider.overrideWithValue(
            AppConfig({{QStringLiteral("API_BASE_URL"), service.baseUrl().toString()}})));
        overrides.push_back(sessionEndHandlerProvider.overrideWithValue(std::move(sessionEnd)));
        overrides.push_back(appVersionInfoProvider.overrideWith([](Ref &ref) {
            return std::make_unique<FutureNotifier<AppVersionInfo>>(
                ref, [](Ref &) -> QCoro::Task<AppVersionInfo> {
                    co_return AppVersionInfo{QStringLiteral("3.1.0"), QStringLiteral("12")};
                });
        }));
        return overrides;
    }
};

} // namespace melodeck::test
