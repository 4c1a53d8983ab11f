#pragma once

#include "../auth/auth_fixture.h"
#include "core/transport_limits.h"
#include "features/admin/application/admin_access.h"
#include "features/auth/application/user_me_notifier.h"

#include <nlohmann/json.hpp>

namespace melodeck::test {

using Json = nlohmann::ordered_json;

// An overview the service could send: every group with the keys the dashboard reads.
inline Json adminOverviewJson()
{
    return {
        {"generated_at", "2026-12-19T09:30:00Z"},
        {"users",
         {{"total", 120},
          {"new_1d", 2},
          {"new_7d", 9},
          {"new_30d", 30},
          {"active_1d", 12},
          {"active_7d", 40},
          {"active_30d", 80},
          {"logged_in_1d", 5},
          {"logged_in_7d", 20},
          {"logged_in_30d", 60},
          {"never_active", 7},
          {"deleted", 3},
          {"unused_purgeable", 4},
          {"never_logged_in", 6},
          {"by_language", Json::array({{{"key", "en"}, {"count", 100}}})}}},
        {"login_providers", {{"google", 40}, {"apple", 10}, {"otp_only", 70}}},
        {"organizations",
         {{"total", 5},
          {"accepted_members", 17},
          {"new_30d", 1},
          {"by_type", Json::array({{{"key", "CHOIR"}, {"count", 3}}})},
          {"by_status", Json::array({{{"key", "active"}, {"count", 5}}})}}},
        {"content",
         {{"songs", 400},
          {"songs_new_30d", 20},
          {"songs_personal", 300},
          {"setlists", 50},
          {"setlists_new_30d", 4},
          {"songbooks", 12},
          {"storage_bytes", 1536},
          {"recordings", 8}}},
        {"live",
         {{"active_now", 1}, {"sessions_7d", 3}, {"sessions_30d", 9}, {"participants_30d", 14}}},
        {"imports",
         {{"imports_30d", 10},
          {"ai_used_this_month", 2},
          {"by_status_30d", Json::array({{{"key", "failed"}, {"count", 2}}})},
          {"by_kind_30d", Json::array({{{"key", "zip"}, {"count", 1}}})}}},
        {"chat", {{"messages_7d", 30}, {"messages_30d", 90}, {"senders_30d", 6}}},
        {"platforms",
         Json::array({{{"platform", "IOS"}, {"users", 30}, {"users_active_30d", 20}}})},
        {"clients",
         Json::array({{{"platform", "WINDOWS"},
                       {"users", 4},
                       {"users_active_30d", 2},
                       {"latest_version", "1.6.0"},
                       {"versions", Json::array({{{"version", "1.6.0"}, {"users", 4}}})}}})}};
}

inline Json adminSeriesJson(const QString &metric, int days)
{
    Json points = Json::array();
    for (int i = 0; i < days; ++i)
        points.push_back(
            {{"date",
              QDate(2026, 12, 19).addDays(i - days + 1).toString(Qt::ISODate).toStdString()},
             {"count", i % 3}});
    return {{"metric", metric.toStdString()}, {"days", days}, {"total", days}, {"points", points}};
}

// A signed-in registry whose current user (id 7) carries `admin` as given.
struct AdminFixture : AuthFixture
{
    explicit AdminFixture(Json admin = true, std::vector<Override> extra = {})
        : AuthFixture(true, std::move(extra))
    {
        storeSession();
        setMe(std::move(admin));
    }

    void setMe(Json admin, qint64 id = 7)
    {
        Json user = userJson(QStringLiteral("Ana"), QStringLiteral("Lind"));
        user["id"] = id;
        user["admin"] = std::move(admin);
        service.on(QStringLiteral("GET"), QStringLiteral("/user/me"),
                   FakeReply::json(200, envelope(user)));
    }

    // Loads the current user and returns the admin id that follows from it.
    std::optional<qint64> loadAdmin()
    {
        auto &me = registry.container->notifier(userMeProvider);
        static_cast<void>(await(me.future()));
        registry.settle();
        return registry.container->read(adminUiUserIdProvider);
    }

    bool waitUntil(const std::function<bool()> &condition)
    {
        return QTest::qWaitFor([&] {
            registry.settle();
            return condition();
        });
    }

    // Until the service holds `count` requests and the client has heard each one go out: the
    // service can read a request before the client hears that it went, and time moved past
    // the connect limit meanwhile would end as a failure to connect.
    bool waitUntilHeldAndSent(int count)
    {
        return waitUntil([&] {
            return service.openHeld() == count &&
                   registry.clock.timersDueWithin(TransportLimits{}.connect) == 0;
        });
    }
};

} // namespace melodeck::test
