/*
 * Exercises the bookkeeping of imported songs that still need a chord review, and the workflows
 * that settle an import once its songs are dealt with. The notifier's batches, review song ids,
 * highlighted songs and active review are driven directly through an ImportFixture and read back
 * after the change. The workflow tests also go through a fake service: replies are registered per
 * method and path, the workflow runs, and the recorded requests show what it asked for. Stored
 * preferences are checked as raw text, so a change in the stored format shows up here.
 */
#include "components/app_toast_notifier.h"
#include "features/song_import/application/import_review_workflows.h"
#include "features/song_import/application/imported_songs_notifier.h"
#include "features/song_import/application/song_import_notifier.h"
#include "import_fixture.h"
#include "notifications/application/notifications_notifier.h"

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::test;

namespace {

const QString batchesKey = u"settings:ann%40example.com:account:import_review_batches"_s;
const QString idsKey = u"settings:ann%40example.com:account:review_import_song_ids"_s;

SongResponse song(qint64 id)
{
    return SongResponse::fromJson(songJson(id, u"Song %1"_s.arg(id)));
}

// The song_import_id ties a notification to its import, and is_read decides whether acknowledging
// it sends a mark-read request.
Json notificationJson(qint64 id, qint64 importId, bool isRead = false)
{
    return Json{{"id", id},
                {"notification_type", "SONG_IMPORT_COMPLETED_WITH_REVIEW"},
                {"title", "Import"},
                {"message", "Your import is ready"},
                {"is_read", isRead},
                {"song_import_id", importId},
                {"data", Json::object()},
                {"created_at", "2026-03-01T10:00:00Z"}};
}

// The chord_validation status decides the outcome in the workflow tests: with "valid" the song
// leaves its batch, with "needs_review" it stays pending.
Json reviewedSong(qint64 id, const char *status = "valid")
{
    Json json = songJson(id);
    json["chord_validation"] = Json{{"status", status}, {"issues", Json::array()}};
    return json;
}

} // namespace

// Qt Test calls the private slots as tests, in the order of their declaration, and uses a slot
// ending in _data to supply the rows for the test of the same name. Helpers therefore sit in the
// plain private section, where they are not run as tests. Tests that need the notifier build their
// own ImportFixture, so no state passes from one to the next.
class ImportedSongsTest : public QObject
{
    Q_OBJECT

private slots:
    void aSecondRecordKeepsTheBatchsPendingSongs();
    void showingAReviewTakesOnlyAKnownNotification();
    void showingNothingToReviewChangesNothing();
    void theLastSongOfABatchWithFailuresStaysUnfinished();
    void deletionsResolveBatches();
    void storedBatches_data();
    void storedBatches();
    void losingAnOrganisation();
    void eachAccountHasItsOwn();
    void showingImportedSongsAsksForTheSongsTab();
    void reviewingTheLastSongSettlesTheImport_data();
    void reviewingTheLastSongSettlesTheImport();
    void aSongStillInReviewIsNotMarked_data();
    void aSongStillInReviewIsNotMarked();
    void findingTheImportsNotification();

private:
    ImportedSongsNotifier &songs(ImportFixture &fixture)
    {
        return fixture.container().notifier(importedSongsProvider);
    }
    const ImportedSongsState &state(ImportFixture &fixture) { return songs(fixture).state(); }
    // Gives an empty text when there is no toast, which lets the "quiet" row compare against an
    // empty QString without a separate check.
    QString toastOf(ImportFixture &fixture)
    {
        const auto &toast = fixture.container().read(appToastProvider).toast;
        return toast ? toast->message : QString();
    }
};

void ImportedSongsTest::aSecondRecordKeepsTheBatchsPendingSongs()
{
    ImportFixture fixture;
    songs(fixture).trackImportIssue(4, u"a.txt"_s, {1, 2}, 0);
    // Song 2 is still pending, so the batch is not finished and there is no notification id to
    // hand back.
    QCOMPARE(songs(fixture).markSongReviewed(1, 4), std::nullopt);
    // The second record names songs 1, 2 and 3, yet the pending set stays at 2: the reviewed song
    // 1 does not come back and song 3 is not added. The name and the failure count do take the new
    // values.
    songs(fixture).trackImportIssue(4, u"b.txt"_s, {1, 2, 3}, 1);
    const ImportReviewBatch *batch = state(fixture).reviewBatches.find(4);
    QCOMPARE(batch->pendingSongIds().values(), QList<qint64>({2}));
    QCOMPARE(batch->importName(), u"b.txt"_s);
    QCOMPARE(batch->failedItemsCount(), 1);
    QCOMPARE(state(fixture).reviewSongIds.values(), QList<qint64>({2}));
    // Stored under the account's keys, as decimal texts and a JSON array.
    QCOMPARE(fixture.registry.preferences->getStringList(idsKey), QStringList({u"2"_s}));
    // Compared as exact text, so the order of the fields matters as well as their values. A
    // notification_id of 0 stands for a batch whose notification is not known.
    QCOMPARE(
        *fixture.registry.preferences->getString(batchesKey),
        uR"([{"import_id":4,"notification_id":0,"import_name":"b.txt","pending_song_ids":[2],"failed_items_count":1}])"_s);

    // Showing the review follows the same rule as recording it: songs 2 and 3 are passed as
    // needing review, but the batch keeps just 2.
    songs(fixture).showImportReview(4, u"c"_s, 1, 0, std::nullopt, {song(2), song(3)},
                                    {song(2), song(3)});
    QCOMPARE(state(fixture).reviewBatches.find(4)->pendingSongIds().values(), QList<qint64>({2}));
}

void ImportedSongsTest::showingAReviewTakesOnlyAKnownNotification()
{
    ImportFixture fixture;
    // After the name come the failed item count, the notification id and the organisation, then
    // the songs to show and the songs that need review. Both shown songs are highlighted, while
    // song 2 alone becomes pending.
    songs(fixture).showImportReview(5, u"Photos"_s, 0, 17, 3, {song(1), song(2)}, {song(2)});
    const ImportedSongsState &shown = state(fixture);
    QCOMPARE(shown.reviewBatches.find(5)->notificationId(), 17);
    QCOMPARE(shown.reviewBatches.find(5)->pendingSongIds().values(), QList<qint64>({2}));
    QCOMPARE(shown.highlightedSongIds.values(), QList<qint64>({1, 2}));
    QCOMPARE(shown.activeReviewImportId, 5);
    QCOMPARE(shown.activeReviewImportName, u"Photos"_s);
    QCOMPARE(shown.activeReviewSongs.size(), 2);
    QCOMPARE(shown.organizationId, 3);

    // A notification id of 0 does not overwrite the known 17, whereas the real id 21 below does.
    // The organisation behaves differently: passing none clears the 3 set before.
    songs(fixture).showImportReview(5, u"Photos"_s, 0, 0, std::nullopt, {song(2)}, {song(2)});
    QCOMPARE(state(fixture).reviewBatches.find(5)->notificationId(), 17);
    QVERIFY(!state(fixture).organizationId);
    songs(fixture).showImportReview(5, u"Photos"_s, 0, 21, std::nullopt, {song(2)}, {song(2)});
    QCOMPARE(state(fixture).reviewBatches.find(5)->notificationId(), 21);

    songs(fixture).dismissImportIssue(5);
    QVERIFY(!state(fixture).hasActiveReview());
    QVERIFY(!state(fixture).reviewBatches.find(5));
    QVERIFY(state(fixture).reviewSongIds.isEmpty());
}

void ImportedSongsTest::showingNothingToReviewChangesNothing()
{
    ImportFixture fixture;
    // The last list is empty, so nothing is highlighted and no batch is created, although two
    // songs, a notification and an organisation are given.
    songs(fixture).showImportReview(5, u"Photos"_s, 0, 17, 3, {song(1), song(2)}, {});
    QVERIFY(state(fixture).highlightedSongIds.isEmpty());
    QVERIFY(!state(fixture).hasActiveReview());
    QVERIFY(state(fixture).reviewBatches.isEmpty());
}

void ImportedSongsTest::theLastSongOfABatchWithFailuresStaysUnfinished()
{
    ImportFixture fixture;
    songs(fixture).showImportReview(6, u"a.zip"_s, 2, 30, std::nullopt, {song(8)}, {song(8)});
    // The batch has 2 failed items, so reviewing its last song leaves it in place with an empty
    // pending set and returns nothing instead of notification 30. The active review closes all the
    // same.
    QCOMPARE(songs(fixture).markSongReviewed(8), std::nullopt);
    const ImportReviewBatch *batch = state(fixture).reviewBatches.find(6);
    QVERIFY(batch);
    QVERIFY(batch->pendingSongIds().isEmpty());
    QVERIFY(!state(fixture).hasActiveReview());
    // A song that is not pending, or no import at all, changes nothing.
    QCOMPARE(songs(fixture).markSongReviewed(8, 6), std::nullopt);
    QCOMPARE(songs(fixture).markSongReviewed(9), std::nullopt);

    songs(fixture).showImportReview(7, u"b"_s, 0, 31, std::nullopt, {song(9)}, {song(9)});
    // With no failed items, the last song finishes the batch and the call returns its notification
    // id, which tells the caller what to acknowledge.
    QCOMPARE(songs(fixture).markSongReviewed(9), 31);
}

void ImportedSongsTest::deletionsResolveBatches()
{
    ImportFixture fixture;
    songs(fixture).trackImportIssue(1, u"three"_s, {11, 12, 13}, 0);
    songs(fixture).trackImportIssue(2, u"one"_s, {21}, 0);
    songs(fixture).trackImportIssue(3, u"failed"_s, {31}, 1);
    songs(fixture).showImportedSongs({11, 21}, std::nullopt, {});
    // Deleting song 12 shrinks batch 1 from three pending songs to two. The returned list holds
    // the batches that were dropped, so it is empty here.
    QVERIFY(songs(fixture).reconcileDeletedSongs({12}).isEmpty());
    QCOMPARE(state(fixture).reviewBatches.find(1)->pendingSongIds().values(),
             QList<qint64>({11, 13}));

    songs(fixture).showImportReview(2, u"one"_s, 0, 0, std::nullopt, {song(21)}, {song(21)});
    // Song 21 was the last one in batch 2, which has no failures, so that batch is dropped and
    // returned, and its active review closes. Song 31 was the last one in batch 3, but its one
    // failed item keeps the batch alive with nothing pending. Song 11 is still highlighted from
    // the earlier call, which shows that opening the review of batch 2 added to the highlights
    // rather than replacing them.
    const QList<ImportReviewBatch> dropped = songs(fixture).reconcileDeletedSongs({21, 31});
    QCOMPARE(dropped.size(), 1);
    QCOMPARE(dropped.at(0).importId(), 2);
    QVERIFY(!state(fixture).reviewBatches.find(2));
    QVERIFY(state(fixture).reviewBatches.find(3)->pendingSongIds().isEmpty());
    QVERIFY(!state(fixture).hasActiveReview());
    QCOMPARE(state(fixture).highlightedSongIds.values(), QList<qint64>({11}));
    QCOMPARE(state(fixture).reviewSongIds.values(), QList<qint64>({11, 13}));
    QVERIFY(songs(fixture).reconcileDeletedSongs({}).isEmpty());
    QVERIFY(songs(fixture).reconcileDeletedSongs({99}).isEmpty());
}

void ImportedSongsTest::storedBatches_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QList<qint64>>("imports");
    // The pending list mixes in a fraction and a text on purpose: it must read back as 7 and 9,
    // with no second 7 and no 8. The failure count is left out and must read as 0.
    const QString valid =
        uR"({"import_id":4,"notification_id":2,"import_name":"a","pending_song_ids":[7,7.9,"8",9]})"_s;
    // The bare 3 is skipped without spoiling the valid object next to it.
    QTest::newRow("a number and one valid object") << u"[3, %1]"_s.arg(valid) << QList<qint64>{4};
    QTest::newRow("an object without its notification")
        << uR"([{"import_id":4,"import_name":"a","pending_song_ids":[]}])"_s << QList<qint64>{};
    QTest::newRow("not JSON") << u"[{"_s << QList<qint64>{};
    QTest::newRow("not an array") << valid << QList<qint64>{};
    // Import 4 appears twice. The result keeps its first position, giving the order 4, 5, but
    // takes the content of the later entry, so its name is "c".
    QTest::newRow("a later batch of the same import")
        << uR"([{"import_id":4,"notification_id":1,"import_name":"a","pending_song_ids":[]},
                {"import_id":5,"notification_id":1,"import_name":"b","pending_song_ids":[]},
                {"import_id":4,"notification_id":1,"import_name":"c","pending_song_ids":[]}])"_s
        << QList<qint64>{4, 5};
}

void ImportedSongsTest::storedBatches()
{
    QFETCH(QString, stored);
    QFETCH(QList<qint64>, imports);
    const ImportReviewBatches batches = readReviewBatches(stored);
    QList<qint64> ids;
    for (const ImportReviewBatch &batch : batches.values())
        ids.append(batch.importId());
    QCOMPARE(ids, imports);
    // These checks look up import 4, so they run just for the rows where it is expected; in the
    // other rows there is no batch to find.
    if (imports == QList<qint64>{4}) {
        QCOMPARE(batches.find(4)->pendingSongIds().values(), QList<qint64>({7, 9}));
        QCOMPARE(batches.find(4)->failedItemsCount(), 0);
    }
    if (imports.size() == 2)
        QCOMPARE(batches.find(4)->importName(), u"c"_s);
}

void ImportedSongsTest::losingAnOrganisation()
{
    ImportFixture fixture;
    songs(fixture).trackImportIssue(1, u"a"_s, {11, 12}, 0);
    songs(fixture).showImportedSongs({11, 12, 13}, 5, {11, 12});

    // Organisation 6 is not the one on show, so just the listed song 12 loses its highlight and
    // its review mark, and organisation 5 stays.
    songs(fixture).removeOrganizationAccess(6, {12});
    QCOMPARE(state(fixture).highlightedSongIds.values(), QList<qint64>({11, 13}));
    QCOMPARE(state(fixture).reviewSongIds.values(), QList<qint64>({11}));
    QCOMPARE(state(fixture).organizationId, 5);

    // Losing the organisation on show clears all highlights, including song 13, which is not in
    // the list passed, and resets the organisation.
    songs(fixture).removeOrganizationAccess(5, {11});
    QVERIFY(state(fixture).highlightedSongIds.isEmpty());
    QVERIFY(!state(fixture).organizationId);
    QVERIFY(state(fixture).reviewSongIds.isEmpty());
    // The batches keep their pending songs.
    QCOMPARE(state(fixture).reviewBatches.find(1)->pendingSongIds().values(),
             QList<qint64>({11, 12}));
}

void ImportedSongsTest::eachAccountHasItsOwn()
{
    ImportFixture fixture;
    // Written before the notifier is first used. This key carries no account, and the check below
    // expects it to be gone afterwards.
    fixture.registry.preferences->setString(u"import_review_batches"_s, u"[]"_s);
    fixture.registry.preferences->setStringList(
        u"settings:bob%40example.com:account:review_import_song_ids"_s, {u"70"_s, u"x"_s});
    songs(fixture).trackImportIssue(1, u"ann's"_s, {11}, 0);
    songs(fixture).showImportedSongs({11}, std::nullopt, {});
    QVERIFY(!fixture.registry.preferences->containsKey(u"import_review_batches"_s));
    QCOMPARE(songs(fixture).scopedReviewBatchesKey(), batchesKey);

    // The mixed case address must lead to the lower case key filled in above. Of the stored texts
    // "70" and "x", the one that is not a number is dropped.
    fixture.session().signIn(u"Bob@Example.com"_s);
    // The state follows the account with a delay, hence the wait. Ann's state has one batch, so an
    // empty set shows that the switch has happened.
    QVERIFY(fixture.waitUntil([&] { return state(fixture).reviewBatches.isEmpty(); }));
    QCOMPARE(state(fixture).reviewSongIds.values(), QList<qint64>({70}));
    QVERIFY(state(fixture).highlightedSongIds.isEmpty());
    QCOMPARE(state(fixture).songsTabRequest, 0);

    // Batches and review song ids come back from the preferences. The highlight on song 11 does
    // not, as it lasts no longer than the state it was set in.
    fixture.session().signIn(u"ann@example.com"_s);
    QVERIFY(fixture.waitUntil([&] { return !state(fixture).reviewBatches.isEmpty(); }));
    QCOMPARE(state(fixture).reviewBatches.find(1)->importName(), u"ann's"_s);
    QCOMPARE(state(fixture).reviewSongIds.values(), QList<qint64>({11}));
    QVERIFY(state(fixture).highlightedSongIds.isEmpty());
}

void ImportedSongsTest::showingImportedSongsAsksForTheSongsTab()
{
    ImportFixture fixture;
    // With no songs to show, the request count stays at 0. It is a counter rather than a flag, and
    // the next call, with two songs, raises it to 1.
    songs(fixture).showImportedSongs({}, 3, {});
    QCOMPARE(state(fixture).songsTabRequest, 0);
    songs(fixture).showImportedSongs({4, 5}, 3, {5});
    QCOMPARE(state(fixture).songsTabRequest, 1);
    QCOMPARE(state(fixture).organizationId, 3);
    QCOMPARE(state(fixture).reviewSongIds.values(), QList<qint64>({5}));
    songs(fixture).dismissImportedLabel(4);
    QCOMPARE(state(fixture).highlightedSongIds.values(), QList<qint64>({5}));
}

void ImportedSongsTest::reviewingTheLastSongSettlesTheImport_data()
{
    QTest::addColumn<qint64>("notificationId");
    QTest::addColumn<bool>("loadedInInbox");
    QTest::newRow("its notification from the service") << qint64(12) << false;
    QTest::newRow("its notification in the inbox") << qint64(12) << true;
    QTest::newRow("no notification known") << qint64(0) << false;
}

void ImportedSongsTest::reviewingTheLastSongSettlesTheImport()
{
    QFETCH(qint64, notificationId);
    QFETCH(bool, loadedInInbox);
    ImportFixture fixture;
    fixture.service.on(u"GET"_s, u"/song/31"_s, FakeReply::json(200, envelope(reviewedSong(31))));
    // The inbox reply either holds notification 12 or is empty. This decides whether the workflow
    // finds the notification already loaded or has to fetch it by id.
    fixture.service.on(
        u"GET"_s, u"/notification"_s,
        FakeReply::json(
            200, pageOf(loadedInInbox ? Json::array({notificationJson(12, 4)}) : Json::array(), 1,
                        30, loadedInInbox ? 1 : 0)));
    fixture.service.on(u"GET"_s, u"/notification/12"_s,
                       FakeReply::json(200, envelope(notificationJson(12, 4))));
    fixture.service.on(u"POST"_s, u"/notification/12/mark-read"_s,
                       FakeReply::json(200, envelope(notificationJson(12, 4, true))));
    fixture.service.on(u"GET"_s, u"/notification/unread-count"_s,
                       FakeReply::json(200, envelope(Json{{"count", 0}})));
    // The subscription is held for the whole test, and the first page must have arrived before the
    // workflow starts. Otherwise the "in the inbox" row could run against an empty inbox and the
    // request counts below would not hold.
    auto inbox = fixture.container().subscribe(notificationsProvider, [] {});
    QVERIFY(fixture.waitUntil([&] {
        return fixture.container().read(notificationsProvider).page.lastLoadedPage() == 1;
    }));
    songs(fixture).showImportReview(4, u"a.txt"_s, 0, notificationId, std::nullopt, {song(31)},
                                    {song(31)});
    fixture.container().notifier(songImportProvider);

    QVERIFY(ran(markImportSongReviewed(ImportWorkflowCaller::of(fixture.container()), 31)));
    QVERIFY(!state(fixture).reviewBatches.find(4));
    QVERIFY(!state(fixture).hasActiveReview());
    QCOMPARE(fixture.container().read(songImportProvider).status, SongImportUiStatus::idle);
    // Expected requests by row: from the service, one fetch and one mark-read; in the inbox, no
    // fetch and one mark-read; with no notification known, neither, though the batch is still
    // settled.
    QCOMPARE(fixture.service.count(u"POST"_s, u"/notification/12/mark-read"_s),
             notificationId ? 1 : 0);
    QCOMPARE(fixture.service.count(u"GET"_s, u"/notification/12"_s),
             notificationId && !loadedInInbox ? 1 : 0);
}

void ImportedSongsTest::aSongStillInReviewIsNotMarked_data()
{
    QTest::addColumn<bool>("reportPending");
    QTest::addColumn<QString>("toast");
    QTest::newRow("reported") << true << u"The chords of this song still need a review."_s;
    QTest::newRow("quiet") << false << QString();
}

void ImportedSongsTest::aSongStillInReviewIsNotMarked()
{
    QFETCH(bool, reportPending);
    QFETCH(QString, toast);
    ImportFixture fixture;
    fixture.container().notifier(appToastProvider).attachHost();
    fixture.service.on(u"GET"_s, u"/song/31"_s,
                       FakeReply::json(200, envelope(reviewedSong(31, "needs_review"))));
    songs(fixture).showImportReview(4, u"a.txt"_s, 0, 0, std::nullopt, {song(31)}, {song(31)});
    QVERIFY(ran(markImportSongReviewed(ImportWorkflowCaller::of(fixture.container()), 31, 4,
                                       reportPending)));
    QCOMPARE(toastOf(fixture), toast);
    QCOMPARE(state(fixture).reviewBatches.find(4)->pendingSongIds().values(), QList<qint64>({31}));

    // A song that cannot be loaded says why.
    fixture.service.on(u"GET"_s, u"/song/32"_s,
                       FakeReply::json(404, Json{{"code", "SONG_NOT_FOUND"}, {"detail", "gone"}}));
    QVERIFY(ran(markImportSongReviewed(ImportWorkflowCaller::of(fixture.container()), 32, 4)));
    QVERIFY(!toastOf(fixture).isEmpty());
    // In the "reported" row this proves that the load failure replaced the earlier message about
    // the pending review.
    QVERIFY(toastOf(fixture) != toast);

    // A view that went away while the song loaded stops the workflow.
    fixture.service.on(u"GET"_s, u"/song/31"_s, FakeReply::json(200, envelope(reviewedSong(31))));
    auto view = std::make_unique<QObject>();
    auto marking = start(
        markImportSongReviewed(ImportWorkflowCaller::of(fixture.container(), view.get()), 31, 4));
    // Destroys the view after the workflow has started. The wait that follows checks that the
    // workflow still ends, instead of staying suspended for good.
    view.reset();
    QVERIFY(fixture.waitUntil([&] { return marking->finished; }));
    QCOMPARE(state(fixture).reviewBatches.find(4)->pendingSongIds().values(), QList<qint64>({31}));
}

void ImportedSongsTest::findingTheImportsNotification()
{
    ImportFixture fixture;
    // The page size tells the two requests apart: the search for an import's notification asks for
    // 100 entries and finds notification 40, still unread, for import 9. Other requests, such as
    // the inbox's own, get notification 30 for import 8, already read.
    fixture.service.on(u"GET"_s, u"/notification"_s, [](const RecordedRequest &request) {
        if (request.query.queryItemValue(u"page_size"_s) == u"100")
            return FakeReply::json(200, pageOf(Json::array({notificationJson(40, 9)}), 1, 100, 1));
        return FakeReply::json(200, pageOf(Json::array({notificationJson(30, 8, true)}), 1, 30, 1));
    });
    fixture.service.on(u"POST"_s, u"/notification/40/mark-read"_s,
                       FakeReply::json(200, envelope(notificationJson(40, 9, true))));
    fixture.service.on(u"GET"_s, u"/notification/unread-count"_s,
                       FakeReply::json(200, envelope(Json{{"count", 0}})));
    auto inbox = fixture.container().subscribe(notificationsProvider, [] {});
    QVERIFY(fixture.waitUntil([&] {
        return fixture.container().read(notificationsProvider).page.lastLoadedPage() == 1;
    }));
    const auto caller = ImportWorkflowCaller::of(fixture.container());
    QCOMPARE(valueOf(settle(resolveImportNotificationId(caller, 8))), 30);
    // Import 8 was found in the loaded inbox, so the inbox's own request is still the only one.
    QCOMPARE(fixture.service.count(u"GET"_s, u"/notification"_s), 1);
    QCOMPARE(valueOf(settle(resolveImportNotificationId(caller, 9))), 40);
    // Index 0 is the inbox's request, so index 1 is the search made for import 9. It asks for the
    // first page of unread notifications.
    const RecordedRequest unread = fixture.service.requests(u"GET"_s, u"/notification"_s).at(1);
    QCOMPARE(unread.query.queryItemValue(u"is_read"_s), u"false"_s);
    QCOMPARE(unread.query.queryItemValue(u"page"_s), u"1"_s);
    // Import 10 is in neither reply, and the result 0 means that no notification was found.
    QCOMPARE(valueOf(settle(resolveImportNotificationId(caller, 10))), 0);

    // Acknowledging marks only an unread notification.
    QVERIFY(ran(acknowledgeImportNotification(caller, 8)));
    QVERIFY(ran(acknowledgeImportNotification(caller, 9)));
    QCOMPARE(fixture.service.count(u"POST"_s, u"/notification/40/mark-read"_s), 1);
    QCOMPARE(fixture.service.count(u"POST"_s, u"/notification/30/mark-read"_s), 0);
    // From here on the notification list fails. Import 11 is not in the inbox, so the lookup meets
    // the error, and acknowledging must still complete.
    fixture.service.on(u"GET"_s, u"/notification"_s, FakeReply::json(500, Json::object()));
    QVERIFY(ran(acknowledgeImportNotification(caller, 11)));
}

// The guiless main creates a QCoreApplication, so the tests run without a display. The moc include
// below is needed because the Q_OBJECT class is declared in a source file rather than a header.
QTEST_GUILESS_MAIN(ImportedSongsTest)
#include "test_imported_songs.moc"
