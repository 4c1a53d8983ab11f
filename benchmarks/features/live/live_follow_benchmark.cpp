// A leader's song move and transposition reaching 1, 10 and 50 followers, each a client stack of
// its own (registry, HTTP client, set-list socket, live state holder) against the stand-in on a
// free loopback port. Each round is timed from the leader's call to the moment every follower's
// live state holds the new song and key; the counters give the median and 95th percentile over
// all followers' times, and the same for the socket frame's arrival (the stand-in's fan-out).
#include "../../percentile.h"
#include "features/live/application/live_setlist_notifier.h"
#include "features/live/application/setlist_realtime_service.h"
#include "standin_registry.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLoggingCategory>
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

// One participant's own client stack.
struct Participant
{
    std::unique_ptr<melodeck::test::TestRegistry> registry;
    qint64 frameAt = -1;  // when the round's event reached the socket, ns after the call
    qint64 targetAt = -1; // when the holder took the new song and key

    LiveSetlistNotifier &holder()
    {
        return registry->container->notifier(liveSetlistProvider(sundayEvensong));
    }
    std::shared_ptr<SetlistRealtimeService> realtime()
    {
        return registry->container->read(setlistRealtimeServiceProvider);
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
        for (const auto &entry : started.setlist()->songs())
            m_entries.append(entry.id());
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
            auto follower = connect(email);
            auto joining = follower->holder().joinAsParticipant();
            static_cast<void>(melodeck::test::await(std::move(joining)));
            m_followers.push_back(std::move(follower));
        }
    }

    // One round: the leader moves (and, with `transposing`, changes the key), timed until
    // the first `count` followers hold it.
    void round(int count, bool transposing)
    {
        const qint64 entry = transposing ? m_currentEntry : nextEntry();
        const qint64 steps = transposing ? (m_steps + 1) % 6 : m_steps;
        std::vector<Participant *> watched;
        for (int i = 0; i < count; ++i) {
            m_followers[i]->frameAt = -1;
            m_followers[i]->targetAt = -1;
            watched.push_back(m_followers[i].get());
        }
        // An event loop rather than a polling wait, which would sleep between its looks.
        QEventLoop waiting;
        int reached = 0;
        std::vector<QMetaObject::Connection> connections;
        for (Participant *p : watched) {
            const auto taken = [this, p, entry, steps, count, &reached, &waiting] {
                const auto session = p->holder().current().session();
                if (p->targetAt >= 0 || !session || session->currentSetlistSongId() != entry ||
                    session->currentTransposeSteps() != steps)
                    return;
                p->targetAt = m_clock.nsecsElapsed();
                if (++reached == count)
                    waiting.quit();
            };
            connections.push_back(
                QObject::connect(&p->holder(), &NotifierBase::stateChanged, taken));
        }
        m_clock.start();
        auto moving = m_leader->holder().updateCurrentSong(entry, steps);
        melodeck::test::await(std::move(moving));
        if (reached < count) {
            QTimer::singleShot(20000, &waiting, &QEventLoop::quit);
            waiting.exec();
        }
        for (const auto &connection : connections)
            QObject::disconnect(connection);
        if (reached < count)
            qFatal("A follower never took the leader's move");
        m_currentEntry = entry;
        m_steps = steps;
        for (const Participant *p : watched) {
            targets.push_back(double(p->targetAt) / 1e6);
            frames.push_back(double(p->frameAt < 0 ? p->targetAt : p->frameAt) / 1e6);
        }
    }

    std::vector<double> targets;
    std::vector<double> frames;

private:
    std::unique_ptr<Participant> connect(const QString &email)
    {
        auto p = std::make_unique<Participant>();
        p->registry = signedInRegistry(m_service, email);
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
    QList<qint64> m_entries;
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
    live.targets.clear();
    live.frames.clear();
    for (auto _ : state) {
        QElapsedTimer round;
        round.start();
        live.round(count, transposing);
        state.SetIterationTime(double(round.nsecsElapsed()) / 1e9);
        // Untimed: the reloads a round starts (every holder reloads the set list after a
        // transposition) end before the next round.
        QTest::qWait(150);
    }
    state.counters["target_median_ms"] = bench::percentile(live.targets, 0.5);
    state.counters["target_p95_ms"] = bench::percentile(live.targets, 0.95);
    state.counters["fanout_median_ms"] = bench::percentile(live.frames, 0.5);
    state.counters["fanout_p95_ms"] = bench::percentile(live.frames, 0.95);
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
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
