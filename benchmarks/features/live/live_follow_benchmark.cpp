// A leader's song move and transposition reaching 1, 10 and 50 followers, each a client stack of
// its own (registry, HTTP client, set-list socket, live state holder and a song viewer in the
// performance layout that joined the session, headless) against the stand-in on a free loopback
// port. Each round is timed from the leader's call to the moment every follower's viewer offers
// the new song and key in its countdown; the counters give the median and 95th percentile over
// all followers' times, and the same for the live state holder taking it and for the socket
// frame's arrival (the stand-in's fan-out). After each round every countdown ends and each
// viewer's time from there to showing the song in its key is counted apart.
#include "../../percentile.h"
#include "features/live/application/live_setlist_notifier.h"
#include "features/live/application/setlist_realtime_service.h"
#include "features/live/controls/live_controls_overrides.h"
#include "features/live/controls/live_viewer_session.h"
#include "features/setlists/screens/workflows/setlist_song_workflows.h"
#include "features/viewer/song_preview_notifier.h"
#include "features/viewer/song_preview_screen_state.h"
#include "registry/qml_holder.h"
#include "standin_registry.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::standin::test;

namespace {

constexpr qint64 choir = 1;
constexpr qint64 sundayEvensong = 4; // the choir's set list that Jonas takes part in

// One participant's own client stack; a follower also has its song viewer, made as the
// viewer's screen makes it (an engine that knows the registry), without a window.
struct Participant
{
    std::unique_ptr<melodeck::test::TestRegistry> registry;
    std::unique_ptr<QQmlEngine> engine;
    SongPreviewScreenState *viewer = nullptr; // owned by the engine
    qint64 frameAt = -1;   // when the round's event reached the socket, ns after the call
    qint64 targetAt = -1;  // when the holder took the new song and key
    qint64 offeredAt = -1; // when the viewer's countdown offered them
    qint64 appliedAt = -1; // when its countdown ended
    qint64 shownAt = -1;   // when the viewer showed them

    LiveSetlistNotifier &holder()
    {
        return registry->container->notifier(liveSetlistProvider(sundayEvensong));
    }
    std::shared_ptr<SetlistRealtimeService> realtime()
    {
        return registry->container->read(setlistRealtimeServiceProvider);
    }
    LiveViewerSession *live() const
    {
        return qobject_cast<LiveViewerSession *>(viewer->liveObject());
    }

    // The viewer offers the leader's song and key in a countdown of `kind`.
    bool offers(PendingLiveChangeKind kind, qint64 entry, qint64 steps) const
    {
        const auto &change = live()->follow()->pendingChange();
        return change && change->kind == kind && change->targetSetlistSongId == entry &&
               change->transposeSteps == steps;
    }
    // The viewer shows the entry's song in that key.
    bool shows(qint64 entry, qint64 songId, qint64 steps) const
    {
        const auto song = viewer->shownSong();
        return viewer->currentSetlistSongId() == QVariant(entry) && song && song->id() == songId &&
               viewer->previewNotifier()->state().transposeSteps == steps;
    }
};

// The stand-in, its leader and the followers signed up so far, kept across runs.
class LiveStage
{
public:
    LiveStage()
    {
        QLoggingCategory::setFilterRules(u"melodeck.*=false"_s);
        m_leaderToken = m_service.accessToken(u"mara@melodeck.test"_s);
        m_leader = connect(u"mara@melodeck.test"_s);
        auto starting = m_leader->holder().startSession();
        static_cast<void>(melodeck::test::await(std::move(starting)));
        const LiveSetlistState started = m_leader->holder().current();
        m_setlistSongs = started.setlist()->songs();
        for (const auto &entry : m_setlistSongs) {
            m_entries.append(entry.id());
            m_songOfEntry.insert(entry.id(), entry.songId());
        }
        m_currentEntry = started.session()->currentSetlistSongId().value_or(0);
        m_steps = started.session()->currentTransposeSteps();
    }

    // Signs up followers until there are `count`, each a choir member taking part in the set.
    void ensureFollowers(int count)
    {
        while (int(m_followers.size()) < count) {
            const QString email = u"follower%1@melodeck.test"_s.arg(m_followers.size() + 1);
            const QString token = m_service.accessToken(email);
            const qint64 userId =
                m_service.call("GET", u"/user/me"_s, token).body["content"]["id"].get<qint64>();
            expect(m_service.call("POST", u"/organization/%1/members"_s.arg(choir), m_leaderToken,
                                  Json{{"email", email.toStdString()},
                                       {"can_edit_organization", false},
                                       {"can_edit_songs", false},
                                       {"can_edit_songbooks", false},
                                       {"can_edit_setlists", false},
                                       {"can_invite_members", false},
                                       {"can_copy_out_of_organization", false}}));
            expect(m_service.call("PUT", u"/organization/%1/members/%2"_s.arg(choir).arg(userId),
                                  token, Json{{"status", "ACCEPTED"}}));
            expect(m_service.call("POST", u"/setlist/%1/participants"_s.arg(sundayEvensong), token,
                                  Json::object()));
            auto follower = connect(email, liveControlsProviderOverrides());
            openViewer(*follower);
            m_followers.push_back(std::move(follower));
        }
    }

    // One round: the leader moves (and, with `transposing`, changes the key), timed until
    // the first `count` followers' viewers offer it; then their countdowns end.
    void round(int count, bool transposing)
    {
        const qint64 entry = transposing ? m_currentEntry : nextEntry();
        const qint64 steps = transposing ? (m_steps + 1) % 6 : m_steps;
        const PendingLiveChangeKind kind =
            transposing ? PendingLiveChangeKind::transpose : PendingLiveChangeKind::song;
        std::vector<Participant *> watched;
        for (int i = 0; i < count; ++i) {
            m_followers[i]->frameAt = -1;
            m_followers[i]->targetAt = -1;
            m_followers[i]->offeredAt = -1;
            m_followers[i]->appliedAt = -1;
            m_followers[i]->shownAt = -1;
            watched.push_back(m_followers[i].get());
        }
        // An event loop rather than a polling wait, which would sleep between its looks.
        QEventLoop waiting;
        int reached = 0;
        std::vector<QMetaObject::Connection> connections;
        for (Participant *p : watched) {
            const auto taken = [this, p, entry, steps] {
                const auto session = p->holder().current().session();
                if (p->targetAt >= 0 || !session || session->currentSetlistSongId() != entry ||
                    session->currentTransposeSteps() != steps)
                    return;
                p->targetAt = m_clock.nsecsElapsed();
            };
            connections.push_back(
                QObject::connect(&p->holder(), &NotifierBase::stateChanged, taken));
            const auto offered = [this, p, kind, entry, steps, count, &reached, &waiting] {
                if (p->offeredAt >= 0 || !p->offers(kind, entry, steps))
                    return;
                p->offeredAt = m_clock.nsecsElapsed();
                if (++reached == count)
                    waiting.quit();
            };
            connections.push_back(
                QObject::connect(p->live(), &LiveViewerSession::changed, offered));
        }
        m_clock.start();
        auto moving = m_leader->holder().updateCurrentSong(entry, steps);
        melodeck::test::await(std::move(moving));
        awaitAll(waiting, reached, count, "A follower's viewer never offered the leader's move");

        // The countdowns end (the panel's apply-now runs the same step), one viewer after the
        // other, each timed from its own end.
        reached = 0;
        const qint64 songId = m_songOfEntry.value(entry);
        for (Participant *p : watched) {
            const auto shown = [this, p, entry, songId, steps, count, &reached, &waiting] {
                if (p->shownAt >= 0 || !p->shows(entry, songId, steps))
                    return;
                p->shownAt = m_clock.nsecsElapsed();
                if (++reached == count)
                    waiting.quit();
            };
            connections.push_back(
                QObject::connect(p->viewer, &SongPreviewScreenState::changed, shown));
        }
        m_clock.start();
        for (Participant *p : watched) {
            p->appliedAt = m_clock.nsecsElapsed();
            p->live()->follow()->applyNow();
        }
        awaitAll(waiting, reached, count, "A follower's viewer never showed the leader's move");
        for (const auto &connection : connections)
            QObject::disconnect(connection);
        m_currentEntry = entry;
        m_steps = steps;
        for (const Participant *p : watched) {
            offers.push_back(double(p->offeredAt) / 1e6);
            targets.push_back(double(p->targetAt) / 1e6);
            frames.push_back(double(p->frameAt < 0 ? p->targetAt : p->frameAt) / 1e6);
            shown.push_back(double(p->shownAt - p->appliedAt) / 1e6);
        }
    }

    std::vector<double> offers;
    std::vector<double> targets;
    std::vector<double> frames;
    std::vector<double> shown;

private:
    std::unique_ptr<Participant> connect(const QString &email, std::vector<Override> overrides = {})
    {
        auto p = std::make_unique<Participant>();
        p->registry = signedInRegistry(m_service, email, std::move(overrides));
        // Connected before the holder subscribes, so this runs before the holder handles it.
        Participant *self = p.get();
        QObject::connect(p->realtime().get(), &SetlistRealtimeService::eventReceived, [this, self] {
            if (self->frameAt < 0)
                self->frameAt = m_clock.nsecsElapsed();
        });
        p->realtime()->connectForeground();
        if (!QTest::qWaitFor([&] { return p->realtime()->isConnected(); }, 10000))
            qFatal("The set-list socket did not connect");
        return p;
    }

    // The set list's performance viewer, opened to join the running session as the set list's
    // screen opens it, on the first song; settled once it joined and follows the leader.
    void openViewer(Participant &p)
    {
        p.engine = std::make_unique<QQmlEngine>();
        setContainerForEngine(*p.engine, *p.registry->container);
        p.viewer = new SongPreviewScreenState(p.engine.get());
        QQmlEngine::setContextForObject(p.viewer, p.engine->rootContext());
        const auto selection = SetlistSongPreviewSelection::fromEntries(
            m_setlistSongs, m_setlistSongs.first(), sundayEvensong);
        const QVariantMap properties = selection.viewerProperties(u"performance"_s);
        // The screen's names for the context.
        p.viewer->setProperty("initialSongs", properties.value(u"contextSongs"_s));
        p.viewer->setProperty("songIds", properties.value(u"contextSongIds"_s));
        for (const char *name :
             {"songId", "song", "setlistId", "setlistSongId", "setlistSongIds", "hostMode"})
            p.viewer->setProperty(name, properties.value(QString::fromLatin1(name)));
        p.viewer->setProperty("joinLive", true);
        p.viewer->classBegin();
        p.viewer->componentComplete();
        const qint64 songId = m_songOfEntry.value(m_currentEntry);
        if (!QTest::qWaitFor(
                [&] {
                    return p.live()->isLive() && !p.live()->isBusy() &&
                           p.shows(m_currentEntry, songId, m_steps);
                },
                10000))
            qFatal("A follower's viewer did not join the session");
    }

    void awaitAll(QEventLoop &waiting, const int &reached, int count, const char *failure)
    {
        if (reached < count) {
            QTimer::singleShot(20000, &waiting, &QEventLoop::quit);
            waiting.exec();
        }
        if (reached < count)
            qFatal("%s", failure);
    }

    qint64 nextEntry()
    {
        const qsizetype at = m_entries.indexOf(m_currentEntry);
        return m_entries.at((at + 1) % m_entries.size());
    }

    static void expect(const Answer &answer)
    {
        if (answer.status != 200)
            qFatal("The stand-in refused a set-up step: %s", answer.raw.constData());
    }

    QElapsedTimer m_clock; // started at the leader's call
    StandinClient m_service;
    QString m_leaderToken;
    std::unique_ptr<Participant> m_leader;
    std::vector<std::unique_ptr<Participant>> m_followers;
    QList<SetlistSongResponse> m_setlistSongs;
    QList<qint64> m_entries;
    QHash<qint64, qint64> m_songOfEntry;
    qint64 m_currentEntry = 0;
    qint64 m_steps = 0;
};

LiveStage &stage()
{
    static LiveStage instance;
    return instance;
}

void run(benchmark::State &state, bool transposing)
{
    const int count = int(state.range(0));
    LiveStage &live = stage();
    live.ensureFollowers(count);
    live.offers.clear();
    live.targets.clear();
    live.frames.clear();
    live.shown.clear();
    for (auto _ : state) {
        QElapsedTimer round;
        round.start();
        live.round(count, transposing);
        state.SetIterationTime(double(round.nsecsElapsed()) / 1e9);
        // Untimed: the reloads a round starts (every holder reloads the set list after a
        // transposition) end before the next round.
        QTest::qWait(150);
    }
    state.counters["viewer_median_ms"] = bench::percentile(live.offers, 0.5);
    state.counters["viewer_p95_ms"] = bench::percentile(live.offers, 0.95);
    state.counters["target_median_ms"] = bench::percentile(live.targets, 0.5);
    state.counters["target_p95_ms"] = bench::percentile(live.targets, 0.95);
    state.counters["fanout_median_ms"] = bench::percentile(live.frames, 0.5);
    state.counters["fanout_p95_ms"] = bench::percentile(live.frames, 0.95);
    state.counters["shown_median_ms"] = bench::percentile(live.shown, 0.5);
    state.counters["shown_p95_ms"] = bench::percentile(live.shown, 0.95);
}

void BM_LeaderMove(benchmark::State &state)
{
    run(state, false);
}
void BM_LeaderTranspose(benchmark::State &state)
{
    run(state, true);
}

// Each size in turn, moves then transpositions, so that only the size's followers are connected.
BENCHMARK(BM_LeaderMove)->Arg(1)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LeaderTranspose)
    ->Arg(1)
    ->Iterations(20)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LeaderMove)->Arg(10)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LeaderTranspose)
    ->Arg(10)
    ->Iterations(20)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LeaderMove)->Arg(50)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LeaderTranspose)
    ->Arg(50)
    ->Iterations(20)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // The viewers need no window.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
