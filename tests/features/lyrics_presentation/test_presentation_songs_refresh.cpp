/*
 * Follows newly resolved songs into a running presentation: syncResolvedSongs applies them at
 * once, or, when its last argument says the set is being projected, holds them until
 * applyPendingUpdates. A manual refresh runs a reload coroutine given by the caller, which reports
 * its songs through syncResolvedSongs in turn. Each test builds its own Fixture for set list 7 and
 * moves registry.clock by hand, so the two-second status can be checked to the millisecond.
 */
#include "features/lyrics_presentation/lyrics_presentation_songs_refresh_notifier.h"
#include "presentation_fixtures.h"

#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

using Status = LyricsPresentationSongsRefreshStatus;

namespace {

// Only B varies, in lyrics or transposition; A and C stay equal, so a detected change can come
// from B alone.
QList<SetlistSongResponse> songs(const QString &secondContent, qint64 transpose = 0)
{
    return {entry(1, 11, u"A"_s, u"a1"_s), entry(2, 12, u"B"_s, secondContent, transpose),
            entry(3, 13, u"C"_s, u"c1"_s)};
}

} // namespace

class PresentationSongsRefreshTest : public QObject
{
    Q_OBJECT

    struct Fixture : PresentationFixture
    {
        Fixture()
        {
            // Six lines per slide split B's ten lines into 1 to 6 and 7 to 10. A takes index 0,
            // which puts the second part at index 2.
            notifier().setMaxLinesPerSlide(6);
            notifier().configure(u"Set"_s, songs(verse(10)));
            notifier().showSlide(2); // B's second slide
        }
        LyricsPresentationSongsRefreshNotifier &refresh()
        {
            return registry.container->notifier(lyricsPresentationSongsRefreshProvider(7));
        }
        // Gives the refresh provider a listener for as long as the fixture lives. Member
        // initializers run before the constructor body, so it is in place before configure().
        Subscription keep =
            registry.container->subscribe(lyricsPresentationSongsRefreshProvider(7), [] {});
    };

private Q_SLOTS:
    void projectingHoldsChangesUntilApplied()
    {
        Fixture f;
        const auto before = f.state().draftSlides();
        f.refresh().syncResolvedSongs({false, u"Set"_s, songs(verse(10, u"new"_s))}, u"Set"_s,
                                      true);
        QCOMPARE(f.refresh().state().status, Status::updatesAvailable);
        QCOMPARE(f.state().draftSlides(), before);
        f.refresh().applyPendingUpdates();
        QCOMPARE(f.refresh().state().status, Status::updated);
        QCOMPARE(f.refresh().state().pendingSongsState.has_value(), false);
        QCOMPARE(f.state().draftSlide()->lyrics().startsWith(u"new 7"_s), true);
        QCOMPARE(f.state().liveSlide()->slideIndexInSong(), 1);
        f.registry.clock.advance(2s);
        QCOMPARE(f.refresh().state().status, Status::idle);
    }

    void notProjectingAppliesAtOnce_data()
    {
        QTest::addColumn<QList<SetlistSongResponse>>("resolved");
        QTest::addColumn<bool>("changed");
        QTest::newRow("lyrics") << songs(verse(10, u"new"_s)) << true;
        // The lyrics equal those already shown; a transposition of 2 instead of 0 is enough to
        // count as a change.
        QTest::newRow("transposition alone") << songs(verse(10), 2) << true;
        QTest::newRow("nothing") << songs(verse(10)) << false;
    }

    void notProjectingAppliesAtOnce()
    {
        QFETCH(QList<SetlistSongResponse>, resolved);
        QFETCH(bool, changed);
        Fixture f;
        // Created after the Fixture has configured and stepped, so the state changes of the setup
        // are not counted.
        QSignalSpy changes(&f.notifier(), &LyricsPresentationNotifier::stateChanged);
        f.refresh().syncResolvedSongs({false, u"Set"_s, resolved}, u"Set"_s, false);
        QCOMPARE(changes.size(), changed ? 1 : 0);
        QCOMPARE(f.refresh().state().status, Status::idle);
        // The lyrics x differ from those shown, but with the first field true they are not applied
        // and the signal count stays put.
        f.refresh().syncResolvedSongs({true, u"Set"_s, songs(u"x"_s)}, u"Set"_s, false);
        QCOMPARE(changes.size(), changed ? 1 : 0);
    }

    void aManualRefreshShowsUpdatedForTwoSeconds()
    {
        Fixture f;
        bool reloaded = false;
        // The coroutine uses f and reloaded by reference after its sleep, so these locals have to
        // outlive the task; awaiting it within the slot ensures that.
        const LyricsPresentationSongsRefreshNotifier::Reload reload = [&]() -> QCoro::Task<void> {
            co_await f.registry.clock.sleep(10ms);
            reloaded = true;
            f.refresh().syncResolvedSongs({false, u"Set"_s, songs(verse(3))}, u"Set"_s, false);
        };
        auto task = f.refresh().refresh(true, reload);
        // The task has started and waits in the reload's sleep, so the flag is already set;
        // advancing 10 ms lets it finish.
        QCOMPARE(f.refresh().state().isRefreshing, true);
        f.registry.clock.advance(10ms);
        QCOMPARE(await(std::move(task)), true);
        QVERIFY(reloaded);
        QCOMPARE(f.refresh().state().isRefreshing, false);
        QCOMPARE(f.refresh().state().status, Status::updated);
        // 1999 ms is the last moment of updated; one more completes the two seconds.
        f.registry.clock.advance(1999ms);
        QCOMPARE(f.refresh().state().status, Status::updated);
        f.registry.clock.advance(1ms);
        QCOMPARE(f.refresh().state().status, Status::idle);
    }

    void aManualRefreshThatFindsNothingDropsHeldSongs()
    {
        Fixture f;
        f.refresh().syncResolvedSongs({false, u"Set"_s, songs(u"x"_s)}, u"Set"_s, true);
        const LyricsPresentationSongsRefreshNotifier::Reload reload = [&]() -> QCoro::Task<void> {
            // These songs equal the configured ones, so nothing is left to apply: the held x is
            // dropped and the status goes to idle, not updated.
            f.refresh().syncResolvedSongs({false, u"Set"_s, songs(verse(10))}, u"Set"_s, true);
            co_return;
        };
        QCOMPARE(await(f.refresh().refresh(true, reload)), true);
        QCOMPARE(f.refresh().state().status, Status::idle);
        QCOMPARE(f.refresh().state().pendingSongsState.has_value(), false);
    }

    void aFailedReloadChangesNothing()
    {
        Fixture f;
        const LyricsPresentationSongsRefreshNotifier::Reload reload = []() -> QCoro::Task<void> {
            // The co_return below is what makes this lambda a coroutine, so the exception travels
            // in the task and refresh() can turn it into false.
            throw std::runtime_error("offline");
            co_return;
        };
        QCOMPARE(await(f.refresh().refresh(true, reload)), false);
        QCOMPARE(f.refresh().state().isRefreshing, false);
        QCOMPARE(f.refresh().state().status, Status::idle);
    }
};

QTEST_GUILESS_MAIN(PresentationSongsRefreshTest)
#include "test_presentation_songs_refresh.moc"
