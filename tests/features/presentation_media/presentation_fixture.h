/*
 * Sets up the fake service and the accessors that the presentation tests share, on top of
 * LiveFixture. The static helpers build reply bodies, the constructor registers routes that answer
 * from them, and the accessors reach the notifiers through the container. Tests steer the settings
 * by changing `remote` before a load and read back what was sent with patches().
 */
#pragma once

#include "../live/live_fixture.h"
#include "features/lyrics_presentation/lyrics_presentation_notifier.h"
#include "features/presentation_media/application/presentation_settings_controller.h"

#include <QTest>

namespace melodeck::test {

// The live fixture (signed in as user 7, set-list socket accepted) with set list 5 of
// organisation 3 and its presentation; the service's settings reply is `settings` with
// `source` and, while set, `failure` answers a PATCH.
struct PresentationFixture : LiveFixture
{
    static constexpr qint64 setlistId = 5;
    static constexpr qint64 organizationId = 3;

    static Json settingsReply(const QString &source, Json settings = Json::object(),
                              Json resolved = Json::object())
    {
        return envelope(Json{{"settings", std::move(settings)},
                             {"resolved", std::move(resolved)},
                             {"source", source.toStdString()},
                             {"aspect_ratio_source", nullptr}});
    }

    // Stands for one stored file, an image unless the kind is "video". mediaJson(40, "video",
    // "pending") gives "Item 40" with extension mp4 and type video/mp4, still in processing. The
    // name and public URL derive from the id, so two ids never look alike.
    static Json mediaJson(qint64 id, const char *kind = "image", const char *status = "done")
    {
        const bool video = QByteArray(kind) == "video";
        return Json{{"id", id},
                    {"organization_id", organizationId},
                    {"kind", kind},
                    {"name", QStringLiteral("Item %1").arg(id).toStdString()},
                    {"extension", video ? "mp4" : "jpg"},
                    {"content_type", video ? "video/mp4" : "image/jpeg"},
                    {"size_bytes", 100},
                    {"public_url", QStringLiteral("http://files/%1").arg(id).toStdString()},
                    {"processing_status", status},
                    {"created_at", "2026-01-01T10:00:00Z"},
                    {"updated_at", "2026-01-01T10:00:00Z"}};
    }

    static Json slideshowItemJson(qint64 id, qint64 order, std::optional<qint64> mediaId,
                                  Json settings = Json::object())
    {
        Json item{{"id", id},
                  {"setlist_id", setlistId},
                  {"order_index", order},
                  {"created_at", "2026-01-01T10:00:00Z"},
                  {"settings", std::move(settings)}};
        // The choice hangs on whether an id was given, not on its value, so 0 would still make a
        // media item. Without one the item is a countdown and carries no media keys.
        if (mediaId) {
            item["type"] = "media";
            item["media_id"] = *mediaId;
            item["media"] = mediaJson(*mediaId);
        } else {
            item["type"] = "countdown";
        }
        return item;
    }

    explicit PresentationFixture(std::vector<Override> overrides = {})
        : LiveFixture(std::move(overrides))
    {
        // The handler reads `remote` when a request comes in, so a test may change it after
        // construction. It captures `this`, which ties the fixture to its address.
        service.on(QStringLiteral("GET"), QStringLiteral("/setlist/5/presentation-settings"),
                   [this](const RecordedRequest &) { return FakeReply::json(200, remote); });
        // The stored token ages as the clock moves on.
        service.on(QStringLiteral("POST"), QStringLiteral("/auth/refresh-token"),
                   [this](const RecordedRequest &) {
                       // The expiry is worked out at each refresh, 36000 s (ten hours) ahead of
                       // the fixture's clock, so a token stays fresh however far a test has moved
                       // the time.
                       return FakeReply::json(
                           200, envelope(Json{{"access_token",
                                               jwtExpiringAt(now().addSecs(36000)).toStdString()},
                                              {"refresh_token", "r-2"}}));
                   });
    }

    LyricsPresentationNotifier &presentation()
    {
        return container().notifier(lyricsPresentationNotifierProvider(setlistId));
    }
    // The controller, kept alive by the fixture.
    PresentationSettingsController &settings()
    {
        // The empty listener exists for its subscription alone; it is taken on the first call and
        // reused afterwards.
        if (!m_settingsKept)
            m_settingsKept = container().listen(presentationSettingsControllerProvider(setlistId),
                                                [](const auto &, const auto &) {});
        return container().notifier(presentationSettingsControllerProvider(setlistId));
    }
    // True means that load() came back, not that the service accepted anything; an exception
    // leaves `done` false.
    bool loadSettings()
    {
        bool done = false;
        // The coroutine reaches its captures through this lambda object, so the lambda has to be a
        // named local that outlives the wait below.
        auto loading = [&]() -> QCoro::Task<> {
            co_await settings().load();
            done = true;
        };
        auto task = loading();
        return waitUntil([&] { return done; });
    }
    QList<Json> patches() const
    {
        QList<Json> bodies;
        for (const RecordedRequest &request : service.requests(
                 QStringLiteral("PATCH"), QStringLiteral("/setlist/5/presentation-settings")))
            bodies.append(request.json());
        return bodies;
    }

    Json remote = settingsReply(QStringLiteral("setlist"));

private:
    // A member of the derived struct, so it is released before the LiveFixture base is torn down.
    Subscription m_settingsKept;
};

} // namespace melodeck::test
