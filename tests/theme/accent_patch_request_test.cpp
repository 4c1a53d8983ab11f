/*
 * Follows one accent change from the notifier through the client to the fake service and checks
 * the request that arrives there. The registry's clock is moved by hand, while the request itself
 * is waited for.
 */
#include "client_test_support.h"
#include "theme/button_theme_notifier.h"

#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// The accent reaches the service as a PATCH of the account's app settings.
class AccentPatchRequestTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void accentChangeIsPatchedThroughTheSharedClient()
    {
        ClientFixture fixture;
        fixture.storeTokens(jwtExpiringAt(fixture.now().addDays(1)), u"refresh"_s);
        fixture.service.on(u"PATCH"_s, u"/user/me/app-settings"_s,
                           FakeReply::json(200, {{"content", nlohmann::ordered_json::object()}}));
        auto &accent = fixture.registry.container->notifier(buttonThemeProvider);
        await(accent.setColors({QColor(0xAABBCC), QColor(0xDDEEFF), {}, {}}));
        // The notifier holds a change back for 700 ms, so without this step no request would go
        // out.
        fixture.registry.clock.advance(700ms);
        QVERIFY(fixture.service.waitForRequests(1));
        const auto requests = fixture.service.requests(u"PATCH"_s, u"/user/me/app-settings"_s);
        QCOMPARE(requests.size(), 1);
        // Comparing the dumped text pins down the whole body: one key, and two upper-case colours
        // without a hash sign or alpha.
        QCOMPARE(QString::fromStdString(requests.first().json().dump()),
                 uR"({"app_theme_index":"AABBCC-DDEEFF"})"_s);
    }
};

QTEST_GUILESS_MAIN(AccentPatchRequestTest)
#include "accent_patch_request_test.moc"
