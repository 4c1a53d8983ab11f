/*
 * Builds the JSON a fake service answers with for announcements, test pushes and pages of users,
 * and signs in an admin whose container talks to that service. The builders give bare objects;
 * setList() gathers them, wraps them with envelope() and scripts the reply that a later GET
 * receives. The fixture's constructor already scripts a list of one announcement, so a test that
 * wants another calls setList() before the client asks.
 */
#pragma once

#include "admin_fixture.h"

namespace melodeck::test {

// An announcement as the service's admin side sends it: a draft with every required key.
inline Json adminAnnouncementJson(qint64 id = 5)
{
    // The slug follows the id, 5 giving `spring-5`, so announcements with different ids also
    // differ in slug.
    return {{"id", id},
            {"slug", "spring-" + std::to_string(id)},
            {"kind", "NEWS"},
            {"enabled", false},
            {"starts_at", "2026-03-01T09:00:00Z"},
            {"ends_at", nullptr},
            {"priority", 0},
            {"pinned", false},
            {"title", {{"en", "Spring update"}, {"de", "Frühlingsupdate"}}},
            {"body", {{"en", "New chords."}}},
            {"cta_label", nullptr},
            {"image_url", nullptr},
            {"action", {{"type", "none"}}},
            {"audience", nullptr},
            {"audience_users", nullptr},
            {"push_at", nullptr},
            {"push_sent_at", nullptr},
            {"test_started_at", nullptr},
            {"translation_status", nullptr},
            {"test_push", nullptr},
            {"created_by", 7},
            {"created_at", "2026-02-20T10:00:00Z"},
            {"updated_at", "2026-02-21T10:00:00Z"}};
}

// `failed` is taken out of the three recipients, so 1 gives notified 2; keep it between 0 and 3,
// or notified turns negative.
inline Json adminTestPushJson(const char *status, int failed = 0)
{
    return {{"status", status},      {"requested_at", "2026-03-01T09:00:00Z"},
            {"started_at", nullptr}, {"sent_at", nullptr},
            {"recipients", 3},       {"notified", 3 - failed},
            {"failed", failed}};
}

} // namespace melodeck::test

#include "components/app_toast_notifier.h"
#include "fake_app_lifecycle.h"
#include "features/admin/application/admin_access.h"
#include "platform_providers.h"

#include <QSignalSpy>

namespace melodeck::test {

// A directory row of the users' directory.
inline Json directoryUserJson(qint64 id, bool active = true)
{
    return {{"id", id},
            {"email", "user" + std::to_string(id) + "@melodeck.test"},
            {"first_name", "User"},
            {"last_name", std::to_string(id)},
            {"created_at", "2026-01-02T10:00:00Z"},
            {"last_active", nullptr},
            {"active", active},
            {"admin", false},
            {"platforms", Json::array()},
            {"login_providers", Json::array()},
            {"clients", Json::array()}};
}

// `page_size` stays 20 however many users are passed, and `total` is the caller's own number: two
// users with a total of 45 make a reply that announces further pages.
inline Json directoryPage(const std::vector<Json> &users, qint64 page, qint64 total)
{
    // Starts as an array so that no users give `[]`; a default Json would go out as null.
    Json content = Json::array();
    for (const Json &user : users)
        content.push_back(user);
    return {{"meta", {{"page", page}, {"page_size", 20}, {"total_items", total}}},
            {"content", content}};
}

// An admin (id 7) signed in with the app in the foreground of `lifecycle`, the users' own
// announcement feed and the list of announcements scripted.
struct FakeLifecycleHolder
{
    std::shared_ptr<FakeAppLifecycle> lifecycle = std::make_shared<FakeAppLifecycle>();
};

// FakeLifecycleHolder comes first because bases are constructed in the order listed and
// AdminFixture's argument already reads `lifecycle`; as a member of this struct it would not exist
// yet.
struct AdminAnnouncementFixture : FakeLifecycleHolder, AdminFixture
{
    explicit AdminAnnouncementFixture(Json admin = true)
        : AdminFixture(std::move(admin), {appLifecycleProvider.overrideWithValue(
                                             std::shared_ptr<AppLifecycle>(lifecycle))})
    {
        service.on(
            QStringLiteral("GET"), QStringLiteral("/announcements"),
            FakeReply::json(
                200, {{"content", Json::array()},
                      {"meta", {{"unseen_count", 0}, {"server_time", "2026-03-01T09:00:00Z"}}}}));
        setList({adminAnnouncementJson()});
        // Toasts show only while a toast layer is there.
        registry.container->notifier(appToastProvider).attachHost();
    }

    void setList(const std::vector<Json> &items)
    {
        Json list = Json::array();
        for (const Json &item : items)
            list.push_back(item);
        service.on(QStringLiteral("GET"), QStringLiteral("/admin/announcements"),
                   FakeReply::json(200, envelope(list)));
    }

    int count(const char *method, const QString &path)
    {
        return service.count(QString::fromLatin1(method), path);
    }
    // A running total, so a refresh shows as a rise between two readings.
    int feedRefreshes() { return count("GET", QStringLiteral("/announcements")); }
};

} // namespace melodeck::test
