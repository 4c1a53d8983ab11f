/*
 * Calls the library's target, grouping and text functions directly with hand-built responses, so
 * no container, request or timer is involved. The responses go through fromJson, as server data
 * would, and the current day is passed in as a fixed date to keep the results the same on any day.
 * In the calls an empty optional means personal, while a list that is itself an empty optional
 * means not loaded yet; the two must not be mixed up.
 */
#include "library_fixture.h"

#include "features/library/bulk_song_delete.h"
#include "features/library/collection_targets.h"
#include "features/library/move_songs_dialog_state.h"
#include "features/library/song_actions_helper.h"

#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;

namespace {

// Only the id and name vary. Whether songs may be added or moved depends on the organisation being
// in the list a test passes, not on the owner or type filled in here.
OrganizationResponse organization(qint64 id, const char *name)
{
    return OrganizationResponse::fromJson(Json{{"id", id},
                                               {"name", name},
                                               {"owner_id", 7},
                                               {"organization_type", "BAND"},
                                               {"created_at", "2024-01-01T00:00:00Z"},
                                               {"updated_at", "2024-01-01T00:00:00Z"}});
}

SongbookResponse songbook(qint64 id, std::optional<qint64> organizationId)
{
    return SongbookResponse::fromJson(songbookJson(id, u"Book %1"_s.arg(id), organizationId));
}

// Both optional values are left out of the JSON when absent instead of being written as null.
SetlistResponse setlist(std::optional<QString> performanceDate,
                        std::optional<qint64> organizationId = std::nullopt)
{
    Json json{{"id", 1},
              {"title", "Sunday"},
              {"user_id", 7},
              {"created_at", "2026-01-01T10:00:00Z"},
              {"updated_at", "2026-01-01T10:00:00Z"}};
    if (performanceDate)
        json["performance_date"] = performanceDate->toStdString();
    if (organizationId)
        json["organization_id"] = *organizationId;
    return SetlistResponse::fromJson(json);
}

// Reduces the groups to their keys, so one comparison checks both the grouping and its order.
QList<std::optional<qint64>> groupKeys(const QList<BulkSongDeleteGroup> &groups)
{
    QList<std::optional<qint64>> keys;
    for (const BulkSongDeleteGroup &group : groups)
        keys.append(group.organizationId);
    return keys;
}

} // namespace

// Which collections can take songs, the delete groups and the delete texts; no UI.
class TestLibraryTargets : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void songbookTargets_data()
    {
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QList<qint64>>("editable");
        QTest::addColumn<qint64>("songbookOrganization"); // -1: a personal songbook
        QTest::addColumn<qint64>("songsOrganization");    // -1: personal songs
        QTest::addColumn<bool>("target");
        // A list that has not loaded offers no target, even where the same songbook would do once
        // loaded.
        QTest::newRow("not loaded, personal")
            << false << QList<qint64>{} << qint64(-1) << qint64(-1) << false;
        QTest::newRow("personal into personal")
            << true << QList<qint64>{} << qint64(-1) << qint64(-1) << true;
        QTest::newRow("personal never into an organisation")
            << true << QList<qint64>{7} << qint64(7) << qint64(-1) << false;
        QTest::newRow("organisation without edit right")
            << true << QList<qint64>{} << qint64(7) << qint64(7) << false;
        QTest::newRow("organisation with edit right")
            << true << QList<qint64>{7} << qint64(7) << qint64(7) << true;
        // Both organisations are editable, yet the answer is no: the songbook must belong to the
        // same organisation as the songs, so the edit right alone is not enough.
        QTest::newRow("other organisation")
            << true << QList<qint64>{7, 8} << qint64(8) << qint64(7) << false;
        QTest::newRow("organisation never into personal")
            << true << QList<qint64>{7} << qint64(-1) << qint64(7) << false;
    }
    void songbookTargets()
    {
        QFETCH(bool, loaded);
        QFETCH(QList<qint64>, editable);
        QFETCH(qint64, songbookOrganization);
        QFETCH(qint64, songsOrganization);
        QFETCH(bool, target);
        QList<OrganizationResponse> organizations;
        for (qint64 id : editable)
            organizations.append(organization(id, "Org"));
        // Turns the -1 of the table into the empty optional the functions expect for personal.
        const auto of = [](qint64 id) { return id < 0 ? std::nullopt : std::optional<qint64>(id); };
        const std::optional<QList<SongbookResponse>> songbooks =
            loaded ? std::optional(QList<SongbookResponse>{songbook(1, of(songbookOrganization))})
                   : std::nullopt;
        QCOMPARE(hasAvailableSongbookTarget(organizations, songbooks, of(songsOrganization)),
                 target);
    }

    // Only the calendar day counts, not the hour: 00:05 on the day itself still qualifies, while
    // 23:30 on the evening before does not. A set list without a date is never a target.
    void setlistTargets_data()
    {
        QTest::addColumn<QString>("performanceDate"); // empty: none
        QTest::addColumn<bool>("target");
        QTest::newRow("yesterday") << u"2026-03-09T23:30:00"_s << false;
        QTest::newRow("today, early") << u"2026-03-10T00:05:00"_s << true;
        QTest::newRow("today, late") << u"2026-03-10T23:55:00"_s << true;
        QTest::newRow("tomorrow") << u"2026-03-11T09:00:00"_s << true;
        QTest::newRow("no date") << QString() << false;
    }
    void setlistTargets()
    {
        QFETCH(QString, performanceDate);
        QFETCH(bool, target);
        const QDate today(2026, 3, 10);
        const SetlistResponse set =
            setlist(performanceDate.isEmpty() ? std::nullopt : std::optional(performanceDate));
        QCOMPARE(isUpcomingOrTodaySetlist(set, today), target);
        // The organisations are passed as not loaded, which must not matter for a personal set
        // list: its date alone decides.
        QCOMPARE(hasAvailableSetlistTarget(std::nullopt, QList<SetlistResponse>{set}, std::nullopt,
                                           today),
                 target);
        // An organisation's set list needs the right to edit set lists there.
        const SetlistResponse shared = setlist(u"2026-03-12T09:00:00"_s, 7);
        QVERIFY(!hasAvailableSetlistTarget(QList<OrganizationResponse>{},
                                           QList<SetlistResponse>{shared}, 7, today));
        QVERIFY(hasAvailableSetlistTarget(QList<OrganizationResponse>{organization(7, "Org")},
                                          QList<SetlistResponse>{shared}, 7, today));
        QVERIFY(!hasAvailableSetlistTarget(std::nullopt, std::nullopt, std::nullopt, today));
    }

    // The first label is used as given; later ones are built from the song count, and the flag
    // chooses between removing and deleting. The checked delays rise from 6 seconds at index 1 to
    // 32 seconds at index 4, the last of five.
    void deleteAndRemoveTexts()
    {
        const auto removal = buildSongLoadingMessages(3, u"Removing…"_s, true);
        const auto deletion = buildSongLoadingMessages(3, u"Deleting…"_s, false);
        QCOMPARE(removal.size(), 5);
        QCOMPARE(removal[0].loadingLabel, u"Removing…"_s);
        QCOMPARE(removal[1].delay, Milliseconds(6000));
        QCOMPARE(removal[1].loadingLabel, u"Still removing 3 songs…"_s);
        QCOMPARE(deletion[1].loadingLabel, u"Still deleting 3 songs…"_s);
        QCOMPARE(deletion[4].delay, Milliseconds(32000));
    }

    // Personal first, then by name whatever the case; a song the selection holds no library
    // for goes into a locked group; an organisation the list lacks is locked too.
    void deleteGroups()
    {
        // Song 2 has an entry with no organisation and is personal; song 5 has no entry at all.
        // The two cases must stay apart, since the first can be deleted and the second cannot.
        const QHash<qint64, std::optional<qint64>> libraries{
            {1, 20}, {2, std::nullopt}, {3, 10}, {4, 20}, {6, 30}};
        const QList<BulkSongDeleteGroup> groups = buildBulkSongDeleteGroups(
            {{10, true}, {20, false}}, libraries,
            {organization(10, "zebra band"), organization(20, "Alpha Choir")}, {1, 2, 3, 4, 5, 6});
        // Group -2 collects the songs of unknown library, here song 5. Alpha Choir (20) comes
        // before zebra band (10), so the order follows the names and not the ids. Organisation 30
        // has neither a permission entry nor a name in the list and is therefore locked.
        QCOMPARE(groupKeys(groups), (QList<std::optional<qint64>>{
                                        std::nullopt, 20, std::optional<qint64>(-2), 30, 10}));
        QCOMPARE(groups[0].label, u"Personal"_s);
        QVERIFY(groups[0].canDelete);
        QCOMPARE(groups[1].songIds, (QList<qint64>{1, 4}));
        QVERIFY(!groups[1].canDelete);
        QCOMPARE(groups[2].label, u"Organization"_s);
        QCOMPARE(groups[2].songIds, QList<qint64>{5});
        QVERIFY(!groups[2].canDelete);
        QVERIFY(!groups[3].canDelete);
        QVERIFY(groups[4].canDelete);
    }

    // The last argument is the songbook to leave out: of the personal songbooks 1 and 3, only 1
    // remains when 3 is excluded. Songbook 4 does belong to organisation 8, but that one is not
    // among the editable organisations, so the last call finds nothing.
    void moveCandidates()
    {
        const QList<SongbookResponse> songbooks{songbook(1, std::nullopt), songbook(2, 7),
                                                songbook(3, std::nullopt), songbook(4, 8)};
        const QList<OrganizationResponse> editable{organization(7, "Org")};
        const auto ids = [](const QList<SongbookResponse> &list) {
            QList<qint64> result;
            for (const SongbookResponse &book : list)
                result.append(book.id());
            return result;
        };
        QCOMPARE(ids(moveSongsCandidates(songbooks, editable, std::nullopt, 3)), QList<qint64>{1});
        QCOMPARE(ids(moveSongsCandidates(songbooks, editable, 7, std::nullopt)), QList<qint64>{2});
        QCOMPARE(ids(moveSongsCandidates(songbooks, editable, 8, std::nullopt)), QList<qint64>{});
    }
};

QTEST_MAIN(TestLibraryTargets)
#include "test_library_targets.moc"
