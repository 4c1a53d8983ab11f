/*
 * Sets up settings and authentication over a faked service and a clock the test moves by hand,
 * without any screen. A test signs in, changes settings through the notifier, runs the debounce
 * out with sendPending() and compares the bodies listed by patches(). The fake Google client is
 * made before the registry, which receives it as an override.
 */
#pragma once

#include "client_test_support.h"
#include "core/device_identity_service.h"
#include "core/settings_cache_keys.h"
#include "fake_google_identity_client.h"
#include "features/account/account_overrides.h"
#include "features/account/application/settings_notifier.h"
#include "features/auth/application/auth_notifier.h"
#include "features/auth/data/google_identity_client_provider.h"

namespace melodeck::test {

// The service's envelope around `content`.
inline nlohmann::ordered_json envelopeOf(nlohmann::ordered_json content)
{
    // Braced pairs that start with a string become a JSON object, so an empty object as content
    // gives {"meta":{"message":"ok"},"content":{}}.
    return {{"meta", {{"message", "ok"}}}, {"content", std::move(content)}};
}

// Made before the registry that uses it.
struct FakeGoogleHolder
{
    // Held in a base listed before ClientFixture, so it exists when the constructor passes it to
    // withAccount().
    std::shared_ptr<FakeGoogleIdentityClient> google = std::make_shared<FakeGoogleIdentityClient>();
};

// A registry with the account area's overrides whose shared client talks to a fake service
// that accepts settings patches.
struct SettingsFixture : FakeGoogleHolder, ClientFixture
{
    explicit SettingsFixture(std::vector<Override> extra = {})
        : ClientFixture(withAccount(std::move(extra), google))
    {
        service.on(QStringLiteral("PATCH"), QStringLiteral("/user/me/app-settings"),
                   FakeReply::json(200, envelopeOf(nlohmann::ordered_json::object())));
    }

    SettingsNotifier &settings() { return registry.container->notifier(settingsNotifierProvider); }
    AuthNotifier &auth() { return registry.container->notifier(authProvider); }
    QString deviceId() { return registry.container->read(deviceIdProvider); }
    QString deviceKey(const QString &name, const std::optional<QString> &email)
    {
        return settingsDeviceCacheKey(name, deviceId(), email);
    }

    void signIn(const QString &email)
    {
        // The notifier's first load is awaited before login() is called, so the two do not
        // overlap. The token lasts one day on the fixture's clock; advancing past that leaves it
        // expired.
        await(auth().future());
        await(auth().login(jwtExpiringAt(now().addDays(1)), email, QStringLiteral("refresh")));
        registry.settle();
    }
    void signOut()
    {
        await(auth().logout());
        registry.settle();
    }
    // The bodies of the settings patches sent so far, as compact JSON.
    QStringList patches() const
    {
        QStringList bodies;
        // Lists the bodies in the order the service returns its requests; a test that sent none
        // gets an empty list.
        for (const auto &request :
             service.requests(QStringLiteral("PATCH"), QStringLiteral("/user/me/app-settings")))
            bodies.append(QString::fromStdString(request.json().dump()));
        return bodies;
    }
    // Lets the debounce run out and the patch arrive.
    void sendPending()
    {
        // Moving the clock lets the 700 ms timer fire without real waiting, and settle() then lets
        // the request and its reply run through. Without the second step patches() could be read
        // too early.
        registry.clock.advance(std::chrono::milliseconds(700));
        registry.settle();
    }

private:
    static std::vector<Override>
    withAccount(std::vector<Override> extra,
                const std::shared_ptr<FakeGoogleIdentityClient> &google)
    {
        // The account's overrides come first, then the Google client, and the caller's extra ones
        // last.
        std::vector<Override> overrides = accountProviderOverrides();
        overrides.push_back(googleIdentityClientProvider.overrideWithValue(
            std::static_pointer_cast<GoogleIdentityClient>(google)));
        for (Override &override : extra)
            overrides.push_back(std::move(override));
        return overrides;
    }
};

} // namespace melodeck::test
