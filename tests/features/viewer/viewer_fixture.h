/*
 * Gives viewer tests a fake song service with canned JSON replies, and builds the arguments that
 * open a preview on a song list or a setlist. The fixture registers its settings routes on
 * construction, so a test adds or replaces replies before calling open(), which subscribes and
 * then settles. Later steps go through advance() or waitForRequests(), and log() shows what was
 * sent.
 */
#pragma once

#include "../library/library_fixture.h"

#include "features/viewer/song_preview_notifier.h"

#include <QtTest>

#include <array>

namespace melodeck::test {

using namespace Qt::StringLiterals;

inline Json settingsJson(double fontSize = 20, double zoom = 1.0)
{
    return Json{{"song_preview_font_size", fontSize},
                {"song_preview_diagram_zoom", zoom},
                {"source", "song"}};
}

// Each entry is {id, song id, steps}: {11, 1, 2} becomes id 11, song_id 1, transpose_steps 2. The
// setlist id 5 has to match the one in setlistArgs().
inline Json setlistJson(const QList<std::array<qint64, 3>> &entries)
{
    Json songs = Json::array();
    for (const auto &[id, songId, steps] : entries) {
        songs.push_back(
            Json{{"id", id}, {"setlist_id", 5}, {"song_id", songId}, {"transpose_steps", steps}});
    }
    return Json{{"id", 5},
                {"title", "Sunday"},
                {"user_id", 7},
                {"created_at", "2026-01-01T10:00:00Z"},
                {"updated_at", "2026-01-01T10:00:00Z"},
                {"songs", songs}};
}

// One entry as the service answers a change of it.
inline Json setlistEntryJson(qint64 id, qint64 songId, qint64 steps = 0)
{
    return Json{{"id", id}, {"setlist_id", 5}, {"song_id", songId}, {"transpose_steps", steps}};
}

// The request log as "METHOD path body".
inline QStringList log(const FakeService &service, const QString &method = {})
{
    QStringList lines;
    for (const RecordedRequest &request : service.requests()) {
        if (!method.isEmpty() && request.method != method)
            continue;
        // A request without a body gets no trailing space, so expected lines can be compared
        // exactly.
        lines.append(request.method + u' ' + request.path +
                     (request.body.isEmpty() ? QString() : u' ' + QString::fromUtf8(request.body)));
    }
    return lines;
}

struct ViewerFixture : LibraryFixture
{
    explicit ViewerFixture(std::vector<Override> overrides = {})
        : LibraryFixture(std::move(overrides))
    {
        for (const int id : {1, 2, 3}) {
            service.on(u"GET"_s, u"/song/%1/settings"_s.arg(id),
                       FakeReply::json(200, envelope(settingsJson())));
            // Lays the sent fields over the default settings. Nothing is stored, so a later GET
            // still answers the defaults.
            service.on(u"PATCH"_s, u"/song/%1/settings"_s.arg(id), [](const RecordedRequest &r) {
                Json reply = settingsJson();
                const Json body = r.json();
                for (const auto &[key, value] : body.items())
                    reply[key] = value;
                return FakeReply::json(200, envelope(reply));
            });
            service.on(u"DELETE"_s, u"/song/%1/settings"_s.arg(id),
                       FakeReply::json(200, envelope(Json{{"source", "default"}})));
        }
    }

    SongPreviewNotifier &open(SongPreviewNotifierArgs args)
    {
        const auto &provider = songPreviewNotifierProvider(args);
        // Keeping the subscription in holds makes it last as long as the fixture, not just this
        // call.
        holds.push_back(container().listen(provider, [](const auto &, const auto &) {}));
        SongPreviewNotifier &holder = container().notifier(provider);
        settle();
        return holder;
    }

    static SongPreviewNotifierArgs songArgs(QList<qint64> ids = {1, 2, 3})
    {
        SongPreviewNotifierArgs args;
        // Read before ids is moved from below; an empty list falls back to song 1.
        args.songId = ids.value(0, 1);
        args.songIds = std::make_shared<const QList<qint64>>(std::move(ids));
        return args;
    }

    // Song 1 stands in the setlist twice, as entries 11 and 13, so only the entry id tells the two
    // apart. Both lists run in parallel by index.
    static SongPreviewNotifierArgs setlistArgs()
    {
        SongPreviewNotifierArgs args;
        args.songId = 1;
        args.songIds = std::make_shared<const QList<qint64>>(QList<qint64>{1, 2, 1});
        args.setlistId = 5;
        args.setlistSongId = 11;
        args.setlistSongIds = std::make_shared<const QList<qint64>>(QList<qint64>{11, 12, 13});
        return args;
    }

    void advance(int ms)
    {
        registry.clock.advance(std::chrono::milliseconds(ms));
        settle();
    }
    // Settles only after the wait succeeded; a failed wait returns false at once.
    bool waitForRequests(int n) { return service.waitForRequests(n) && (settle(), true); }

    std::vector<Subscription> holds;
};

} // namespace melodeck::test
