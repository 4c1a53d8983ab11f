/*
 * Drives the song import notifier through whole jobs against a scripted fake service and a clock
 * moved by hand. A test builds its own ImportFixture, scripts replies by method and path, starts a
 * create or retry, and then moves the clock a second at a time to bring on further polls. A create
 * sends its POST and then asks for the job's detail once before it ends, so later polls come from
 * the clock. What the tests compare is the notifier's state, the number of requests that went out,
 * and the two neighbours an ending touches: the history, which reloads, and the imported songs,
 * which record issues.
 */
#include "features/song_import/application/imported_songs_notifier.h"
#include "features/song_import/application/song_import_history_notifier.h"
#include "features/song_import/application/song_import_notifier.h"
#include "import_fixture.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace melodeck;
using namespace melodeck::test;

namespace {

const QString createText = u"/song-imports/text"_s;
// The 4 here must agree with the default id of created() and with the id that running() puts in
// its detail, or the polls would ask for a path with no script.
const QString detailOf4 = u"/song-imports/4"_s;

// Answer to an accepted create: the job exists and is pending, so the notifier goes on to ask for
// its detail.
FakeReply created(qint64 id = 4, const std::string &kind = "text_paste")
{
    return FakeReply::json(201, envelope(importJson(id, "pending", kind)));
}

FakeReply detailReply(const Json &detail)
{
    return FakeReply::json(200, envelope(detail));
}

// A job still processing with a single item, so the progress seen in a test depends on that one
// item's stage: 0.45 for uploading_to_ai and 0.74 for parsing_response.
Json running(const std::string &stage)
{
    return detailJson(4, "processing", {itemJson(1, stage)});
}

} // namespace

class SongImportNotifierTest : public QObject
{
    Q_OBJECT

private slots:
    void aSecondCreateDoesNothing();
    void resetDuringSubmission();
    void doneAtTheFirstPoll();
    void progressNeverMovesBack();
    void endingsRecordIssues_data();
    void endingsRecordIssues();
    void pollFailureIsShownUntilTheNextPoll();
    void aJobGoneOrNotTheUsersEndsThePoll_data();
    void aJobGoneOrNotTheUsersEndsThePoll();
    void overlappingPollsHandleTheEndOnce();
    void submissionFailure();
    void retryKeepsTheSummary();
    void signOutStopsThePoll();

private:
    SongImportNotifier &notifier(ImportFixture &fixture)
    {
        return fixture.container().notifier(songImportProvider);
    }
    // The history is what reloads at the end; it has a first page to show.
    void scriptHistory(ImportFixture &fixture)
    {
        fixture.service.on(u"GET"_s, u"/song-imports"_s,
                           FakeReply::json(200, pageOf(Json::array(), 1, 30, 0)));
    }
    // The history watched, once its first page has been asked for.
    Subscription watchHistory(ImportFixture &fixture)
    {
        // Scripted before the subscription, because subscribing is what sends the request for the
        // first page.
        scriptHistory(fixture);
        Subscription history = fixture.container().subscribe(songImportHistoryProvider, [] {});
        // The outcome of the wait is not checked here, since QVERIFY leaves with a bare return and
        // this helper returns a value. The callers compare the count with 1 themselves.
        fixture.waitUntil([&] { return fixture.service.count(u"GET"_s, u"/song-imports"_s) == 1; });
        // Handed to the caller, who holds it for the rest of the test so that the history is still
        // watched when the job ends and the reload is counted.
        return history;
    }
};

// While one import is being submitted or followed, a further create ends at once and sends
// nothing. Both phases are tried, because they are separate statuses of the notifier.
void SongImportNotifierTest::aSecondCreateDoesNothing()
{
    ImportFixture fixture;
    // The POST is held open, which keeps the notifier in submitting for as long as the test needs.
    fixture.service.on(u"POST"_s, createText, FakeReply::noAnswer());
    auto first = start(notifier(fixture).createTextImport(u"[C]La"_s, std::nullopt));
    QVERIFY(fixture.service.waitForRequests(1));
    QCOMPARE(notifier(fixture).state().status, SongImportUiStatus::submitting);
    auto second = start(notifier(fixture).createTextImport(u"[D]Lo"_s, 3));
    // Checked straight after start(), with no waiting: the refused call has nothing to wait for.
    QVERIFY(second->finished);
    // Gives a request sent by mistake the time to reach the service before the count is taken.
    fixture.settle();
    QCOMPARE(fixture.service.count(u"POST"_s, createText), 1);

    // While it is followed, too.
    fixture.service.releaseHeld(created());
    // The first create ends after its first poll is answered, so the detail has to be scripted
    // before the wait for first->finished.
    fixture.service.on(u"GET"_s, detailOf4, detailReply(running("queued")));
    QVERIFY(fixture.waitUntil([&] { return first->finished; }));
    QCOMPARE(notifier(fixture).state().status, SongImportUiStatus::polling);
    auto third = start(notifier(fixture).createTextImport(u"[E]Li"_s, std::nullopt));
    QVERIFY(third->finished);
    QCOMPARE(fixture.service.count(u"POST"_s, createText), 1);
    // The job is still running at this point, so the follow is ended before the fixture goes away.
    notifier(fixture).reset();
}

// A reset while the POST is still out must also discard its answer. The service does create job 4,
// yet the state stays idle, holds no import and sends no poll.
void SongImportNotifierTest::resetDuringSubmission()
{
    ImportFixture fixture;
    fixture.service.on(u"POST"_s, createText, FakeReply::noAnswer());
    // Scripted although no request for it is expected, so that a poll started by mistake would get
    // a normal answer and show up in the count below.
    fixture.service.on(u"GET"_s, detailOf4, detailReply(running("queued")));
    auto creating = start(notifier(fixture).createTextImport(u"[C]La"_s, std::nullopt));
    QVERIFY(fixture.service.waitForRequests(1));
    notifier(fixture).reset();
    fixture.service.releaseHeld(created());
    QVERIFY(fixture.waitUntil([&] { return creating->finished; }));
    // Five seconds leave room for several polls, which come a second apart in the other tests.
    fixture.registry.clock.advance(5s);
    fixture.settle();
    QCOMPARE(notifier(fixture).state().status, SongImportUiStatus::idle);
    QVERIFY(!notifier(fixture).state().import);
    QCOMPARE(fixture.service.count(u"GET"_s, detailOf4), 0);
}

// A job that has already ended at the poll inside the create needs no clock at all: the state is
// final when the call returns, and the history is asked for again.
void SongImportNotifierTest::doneAtTheFirstPoll()
{
    ImportFixture fixture;
    const Subscription history = watchHistory(fixture);
    // The starting point for the last check: one request for the first page, and a second one for
    // the reload.
    QCOMPARE(fixture.service.count(u"GET"_s, u"/song-imports"_s), 1);
    fixture.service.on(u"POST"_s, createText, created());
    Json done = detailJson(4, "completed", {itemJson(1, "done", "completed")});
    // One skipped entry has to reach state.skipped. The job was created as text_paste, and the
    // state is still expected to count as a zip session.
    done["skipped_zip_entries"] = Json::array({Json{{"filename", "a.bin"}}});
    fixture.service.on(u"GET"_s, detailOf4, detailReply(done));
    QVERIFY(ran(notifier(fixture).createTextImport(u"[C]La"_s, std::nullopt)));
    const SongImportState &state = notifier(fixture).state();
    QCOMPARE(state.status, SongImportUiStatus::completed);
    QCOMPARE(state.detail->status(), SongImportStatus::completed);
    QCOMPARE(state.skipped.size(), 1);
    QVERIFY(state.isZipSession());
    QCOMPARE(notifier(fixture).progress(), 1.0);
    // With the end already handled, five more seconds must leave the detail count at 1.
    fixture.registry.clock.advance(5s);
    fixture.settle();
    QCOMPARE(fixture.service.count(u"GET"_s, detailOf4), 1);
    // The history reloads with the new job.
    QVERIFY(fixture.waitUntil(
        [&] { return fixture.service.count(u"GET"_s, u"/song-imports"_s) == 2; }));
}

// A late reply with an earlier stage must not undo what is already shown. The job goes from 0.45,
// through a stale queued reply, to its failure.
void SongImportNotifierTest::progressNeverMovesBack()
{
    ImportFixture fixture;
    scriptHistory(fixture);
    fixture.service.on(u"POST"_s, createText, created());
    Json failed = detailJson(4, "failed", {failedItemJson(1, "IMPORT_AI_REJECTED", "nope")});
    // The replies are used up in the order of the requests: the first goes to the poll inside the
    // create, the held one to the poll after one second, and the failure to the poll after two.
    fixture.service.onSequence(
        u"GET"_s, detailOf4,
        {detailReply(running("uploading_to_ai")), FakeReply::noAnswer(), detailReply(failed)});
    QVERIFY(ran(notifier(fixture).createTextImport(u"[C]La"_s, std::nullopt)));
    QCOMPARE(notifier(fixture).progress(), 0.45);

    fixture.registry.clock.advance(1s);
    // The second poll must have reached the service before releaseHeld(), which otherwise would
    // find no request to answer.
    QVERIFY(fixture.waitUntil([&] { return fixture.service.count(u"GET"_s, detailOf4) == 2; }));
    // The held poll comes back late with older progress.
    fixture.service.releaseHeld(detailReply(running("queued")));
    fixture.settle();
    QCOMPARE(notifier(fixture).state().status, SongImportUiStatus::polling);
    QCOMPARE(notifier(fixture).progress(), 0.45);
    // The older reply is not merged either: the item still shows its former stage, so the detail
    // and the progress stay in step.
    QCOMPARE(notifier(fixture).state().detail->items().at(0).progressStage(),
             SongImportProgressStage::uploadingToAi);

    fixture.registry.clock.advance(1s);
    QVERIFY(fixture.waitUntil(
        [&] { return notifier(fixture).state().status == SongImportUiStatus::failed; }));
    QCOMPARE(notifier(fixture).state().detail->status(), SongImportStatus::failed);
    // The text follows from the code IMPORT_AI_REJECTED. The item's own message, "nope", is not
    // what the user sees.
    QCOMPARE(notifier(fixture).error(), u"This content could not be imported."_s);
    // The failure is kept for the screens, and the poll has stopped.
    QCOMPARE(notifier(fixture).state().import->id(), 4);
    const int polls = fixture.service.count(u"GET"_s, detailOf4);
    fixture.registry.clock.advance(3s);
    fixture.settle();
    QCOMPARE(fixture.service.count(u"GET"_s, detailOf4), polls);
}

// The recorded column says whether the ending should leave a review batch. The name, pending and
// failed columns are read just for rows where it does, so the first row fills them with empty
// values.
void SongImportNotifierTest::endingsRecordIssues_data()
{
    QTest::addColumn<Json>("detail");
    QTest::addColumn<bool>("image");
    QTest::addColumn<bool>("recorded");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<qint64>>("pending");
    QTest::addColumn<qint64>("failed");

    Json clean = detailJson(4, "completed", {itemJson(1, "done", "completed")});
    // Song 31 has neither a low confidence nor notes, so it needs no review, and a job with no
    // failures and no such song leaves no batch.
    clean["items"][0]["results"] = Json::array({resultJson(31)});
    QTest::newRow("nothing to review, nothing failed")
        << clean << false << false << QString() << QList<qint64>() << qint64(0);

    Json failures = detailJson(4, "completed_with_errors",
                               {itemJson(1, "done", "completed"), failedItemJson(2, "X", "a"),
                                failedItemJson(3, "X", "b")});
    failures["failed_items_count"] = 2;
    // The spaces around the file name must be gone from the batch, which is expected to be called
    // hymns.zip.
    failures["source_filename"] = "  hymns.zip ";
    QTest::newRow("two failed items, no song to review")
        << failures << false << true << u"hymns.zip"_s << QList<qint64>() << qint64(2);

    Json photo = detailJson(4, "completed", {itemJson(1, "done", "completed")}, "image_batch");
    Json unsure = resultJson(41);
    unsure["ai_confidence"] = 0.82;
    Json sure = resultJson(42);
    sure["ai_confidence"] = 0.95;
    // Song 41 at 0.82 is below the 0.9 limit for review and song 42 at 0.95 is above it. Song 41
    // is listed twice, yet it is expected once among the pending ids. With no file name, the batch
    // takes the name of the import kind.
    photo["items"][0]["results"] = Json::array({unsure, sure, unsure});
    QTest::newRow("a photo without a file name")
        << photo << true << true << u"imageBatch"_s << QList<qint64>({41}) << qint64(0);
}

// The detail is final at the first poll, so the batch can be read as soon as the create returns.
void SongImportNotifierTest::endingsRecordIssues()
{
    QFETCH(Json, detail);
    QFETCH(bool, image);
    QFETCH(bool, recorded);
    QFETCH(QString, name);
    QFETCH(QList<qint64>, pending);
    QFETCH(qint64, failed);
    ImportFixture fixture;
    scriptHistory(fixture);
    // An image goes to the same path as the history list. The scripts are kept apart by method, so
    // the POST here does not replace the GET from scriptHistory().
    fixture.service.on(u"POST"_s, image ? u"/song-imports"_s : createText,
                       created(4, image ? "image_batch" : "text_paste"));
    fixture.service.on(u"GET"_s, detailOf4, detailReply(detail));
    if (image)
        QVERIFY(ran(notifier(fixture).createImageImport(
            {ImportFile::inMemory("jpeg", u"a.jpg"_s, u"image/jpeg"_s)}, std::nullopt)));
    else
        QVERIFY(ran(notifier(fixture).createTextImport(u"[C]La"_s, std::nullopt)));
    // A job that ended as completed_with_errors is also completed for the screens; the failed
    // items show up in the batch instead.
    QCOMPARE(notifier(fixture).state().status, SongImportUiStatus::completed);
    const ImportedSongsState &songs = fixture.container().read(importedSongsProvider);
    const ImportReviewBatch *batch = songs.reviewBatches.find(4);
    // Comparing with the row first makes a missing batch fail here when one was expected, so the
    // return below is reached just for the row without one.
    QCOMPARE(batch != nullptr, recorded);
    if (!batch)
        return;
    QCOMPARE(batch->importName(), name);
    QCOMPARE(batch->pendingSongIds().values(), pending);
    QCOMPARE(batch->failedItemsCount(), failed);
    QCOMPARE(batch->notificationId(), 0);
    // This is the only batch, so the ids of all songs to review are the same as its own.
    QCOMPARE(songs.reviewSongIds.values(), pending);
}

// A 503 is taken as passing: the error is shown, the status stays polling, and the next good reply
// clears the error and brings the progress up to date.
void SongImportNotifierTest::pollFailureIsShownUntilTheNextPoll()
{
    ImportFixture fixture;
    fixture.service.on(u"POST"_s, createText, created());
    fixture.service.onSequence(
        u"GET"_s, detailOf4,
        {detailReply(running("queued")),
         FakeReply::json(503, Json{{"code", "SERVICE_UNAVAILABLE"}, {"detail", "down"}}),
         detailReply(running("parsing_response"))});
    QVERIFY(ran(notifier(fixture).createTextImport(u"[C]La"_s, std::nullopt)));
    fixture.registry.clock.advance(1s);
    QVERIFY(fixture.waitUntil([&] { return notifier(fixture).state().error.has_value(); }));
    QCOMPARE(notifier(fixture).state().status, SongImportUiStatus::polling);
    QVERIFY(!notifier(fixture).error().isEmpty());
    fixture.registry.clock.advance(1s);
    QVERIFY(fixture.waitUntil([&] { return !notifier(fixture).state().error; }));
    QCOMPARE(notifier(fixture).progress(), 0.74);
    // The last scripted reply still says processing, so the follow has to be ended by hand.
    notifier(fixture).reset();
}

// These two answers are final, unlike the 503 above. The expected text belongs to the status and
// code, not to the "no" that the service sends as detail.
void SongImportNotifierTest::aJobGoneOrNotTheUsersEndsThePoll_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("message");
    QTest::newRow("gone") << 404 << u"IMPORT_NOT_FOUND"_s << u"This import no longer exists."_s;
    QTest::newRow("not the user's")
        << 403 << u"FORBIDDEN"_s << u"You don't have permission to do that."_s;
}

// The first poll succeeds so that the job is truly being followed when the refusal arrives a
// second later.
void SongImportNotifierTest::aJobGoneOrNotTheUsersEndsThePoll()
{
    QFETCH(int, status);
    QFETCH(QString, code);
    QFETCH(QString, message);
    ImportFixture fixture;
    fixture.service.on(u"POST"_s, createText, created());
    fixture.service.onSequence(
        u"GET"_s, detailOf4,
        {detailReply(running("queued")),
         FakeReply::json(status, Json{{"code", code.toStdString()}, {"detail", "no"}})});
    QVERIFY(ran(notifier(fixture).createTextImport(u"[C]La"_s, std::nullopt)));
    fixture.registry.clock.advance(1s);
    QVERIFY(fixture.waitUntil(
        [&] { return notifier(fixture).state().status == SongImportUiStatus::failed; }));
    QCOMPARE(notifier(fixture).error(), message);
    const int polls = fixture.service.count(u"GET"_s, detailOf4);
    // One poll inside the create and one after a second. The five seconds that follow must not add
    // a third.
    QCOMPARE(polls, 2);
    fixture.registry.clock.advance(5s);
    fixture.settle();
    QCOMPARE(fixture.service.count(u"GET"_s, detailOf4), polls);
    QCOMPARE(notifier(fixture).state().status, SongImportUiStatus::failed);
}

// Two polls out at once that both report the end: the first reply's end counts, the late one
// changes nothing and reloads nothing again.
void SongImportNotifierTest::overlappingPollsHandleTheEndOnce()
{
    ImportFixture fixture;
    const Subscription history = watchHistory(fixture);
    QCOMPARE(fixture.service.count(u"GET"_s, u"/song-imports"_s), 1);
    fixture.service.on(u"POST"_s, createText, created());
    Json done = detailJson(4, "completed_with_errors",
                           {itemJson(1, "done", "completed"), failedItemJson(2, "X", "a")});
    done["failed_items_count"] = 1;
    // The queued reply keeps the poll going, the second request stays unanswered, and the third
    // reports the end while the second is still out.
    fixture.service.onSequence(
        u"GET"_s, detailOf4,
        {detailReply(running("queued")), FakeReply::noAnswer(), detailReply(done)});
    QVERIFY(ran(notifier(fixture).createTextImport(u"[C]La"_s, std::nullopt)));
    fixture.registry.clock.advance(1s);
    // Waits until the second request is really held, so that the next tick cannot take its place
    // in the sequence.
    QVERIFY(fixture.waitUntil([&] { return fixture.service.openHeld() == 1; }));
    // The next poll goes out although the one before has no answer yet, which is what makes the
    // two overlap.
    fixture.registry.clock.advance(1s);
    QVERIFY(fixture.waitUntil(
        [&] { return notifier(fixture).state().status == SongImportUiStatus::completed; }));
    QVERIFY(fixture.waitUntil(
        [&] { return fixture.service.count(u"GET"_s, u"/song-imports"_s) == 2; }));
    fixture.settle();

    // The same final detail once more. Handled twice, it would reload the history again and bring
    // the list count to 3.
    fixture.service.releaseHeld(detailReply(done));
    QVERIFY(fixture.waitUntil([&] { return fixture.service.openHeld() == 0; }));
    fixture.settle();
    QCOMPARE(notifier(fixture).state().status, SongImportUiStatus::completed);
    QCOMPARE(fixture.service.count(u"GET"_s, u"/song-imports"_s), 2);
    QCOMPARE(fixture.service.count(u"GET"_s, detailOf4), 3);
}

// The blank text is sent, and it is the service that refuses it with 422. The message shown is the
// one for the code IMPORT_TEXT_EMPTY.
void SongImportNotifierTest::submissionFailure()
{
    ImportFixture fixture;
    fixture.service.on(u"POST"_s, createText,
                       FakeReply::json(422, Json{{"code", "IMPORT_TEXT_EMPTY"}, {"detail", "x"}}));
    QVERIFY(ran(notifier(fixture).createTextImport(u" "_s, std::nullopt)));
    QCOMPARE(notifier(fixture).state().status, SongImportUiStatus::failed);
    QCOMPARE(notifier(fixture).error(), u"Paste some text to import."_s);
    QVERIFY(!notifier(fixture).state().import);
    // Nothing is held, so there is nothing to retry.
    QVERIFY(ran(notifier(fixture).retry()));
    // The total over all paths is 1, the refused POST, so the retry sent nothing at all.
    QCOMPARE(fixture.service.requests().size(), 1);
    QCOMPARE(notifier(fixture).state().status, SongImportUiStatus::failed);
}

// During a retry the screens still know which import it is about, while the old detail and error
// are cleared. A failed job is set up first, since a retry needs an import to act on.
void SongImportNotifierTest::retryKeepsTheSummary()
{
    ImportFixture fixture;
    scriptHistory(fixture);
    fixture.service.on(u"POST"_s, createText, created());
    fixture.service.on(u"GET"_s, detailOf4,
                       detailReply(detailJson(4, "failed", {failedItemJson(1, "X", "bad")})));
    QVERIFY(ran(notifier(fixture).createTextImport(u"[C]La"_s, std::nullopt)));
    QCOMPARE(notifier(fixture).state().status, SongImportUiStatus::failed);

    // Held open so that the state in the middle of the retry can be looked at.
    fixture.service.on(u"POST"_s, u"/song-imports/4/retry"_s, FakeReply::noAnswer());
    auto retrying = start(notifier(fixture).retry());
    QVERIFY(fixture.waitUntil(
        [&] { return fixture.service.count(u"POST"_s, u"/song-imports/4/retry"_s) == 1; }));
    const SongImportState &state = notifier(fixture).state();
    QCOMPARE(state.status, SongImportUiStatus::submitting);
    QCOMPARE(state.import->id(), 4);
    QVERIFY(!state.detail);
    QVERIFY(!state.error);

    // Replaces the failed detail before the retry is answered. With the old script, the poll after
    // the retry would report the failure again and the status would not be polling.
    fixture.service.on(u"GET"_s, detailOf4, detailReply(running("queued")));
    fixture.service.releaseHeld(FakeReply::json(200, envelope(importJson(4, "pending"))));
    QVERIFY(fixture.waitUntil([&] { return retrying->finished; }));
    QCOMPARE(notifier(fixture).state().status, SongImportUiStatus::polling);
    notifier(fixture).reset();
}

// Signing out must stop the timer, clear the state and empty the history, so that nothing of one
// account is left for the next. The history has one job at first, which makes its emptying
// visible.
void SongImportNotifierTest::signOutStopsThePoll()
{
    ImportFixture fixture;
    fixture.service.on(
        u"GET"_s, u"/song-imports"_s,
        FakeReply::json(200, pageOf(Json::array({importJson(3, "completed")}), 1, 30, 1)));
    fixture.service.on(u"POST"_s, createText, created());
    fixture.service.on(u"GET"_s, detailOf4, detailReply(running("queued")));
    auto history = fixture.container().subscribe(songImportHistoryProvider, [] {});
    auto imports = fixture.container().subscribe(songImportProvider, [] {});
    QVERIFY(ran(notifier(fixture).createTextImport(u"[C]La"_s, std::nullopt)));
    fixture.registry.clock.advance(2s);
    // One poll inside the create and one for each of the two seconds make 3, which proves that the
    // timer runs before the sign-out.
    QVERIFY(fixture.waitUntil([&] { return fixture.service.count(u"GET"_s, detailOf4) == 3; }));
    QVERIFY(fixture.waitUntil(
        [&] { return fixture.container().read(songImportHistoryProvider).items().size() == 1; }));

    fixture.session().signOut();
    fixture.settle();
    // Counted after settle(), so that a request already under way at the sign-out is not taken for
    // a later one.
    const int requests = fixture.service.requests().size();
    fixture.registry.clock.advance(5s);
    fixture.settle();
    QCOMPARE(fixture.service.requests().size(), requests);
    QCOMPARE(fixture.container().read(songImportProvider).status, SongImportUiStatus::idle);
    QVERIFY(fixture.waitUntil(
        [&] { return fixture.container().read(songImportHistoryProvider).totalItems() == 0; }));

    // The next account sees neither the import nor the history.
    fixture.service.on(u"GET"_s, u"/song-imports"_s,
                       FakeReply::json(200, pageOf(Json::array(), 1, 30, 0)));
    fixture.session().signIn(u"bob@example.com"_s);
    // One list request from before the sign-out and one for the new account make 2.
    QVERIFY(fixture.waitUntil(
        [&] { return fixture.service.count(u"GET"_s, u"/song-imports"_s) == 2; }));
    fixture.settle();
    QCOMPARE(fixture.container().read(songImportProvider).status, SongImportUiStatus::idle);
    QVERIFY(fixture.container().read(songImportHistoryProvider).items().isEmpty());
    QCOMPARE(fixture.container().read(songImportHistoryProvider).totalItems(), 0);
}

// Runs the tests with an event loop but no GUI. The moc output is included below because the
// Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(SongImportNotifierTest)
#include "test_song_import_notifier.moc"
