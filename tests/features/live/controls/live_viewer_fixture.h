/*
 * Lets a LiveViewerSession run against a stub host and a scripted service for set list 5. The host
 * records what the session asks of it and answers from plain fields. The service's handlers read
 * the fixture's fields when a request comes, so a test steers later answers by editing `session`,
 * `entries` or `activeElsewhere`. open() fills the host, holds the preview provider and starts the
 * session, in that order; a test that shows a real viewer uses the constructor's service alone and
 * leaves open() out. Socket events go out through send(), and time moves through advance().
 */
#pragma once

#include "../live_fixture.h"
#include "components/app_toast_notifier.h"
#include "features/live/application/live_setlist_notifier.h"
#include "features/live/application/setlist_realtime_service.h"
#include "features/live/controls/live_viewer_dialogs.h"
#include "features/live/controls/live_viewer_session.h"
#include "features/viewer/song_preview_notifier.h"

#include <QTest>

namespace melodeck::test {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// The viewer as the live layer sees it: its context, its preview holder, its moves (the
// layer's publish right after) and how often it closed.
struct StubLiveHost : SongPreviewLiveHost
{
    // Not owned, and null until open() sets it. liveHostNotifier() goes through it, so every move
    // or context change on the host needs it set first.
    ProviderContainer *container = nullptr;
    SongPreviewNotifierArgs args;
    // Runs parallel to `songs`: the entry at an index shows the song at the same index, so both
    // have to be replaced together.
    QList<qint64> entries;
    QList<qint64> songs;
    QHash<qint64, SongResponse> initial;
    // goToAdjacentSong() publishes through this pointer, so open() sets it between making the
    // session and starting it.
    SongPreviewLiveControls *live = nullptr;
    int closes = 0;
    bool mounted = true;
    bool phone = false;
    bool canEdit = true;
    // Each panel asked for, in order and with repeats. Nothing takes one out again, so the record
    // can also be counted.
    QStringList tools;
    QString toolForm = QStringLiteral("wide");

    bool isLiveHostMounted() const override { return mounted; }
    SongPreviewNotifier *liveHostNotifier() const override
    {
        return &container->notifier(songPreviewNotifierProvider(args));
    }
    QList<qint64> liveSongIdsContext() const override { return songs; }
    QList<qint64> liveSetlistSongIdsContext() const override { return entries; }
    std::optional<SongResponse> liveInitialSong(qint64 songId) const override
    {
        // An unknown id gives nullopt. value() would give a default-made song instead, which a
        // caller could not tell from a stored one.
        const auto found = initial.constFind(songId);
        return found == initial.constEnd() ? std::nullopt : std::optional(*found);
    }
    void storeInitialSong(const SongResponse &song) override { initial.insert(song.id(), song); }
    void replaceLiveContext(const QList<qint64> &setlistSongIds,
                            const QList<qint64> &songIds) override
    {
        // The host's own lists change before the notifier is told, so a listener that reads the
        // context back from here already gets the new one.
        entries = setlistSongIds;
        songs = songIds;
        liveHostNotifier()->replaceContext(setlistSongIds, songIds);
    }
    void goToAdjacentSong(bool mayPublishLive, int target) override
    {
        // `target` is an index into the context, not an id: with the entries 11, 12, 13 a target
        // of 2 moves to entry 13.
        liveHostNotifier()->goToContextIndex(target);
        live->publishLiveCurrentSong(mayPublishLive, target);
    }
    void closeLiveViewer() override { ++closes; }
    void liveHostChanged() override {}
    QString openLiveTool(const QString &panel) override
    {
        tools.append(panel);
        return toolForm;
    }
    // The panel opened last is the one that counts as open: after "text" and then "transpose",
    // "text" reads as closed.
    bool isLiveToolOpen(const QString &panel) const override
    {
        return !tools.isEmpty() && tools.last() == panel;
    }
    void cancelWideToolsPanel() override {}
    void clearWideToolsPanel() override {}
    bool isLiveHostPhone() const override { return phone; }
    bool canEditCurrentSetlist() const override { return canEdit; }
};

// A running session of set list 5 with the entries 11, 12, 13 (songs 1, 2, 3), the leader
// `leader` (7 is the signed-in user), served by the fake service with its socket; the
// dialogs are answered from `answers` by their file name.
struct LiveViewerFixture : LiveFixture
{
    static constexpr qint64 setlistId = 5;

    Json session;
    // Each entry's id is its song's id plus 10. sessionJson() and the PATCH handler work out the
    // song from the entry by that rule, so entries added here have to keep it.
    Json entries = Json::array({entryJson(11, 1, 0), entryJson(12, 2, 1), entryJson(13, 3, 2)});
    std::optional<qint64> organizationId = 4;
    // The set list's summary knows the running session (a staged viewer may join it).
    bool activeElsewhere = true;
    QHash<QString, QVariant> answers;
    // Dialogs that answer only after this much time on the fake clock.
    QHash<QString, std::chrono::milliseconds> answerAfter;
    // One line a dialog: its file name, a space and its message. Without a message the line ends
    // in the space.
    QStringList dialogs;
    QStringList toastMessages;
    StubLiveHost host;
    // Declared after `host`, so this pointer is dropped before the host it was given is destroyed;
    // the base class with the container goes last.
    std::shared_ptr<LiveViewerSession> live;
    Subscription previewHold;

    // The envelope's data as user 7 sees it: `is_leader` is worked out from `leader`, and entry 12
    // gives song 2.
    static Json sessionJson(qint64 leader, qint64 setlistSongId, qint64 steps = 0,
                            qint64 version = 1, Json extra = Json::object())
    {
        Json inner{{"id", 10},
                   {"setlist_id", setlistId},
                   {"leader_user_id", leader},
                   {"state_version", version},
                   {"current_song_id", setlistSongId - 10},
                   {"current_setlist_song_id", setlistSongId},
                   {"current_transpose_steps", steps}};
        // Merged last, so `extra` can replace any of the session's fields above. `is_leader` stays
        // as `leader` gives it.
        inner.update(extra);
        return Json{{"session", inner},
                    {"presence", Json::array({Json{{"user_id", 7}}, Json{{"user_id", 8}}})},
                    {"is_leader", leader == 7}};
    }

    // `scriptedDialogs`: the dialogs answer from `answers` instead of opening.
    explicit LiveViewerFixture(qint64 leader = 8, std::vector<Override> overrides = {},
                               bool scriptedDialogs = true)
        : LiveFixture(scriptedDialogs ? withDialogs(std::move(overrides), this)
                                      : std::move(overrides))
    {
        // The session stands on entry 12 while open() puts the viewer on 11 by default, so
        // following the leader means a visible move.
        session = sessionJson(leader, 12);
        const auto answer = [this](const RecordedRequest &) {
            return FakeReply::json(200, envelope(session));
        };
        service.on(u"GET"_s, u"/setlist/5/session"_s, answer);
        // These answer with `session` as it is and change nothing in it. A test that wants a
        // paused session or a new leader has to edit the JSON itself.
        for (const char *action : {"/heartbeat", "/join", "/pause", "/resume", "/leadership"})
            service.on(u"POST"_s, u"/setlist/5/session"_s + QString::fromLatin1(action), answer);
        service.on(u"GET"_s, u"/setlist/5/active-session"_s, [this](const RecordedRequest &) {
            return FakeReply::json(200, envelope(activeElsewhere ? session : Json()));
        });
        service.on(u"PATCH"_s, u"/setlist/5/session/state"_s, [this](const RecordedRequest &r) {
            const Json body = r.json();
            Json &inner = session["session"];
            // A change of key alone leaves the song as it was. A new entry brings its song along:
            // 13 sets song 3.
            if (body.contains("current_setlist_song_id")) {
                inner["current_setlist_song_id"] = body["current_setlist_song_id"];
                inner["current_song_id"] = body["current_setlist_song_id"].get<qint64>() - 10;
            }
            if (body.contains("current_transpose_steps"))
                inner["current_transpose_steps"] = body["current_transpose_steps"];
            // Every PATCH raises the version, so the first one turns 1 into 2 and its answer is
            // newer than what the viewer holds.
            inner["state_version"] = inner["state_version"].get<qint64>() + 1;
            return FakeReply::json(200, envelope(session));
        });
        service.on(u"GET"_s, u"/setlist/5"_s, [this](const RecordedRequest &) {
            return FakeReply::json(200, envelope(detailJson(5, entries, organizationId)));
        });
        service.on(u"GET"_s, u"/setlist/5/session/song-requests"_s,
                   FakeReply::json(200, envelope(Json{{"requests", Json::array()}})));
        service.on(u"GET"_s, u"/organization/4/members/me"_s,
                   FakeReply::json(200, envelope(Json{{"role", "admin"}, {"status", "accepted"}})));
        // A toast layer, as the root navigator's, so that toasts show.
        container().notifier(appToastProvider).attachHost();
        // stateChanged can come without a new message, so empty ones and a repeat of the last are
        // left out. The same toast shown twice in a row is therefore recorded once.
        QObject::connect(&container().notifier(appToastProvider), &AppToastNotifier::stateChanged,
                         &container().notifier(appToastProvider), [this] {
                             const QString message =
                                 container().notifier(appToastProvider).message();
                             if (!message.isEmpty() && lastToast() != message)
                                 toastMessages.append(message);
                         });
    }

    // A viewer of the set on entry `onEntry`, opened with `launch`, its layer started.
    void open(SongPreviewLiveLaunch launch, qint64 onEntry = 11)
    {
        host.container = &container();
        host.entries = {11, 12, 13};
        host.songs = {1, 2, 3};
        // `onEntry` has to be one of the host's entries, as at() does not take the -1 of a miss.
        // Entry 12 gives index 1 and so song 2.
        const qsizetype index = host.entries.indexOf(onEntry);
        host.args = SongPreviewNotifierArgs{
            .songId = host.songs.at(index),
            .songIds = std::make_shared<const QList<qint64>>(host.songs),
            .setlistId = setlistId,
            .setlistSongId = onEntry,
            .setlistSongIds = std::make_shared<const QList<qint64>>(host.entries),
            .isLiveLaunch = true};
        previewHold = container().listen(songPreviewNotifierProvider(host.args),
                                         [](const auto &, const auto &) {});
        live = std::make_shared<LiveViewerSession>(container(), host.args, launch, host);
        host.live = live.get();
        live->start();
    }

    // None yet reads as empty: a QTRY_COMPARE on it polls before the first toast comes.
    QString lastToast() const { return toastMessages.isEmpty() ? QString() : toastMessages.last(); }
    LiveSetlistNotifier &holder() { return container().notifier(liveSetlistProvider(setlistId)); }
    SongPreviewState preview() { return host.liveHostNotifier()->state(); }
    std::optional<qint64> shownEntry() { return preview().currentSetlistSongId; }
    // The newest socket, so a connection has to be made first, by foreground() for example.
    FakeWebSocket *socket() { return service.webSockets().last(); }
    bool foreground()
    {
        auto realtime = container().read(setlistRealtimeServiceProvider);
        realtime->connectForeground();
        return waitUntil([&] { return realtime->isConnected(); });
    }
    void send(const char *eventId, const char *type, Json payload, qint64 version)
    {
        socket()->sendJson(Json{{"event_id", eventId},
                                {"event_type", type},
                                {"setlist_id", setlistId},
                                {"session_id", 10},
                                {"state_version", version},
                                {"payload", std::move(payload)}});
    }
    // Joined (or started) and settled.
    bool joined()
    {
        return waitUntil([&] { return live->isLive() && !live->isBusy(); });
    }
    void advance(std::chrono::milliseconds by)
    {
        clock().advance(by);
        settle();
    }
    int count(const QString &method, const QString &path)
    {
        // As an int, so that QCOMPARE takes it beside a plain number.
        return int(service.requests(method, path).size());
    }

private:
    // Called while the base class is still being made, before this class's members exist. `self`
    // is therefore only captured here and first used when a dialog opens.
    static std::vector<Override> withDialogs(std::vector<Override> overrides,
                                             LiveViewerFixture *self)
    {
        overrides.push_back(liveViewerDialogOpenerProvider.overrideWithValue(LiveViewerDialogOpener(
            [self](ProviderContainer &, QUrl url, QVariantMap properties) -> QCoro::Task<QVariant> {
                const QString name = url.fileName();
                self->dialogs.append(name + u' ' + properties.value(u"message"_s).toString());
                if (self->answerAfter.contains(name))
                    co_await self->clock().sleep(self->answerAfter.value(name));
                // Looked up after the wait, so a test can still set the answer while the dialog is
                // pending. A name without an answer gives an invalid QVariant.
                co_return self->answers.value(name);
            })));
        return overrides;
    }
};

} // namespace melodeck::test
