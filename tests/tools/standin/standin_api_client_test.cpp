// The program's own HTTP client against the stand-in: its headers pass the stand-in's
// checks and it recovers a session whose token the stand-in rejects as expired.
#include "../../core/client_test_support.h"
#include "standin_client.h"

#include "models/api/standard_response.h"
#include "models/api/token_pair.h"
#include "models/api/user_response.h"

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::test;
using namespace melodeck::standin;

class StandinApiClientTest : public QObject
{
    Q_OBJECT

private slots:
    void refreshesAfterAnExpiredTokenAndRepeats()
    {
        StandinOptions options;
        options.tokenLifetime = std::chrono::minutes(10);
        standin::test::StandinClient service(options);
        const TokenPair tokens = TokenPair::fromJson(service.signIn(u"mara@melodeck.test"_s));

        TestRegistry registry({appConfigProvider.overrideWithValue(
            AppConfig({{u"API_BASE_URL"_s, service.standin().baseUrl()}}))});
        registry.secureStorage->values.insert(u"access_token"_s, tokens.accessToken());
        registry.secureStorage->values.insert(u"refresh_token"_s, tokens.refreshToken());
        // The service's clock runs an hour ahead: the client still trusts its token, the
        // service does not.
        service.advance(3600);

        const auto client = registry.container->read(apiClientProvider);
        const auto reply = settle(client->get(u"/user/me"_s));
        QVERIFY(reply.value);
        const UserResponse user =
            StandardResponse<UserResponse>::fromJson(reply.value->data, &UserResponse::fromJson)
                .content();
        QCOMPARE(user.email(), u"mara@melodeck.test"_s);
        QVERIFY(registry.secureStorage->values.value(u"refresh_token"_s) != tokens.refreshToken());

        // The rotated refresh token keeps working; the first one no longer does.
        service.advance(3600);
        QVERIFY(settle(client->get(u"/organization"_s)).value);
        const standin::test::Answer stale = service.call(
            "POST", u"/auth/refresh-token"_s, {},
            {{"access_token", ""}, {"refresh_token", tokens.refreshToken().toStdString()}});
        QCOMPARE(stale.code(), u"AUTH_INVALID_TOKEN"_s);
    }
};

QTEST_MAIN(StandinApiClientTest)
#include "standin_api_client_test.moc"
