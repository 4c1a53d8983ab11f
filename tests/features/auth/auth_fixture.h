#pragma once

#include "await.h"
#include "core/app_config.h"
#include "core/app_version_info.h"
#include "core/device_identity_service.h"
#include "fake_google_identity_client.h"
#include "fake_service.h"
#include "features/auth/application/auth_notifier.h"
#include "features/auth/data/google_identity_client_provider.h"
#include "test_registry.h"
#include "theme/remote_settings_applier.h"

#include <QTcpSocket>

#include <nlohmann/json.hpp>

namespace melodeck::test {

// Records the settings handed over from user records.
class RecordingSettingsApplier final : public RemoteSettingsApplier
{
public:
    QCoro::Task<void> applyRemoteSettings(UserAppSettingsResponse settings) override
    {
        applied.append(settings.appThemeIndex());
        co_return;
    }
    QStringList applied;
};

// The service's envelope around `content`.
inline nlohmann::ordered_json envelope(nlohmann::ordered_json content)
{
    return {{"meta", {{"message", "ok"}}}, {"content", std::move(content)}};
}

// A user record as the service sends it; `theme` adds app settings with that accent.
inline nlohmann::ordered_json userJson(const QString &firstName, const QString &lastName,
                                       const QString &language = QStringLiteral("en"),
                                       const QString &theme = {})
{
    nlohmann::ordered_json user{{"id", 7},
                                {"email", "ana@example.com"},
                                {"first_name", firstName.toStdString()},
                                {"last_name", lastName.toStdString()},
                                {"language_code", language.toStdString()}};
    if (!theme.isEmpty())
        user["app_settings"] = {{"app_theme_index", theme.toStdString()}};
    return user;
}

// A port on the loopback address where nothing listens.
// A port on which nothing listens, held by a bound socket so that no other test running
// meanwhile can start a server on it: connecting is refused, as when offline.
struct ClosedPort
{
    ClosedPort() { static_cast<void>(socket.bind(QHostAddress::LocalHost, 0)); }
    quint16 port() const { return socket.localPort(); }
    QTcpSocket socket;
};

// A registry talking to a fake service (or to nothing, when `reachable` is false), with a
// fake Google client and recorded settings; `config` adds configuration keys.
struct AuthFixture
{
    explicit AuthFixture(bool reachable = true, std::vector<Override> extra = {},
                         RetryPolicy retry = defaultRetryPolicy, QMap<QString, QString> config = {})
        : google(std::make_shared<FakeGoogleIdentityClient>()),
          settings(std::make_shared<RecordingSettingsApplier>()),
          registry(overridesFor(reachable, std::move(extra), std::move(config)), std::move(retry))
    {
    }

    std::vector<Override> overridesFor(bool reachable, std::vector<Override> extra,
                                       QMap<QString, QString> config = {})
    {
        const QString base = reachable ? service.baseUrl().toString()
                                       : QStringLiteral("http://127.0.0.1:%1").arg(closed.port());
        config.insert(QStringLiteral("API_BASE_URL"), base);
        extra.push_back(appConfigProvider.overrideWithValue(AppConfig(std::move(config))));
        extra.push_back(googleIdentityClientProvider.overrideWithValue(google));
        extra.push_back(remoteSettingsApplierProvider.overrideWithValue(settings));
        extra.push_back(appVersionInfoProvider.overrideWith([](Ref &ref) {
            return std::make_unique<FutureNotifier<AppVersionInfo>>(
                ref, [](Ref &) -> QCoro::Task<AppVersionInfo> {
                    co_return AppVersionInfo{QStringLiteral("3.1.0"), QStringLiteral("12")};
                });
        }));
        return extra;
    }

    // A stored session, as a previous run left it.
    void storeSession(const QString &email = QStringLiteral("ana@example.com"))
    {
        registry.secureStorage->values.insert(QStringLiteral("access_token"),
                                              QStringLiteral("access"));
        registry.secureStorage->values.insert(QStringLiteral("refresh_token"),
                                              QStringLiteral("refresh"));
        registry.preferences->setString(QStringLiteral("auth_email"), email);
    }

    QString deviceId() { return registry.container->read(deviceIdProvider); }
    QString cacheKey(const QString &email = QStringLiteral("ana@example.com"))
    {
        return QStringLiteral("user_me_cache:") + email + u':' + deviceId();
    }

    FakeService service;
    ClosedPort closed;
    std::shared_ptr<FakeGoogleIdentityClient> google;
    std::shared_ptr<RecordingSettingsApplier> settings;
    TestRegistry registry;
};

} // namespace melodeck::test
