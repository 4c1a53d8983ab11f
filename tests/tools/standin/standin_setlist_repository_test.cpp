// The program's set-list and venue repositories against the stand-in: every request they build
// passes its strict checks and every reply reads as their records.
#include "standin_registry.h"

#include "features/setlists/data/setlist_repository.h"
#include "features/setlists/data/venue_not_saved_error.h"
#include "organizations/data/venue_repository.h"

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::test;
using namespace melodeck::standin;
using namespace melodeck::standin::test;

namespace {

constexpr qint64 campfireNight = 1; // Mara's, with Clementine twice
constexpr qint64 sundayEvensong = 4;
constexpr qint64 choirRehearsal = 6;
constexpr qint64 choirChurch = 1;
constexpr qint64 personalSong = 10;
constexpr qint64 clementine = 5;

// Keeps the order and the repeats of the entries, since both are what the caller compares.
QList<qint64> songIdsOf(const QList<SetlistSongResponse> &entries)
{
    QList<qint64> ids;
    for (const SetlistSongResponse &entry : entries)
        ids.append(entry.songId());
    return ids;
}

} // namespace

class StandinSetlistRepositoryTest : public QObject
{
    Q_OBJECT

private:
    // Declared before the registry, so that it is destroyed after it: the registry's client talks
    // to this service.
    std::unique_ptr<standin::test::StandinClient> m_service;
    std::unique_ptr<TestRegistry> m_registry;

    // Usable between init and cleanup, while m_registry is set.
    std::shared_ptr<SetlistRepository> setlists()
    {
        return m_registry->container->read(setlistRepositoryProvider);
    }
    std::shared_ptr<VenueRepository> venues()
    {
        return m_registry->container->read(venueRepositoryProvider);
    }

private slots:
    // Runs once, before any local time is made. The zone fixes the offset the date checks count
    // on: two hours ahead of UTC in July.
    void initTestCase() { qputenv("TZ", "Europe/Zagreb"); }

    // The service has to come first, because signedInRegistry signs in at it and takes its base
    // URL.
    void init()
    {
        m_service = std::make_unique<standin::test::StandinClient>();
        m_registry = standin::test::signedInRegistry(*m_service, u"mara@melodeck.test"_s);
    }

    // The reverse of init: the client goes before the server it talks to.
    void cleanup()
    {
        m_registry.reset();
        m_service.reset();
    }

    void setlistLifecycle()
    {
        // Mara's three personal sets and the choir's three; the band's set, to which she is only
        // invited, is not counted.
        const auto all = valueOf(settle(setlists()->listSetlists(u"all_accessible"_s)));
        QCOMPARE(all.size(), 6);
        const auto choir = valueOf(settle(setlists()->listSetlists(u"organization"_s, 1)));
        QCOMPARE(choir.size(), 3);

        const QDateTime july15(QDate(2025, 7, 15), QTime(8, 0), Qt::LocalTime);
        const SetlistResponse created =
            valueOf(settle(setlists()->createSetlist(1, {.title = u"Summer Concert"_s,
                                                         .performanceDate = july15,
                                                         .reminderMinutesBefore = 90,
                                                         .setType = SetlistType::studioSession,
                                                         .venueId = choirChurch})));
        QCOMPARE(*created.performanceDate(), july15);
        // Equal QDateTime values only prove the same instant, so the UTC time is checked as well:
        // 08:00 in Zagreb's summer time is 06:00 UTC.
        QCOMPARE(created.performanceDate()->toUTC().time(), QTime(6, 0));
        QCOMPARE(created.setType(), SetlistType::studioSession);
        QCOMPARE(created.venueId(), choirChurch);

        // Cleared fields are sent as null and come back absent.
        const SetlistResponse updated = valueOf(settle(setlists()->updateSetlist(
            created.id(), {.title = u"Summer Concert"_s, .setType = SetlistType::rehearsal})));
        QVERIFY(!updated.performanceDate() && !updated.reminderMinutesBefore() &&
                !updated.venueId());

        // No user is named: the one who joins is the signed-in Mara, whose id is 1.
        const ParticipantResponse joined = valueOf(settle(setlists()->joinSetlist(choirRehearsal)));
        QCOMPARE(joined.userId(), 1);
        const ParticipantResponse added =
            valueOf(settle(setlists()->addParticipant(created.id(), 2)));
        QCOMPARE(added.displayName(), u"Jonas Berg"_s);
        QVERIFY(settle(setlists()->removeParticipant(created.id(), 2)).value);

        QVERIFY(settle(setlists()->deleteSetlist(created.id())).value);
        QVERIFY(settle(setlists()->getSetlist(created.id())).error);
    }

    void songsOfASet()
    {
        const SetlistDetailResponse before = valueOf(settle(setlists()->getSetlist(campfireNight)));
        QCOMPARE(before.songs().size(), 4);
        const QList<qint64> ids{clementine, personalSong, clementine};
        const auto added = valueOf(settle(
            setlists()->addSongsToSetlistPreservingDuplicates(campfireNight, ids, before.songs())));
        // The reply is not in the order asked for: Clementine, own song, Clementine comes back
        // with the two Clementines first. They continue the numbering of the four entries already
        // there, at 4 and 5.
        QCOMPARE(songIdsOf(added), QList<qint64>({clementine, clementine, personalSong}));
        QCOMPARE(added.at(0).orderIndex(), 4);
        QCOMPARE(added.at(1).orderIndex(), 5);

        const SetlistDetailResponse detail = valueOf(settle(setlists()->getSetlist(campfireNight)));
        QCOMPARE(detail.songs().size(), 7);
        // Entry ids are collected, not song ids: Clementine is in the set four times by now, so a
        // song id would not say which entry is meant.
        QList<qint64> reversed;
        for (const SetlistSongResponse &entry : detail.songs())
            reversed.prepend(entry.id());
        QVERIFY(settle(setlists()->reorderSetlistSongs(campfireNight, reversed)).value);
        const SetlistSongResponse transposed =
            valueOf(settle(setlists()->updateSetlistSong(campfireNight, reversed.first(), 5)));
        QCOMPARE(transposed.transposeSteps(), 5);
        const QList<qint64> two = reversed.mid(0, 2);
        QVERIFY(settle(setlists()->removeSongsFromSetlist(campfireNight, two)).value);
        QVERIFY(settle(setlists()->removeSongFromSetlist(campfireNight, reversed.at(2))).value);

        const SetlistDetailResponse after = valueOf(settle(setlists()->getSetlist(campfireNight)));
        QCOMPARE(after.songs().size(), 4);
        // Seven entries less two less one leaves four. Entries 0 to 2 of the reversed order are
        // gone, so its entry 3 leads. Had the reorder not been stored, the set's old first entry,
        // reversed.at(6), would lead instead.
        QCOMPARE(after.songs().first().id(), reversed.at(3));
    }

    // A venue of another organisation is refused before anything is saved.
    void foreignVenueIsRefused()
    {
        // Venue 4 is not one of the choir's, to which this set belongs. The two checks tell a
        // refusal of the whole update from the separate error type for a venue that was not saved.
        const auto outcome = settle(setlists()->updateSetlist(
            sundayEvensong, {.title = u"Sunday Evensong"_s, .venueId = 4}));
        QVERIFY(outcome.errorAs<ApiClientError>());
        QVERIFY(!outcome.errorAs<VenueNotSavedError>());
    }

    void venueLifecycle()
    {
        const VenueResponse created =
            valueOf(settle(venues()->createVenue(std::nullopt, u"Garden"_s, 1)));
        QVERIFY(!created.address());
        // The address comes before the name, and both are given as strings, so swapping them would
        // still compile; the address check below would catch it.
        const VenueResponse updated =
            valueOf(settle(venues()->updateVenue(created.id(), u"2 Park Road"_s, u"Garden"_s)));
        QCOMPARE(updated.address(), u"2 Park Road"_s);
        // Three seeded venues and the new one; after the deletion the three are left.
        QCOMPARE(valueOf(settle(venues()->listVenues(1))).size(), 4);
        QVERIFY(settle(venues()->deleteVenue(created.id())).value);
        QCOMPARE(valueOf(settle(venues()->listVenues(1))).size(), 3);
    }
};

QTEST_GUILESS_MAIN(StandinSetlistRepositoryTest)
#include "standin_setlist_repository_test.moc"
