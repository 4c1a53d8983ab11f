/*
 * Checks how a change to one song spreads through loaded song lists, songbook lists, the song
 * cache, the event providers, setlists and imports. Edits and single deletes are worked into
 * loaded lists without a request where the list's query allows it, while a bulk delete makes lists
 * load again. A restore is announced after its preparation has ended. The list tests subscribe
 * first, wait for page one, pass the change on and then compare the rows and the number of
 * requests. Where setlists and imports matter, a recorder takes their place.
 */
#include "features/library/paged_songbook_songs_notifier.h"
#include "features/library/paged_songs_notifier.h"
#include "features/library/song_change_consumers.h"
#include "features/library/song_change_events.h"
#include "features/library/song_change_fan_out.h"
#include "features/library/song_recovery_controller.h"
#include "library_fixture.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace melodeck;
using namespace melodeck::test;

namespace {

// Records what the fan-out asks of the other areas.
class RecordingConsumers : public ImportSongChangeConsumer
{
public:
    // Returns the scripted batches whatever ids are passed; the ids go into the log alone.
    QList<FinishedImportReview> reconcileDeletedImportSongs(ProviderContainer &,
                                                            const QSet<qint64> &ids) override
    {
        QList<qint64> sorted(ids.cbegin(), ids.cend());
        // A QSet has no fixed order, so the ids are sorted to give a stable log text such as
        // "reconcile 5,6".
        std::sort(sorted.begin(), sorted.end());
        QStringList texts;
        for (const qint64 id : sorted)
            texts.append(QString::number(id));
        calls.append(u"reconcile "_s + texts.join(u','));
        return finished;
    }
    // Asking for the active import changes nothing and is left out of the log.
    std::optional<qint64> activeImportId(ProviderContainer &) override { return activeImport; }
    void resetSongImport(ProviderContainer &) override { calls.append(u"reset import"_s); }
    void acknowledgeImportNotification(ProviderContainer &, qint64 importId) override
    {
        calls.append(u"acknowledge %1"_s.arg(importId));
    }

    // The setlist callback and the notification reader write here too, so one comparison checks
    // the order of calls across the areas.
    QStringList calls;
    QList<FinishedImportReview> finished;
    // Empty means that no import is open; a finished batch with this id leads to a reset of the
    // import.
    std::optional<qint64> activeImport;
};

// Both areas' overrides, by the one recorder.
std::vector<Override> recordedBy(const std::shared_ptr<RecordingConsumers> &consumers)
{
    // The callback holds its own share of the recorder, so it stays usable for as long as the
    // override exists.
    const std::function<void(ProviderContainer &)> invalidateSetlists =
        [consumers](ProviderContainer &) { consumers->calls.append(u"setlists"_s); };
    // The cast shares ownership with the test's pointer, so what the fan-out calls and what the
    // test reads are one object.
    return {setlistViewsInvalidationProvider.overrideWithValue(invalidateSetlists),
            importSongChangeConsumerProvider.overrideWithValue(
                std::static_pointer_cast<ImportSongChangeConsumer>(consumers))};
}

// Replaces a single field of the standard song, so two songs with the same id differ in that field
// and nothing else.
SongResponse songWith(qint64 id, const char *key, Json value)
{
    Json json = songJson(id);
    json[key] = std::move(value);
    return SongResponse::fromJson(json);
}

QList<qint64> idsOf(const QList<SongResponse> &songs)
{
    QList<qint64> ids;
    for (const SongResponse &song : songs)
        ids.append(song.id());
    return ids;
}

} // namespace

class LibraryFanOutTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void editsThatMoveSongs_data();
    void editsThatMoveSongs();
    void tempoOnlyEditPatchesEveryListAndReloadsNone();
    void updatedSongJoinsOnlyListsThatMayHoldIt_data();
    void updatedSongJoinsOnlyListsThatMayHoldIt();
    void bulkDeleteReloadsInsteadOfPublishing();
    void singleDeleteRemovesLocallyAndLowersTotals();
    void finishedImportBatchesAreAcknowledged();
    void restoreShowsTheSongOnlyAfterThePreparation();
    void restoreIsPropagatedWhenThePreparationFails();
    void failedRestoreRequestPropagatesNothing();
};

// True means the edit could change which lists hold the song or where it stands in them; false
// means the loaded rows can simply be updated in place.
void LibraryFanOutTest::editsThatMoveSongs_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<Json>("value");
    QTest::addColumn<bool>("affects");

    QTest::newRow("tempo") << "tempo_bpm"_ba << Json(120) << false;
    QTest::newRow("key") << "original_key"_ba << Json("G") << false;
    QTest::newRow("title") << "title"_ba << Json("Other") << true;
    QTest::newRow("text") << "content"_ba << Json("[G]Hey") << true;
    // Opening a song counts as a change that can move it, unlike a new tempo or key.
    QTest::newRow("opened") << "last_opened_at"_ba << Json("2026-02-01T00:00:00Z") << true;
    // Tags are compared without regard to case or outer blanks, so " hymn " is the tag the song
    // already has.
    QTest::newRow("tag case and blanks") << "tags"_ba << Json::array({" hymn "}) << false;
    QTest::newRow("tag added") << "tags"_ba << Json::array({"Hymn", "Easter"}) << true;
    // Once normalised, both tags are the same word, yet the row expects a change: a repeated tag
    // is not folded into one.
    QTest::newRow("tag repeated") << "tags"_ba << Json::array({"Hymn", "hymn"}) << true;
}

void LibraryFanOutTest::editsThatMoveSongs()
{
    QFETCH(QByteArray, key);
    QFETCH(Json, value);
    QFETCH(bool, affects);
    const SongResponse before = SongResponse::fromJson(songJson(5));
    QCOMPARE(songUpdateAffectsPagedSongQueries(before, songWith(5, key.constData(), value)),
             affects);
}

// A tempo change cannot move a song, so the three lists take it over from the song that is passed
// on. The request count must stay where it was after the first loads.
void LibraryFanOutTest::tempoOnlyEditPatchesEveryListAndReloadsNone()
{
    LibraryFixture fixture;
    fixture.service.on(u"GET"_s, u"/song"_s, [](const RecordedRequest &request) {
        // The personal list holds songs 4 to 6; the whole library's list lacks song 5.
        if (request.query.queryItemValue(u"scope"_s) == u"personal")
            return FakeReply::json(200, songPage(4, 6, 1, 20, 3));
        return FakeReply::json(200, songPage(7, 8, 1, 20, 2));
    });
    // The row has its own id 1, while song_id and the nested song carry 5, so the songbook list
    // has to find the song by the nested one or by song_id.
    Json rows = Json::array({Json{{"id", 1},
                                  {"songbook_id", 9},
                                  {"song_id", 5},
                                  {"order_index", 0},
                                  {"added_at", "2026-01-03T00:00:00Z"},
                                  {"song", songJson(5)}}});
    fixture.service.on(u"GET"_s, u"/songbook/9/songs"_s,
                       FakeReply::json(200, pageOf(rows, 1, 20, 1)));

    const PagedSongsQuery personal{.scope = ApiSongScope::personal};
    const PagedSongsQuery organization{.scope = ApiSongScope::allAccessible};
    const PagedSongbookSongsQuery songbook{.songbookId = 9};
    // The subscriptions are held until the test ends to keep the providers in use. Their callbacks
    // are empty because the states are read directly.
    auto keepA = fixture.container().subscribe(pagedSongsProvider(personal), [] {});
    auto keepB = fixture.container().subscribe(pagedSongsProvider(organization), [] {});
    auto keepC = fixture.container().subscribe(pagedSongbookSongsProvider(songbook), [] {});
    auto &listA = fixture.container().notifier(pagedSongsProvider(personal));
    auto &listB = fixture.container().notifier(pagedSongsProvider(organization));
    auto &listC = fixture.container().notifier(pagedSongbookSongsProvider(songbook));
    // The change must arrive after the three first pages, or a page still on its way could hide or
    // overwrite the patched row.
    QVERIFY(fixture.waitUntil([&] {
        return listA.state().lastLoadedPage() == 1 && listB.state().lastLoadedPage() == 1 &&
               listC.state().lastLoadedPage() == 1;
    }));
    // Counted once the lists are loaded, so a single additional request of whatever kind makes the
    // last check fail.
    const int requests = fixture.service.requests().size();

    const SongResponse before = SongResponse::fromJson(songJson(5));
    const SongResponse after = songWith(5, "tempo_bpm", 132);
    propagateSongUpdated(fixture.container(), before, after);
    // A reload would start late and unseen, so the checks wait for a quiet period before they look
    // at the rows.
    fixture.proveNothingHappensFor(100);

    QCOMPARE(idsOf(listA.state().items()), QList<qint64>({4, 5, 6}));
    // Song 5 keeps its place between 4 and 6, which is index 1.
    QCOMPARE(listA.state().items().at(1).tempoBpm(), std::optional<qint64>(132));
    // The whole library's list lacked the song, so it is appended behind the rows already loaded.
    QCOMPARE(idsOf(listB.state().items()), QList<qint64>({7, 8, 5}));
    // The list now shows three rows against a total of 2, since the total is the number the
    // service last sent.
    QCOMPARE(*listB.state().totalItems(), 2);
    QCOMPARE(listC.state().items().first().song()->tempoBpm(), std::optional<qint64>(132));
    QCOMPARE(fixture.service.requests().size(), requests);
}

void LibraryFanOutTest::updatedSongJoinsOnlyListsThatMayHoldIt_data()
{
    QTest::addColumn<PagedSongsQuery>("query");
    // The organization that owns song 5; an empty value makes it a personal song.
    QTest::addColumn<std::optional<qint64>>("organizationId");
    QTest::addColumn<QList<qint64>>("shown");
    QTest::addColumn<int>("reloads");

    // The three possible ends: song 5 added locally, the list left alone, or the rows of the
    // second reply, which holds 7 to 9 and so cannot be mistaken for a local change.
    const QList<qint64> appended{7, 8, 5};
    const QList<qint64> unchanged{7, 8};
    const QList<qint64> reloaded{7, 8, 9};
    const std::optional<qint64> personal;
    QTest::newRow("whole library") << PagedSongsQuery{} << personal << appended << 0;
    QTest::newRow("personal song, personal list")
        << PagedSongsQuery{.scope = ApiSongScope::personal} << personal << appended << 0;
    // Song and query both tell that an organization's song has no place in the personal list, so
    // neither a row nor a request is expected.
    QTest::newRow("organisation song, personal list")
        << PagedSongsQuery{.scope = ApiSongScope::personal} << std::optional<qint64>(3) << unchanged
        << 0;
    QTest::newRow("song of another organisation")
        << PagedSongsQuery{.scope = ApiSongScope::organization, .organizationId = 4}
        << std::optional<qint64>(3) << unchanged << 0;
    QTest::newRow("song of the organisation")
        << PagedSongsQuery{.scope = ApiSongScope::organization, .organizationId = 3}
        << std::optional<qint64>(3) << appended << 0;
    // The query's tag matches the song's although case and a leading blank differ.
    QTest::newRow("with the tag") << PagedSongsQuery{.tags = {u" hymn"_s}} << personal << appended
                                  << 0;
    QTest::newRow("without the tag")
        << PagedSongsQuery{.tags = {u"Easter"_s}} << personal << unchanged << 0;
    // The song has Hymn but not Easter, and the list does not decide by itself whether one match
    // is enough.
    QTest::newRow("with one of two tags")
        << PagedSongsQuery{.tags = {u"Hymn"_s, u"Easter"_s}} << personal << reloaded << 1;
    // Whether a song matches a search text is left to the service, whereas the blank search in the
    // next row counts as no search.
    QTest::newRow("search") << PagedSongsQuery{.search = u"grace"_s} << personal << reloaded << 1;
    QTest::newRow("blank search") << PagedSongsQuery{.search = u"  "_s} << personal << appended
                                  << 0;
    // A song does not say which songbooks hold it, so both this query and the one for unfiled
    // songs need a reload.
    QTest::newRow("songbook") << PagedSongsQuery{.songbookId = 9} << personal << reloaded << 1;
    QTest::newRow("in no songbook")
        << PagedSongsQuery{.songbookUnfiled = true} << personal << reloaded << 1;
}

// A changed song that a list lacks joins it only where its query surely holds the song;
// where only the service can tell, the list reloads quietly; elsewhere it stays as it was.
void LibraryFanOutTest::updatedSongJoinsOnlyListsThatMayHoldIt()
{
    QFETCH(PagedSongsQuery, query);
    QFETCH(std::optional<qint64>, organizationId);
    QFETCH(QList<qint64>, shown);
    QFETCH(int, reloads);
    LibraryFixture fixture;
    // Counts the pages served. The handler holds a share of the counter, so it can go on counting
    // while the test reads it.
    auto pages = std::make_shared<int>(0);
    fixture.service.on(u"GET"_s, u"/song"_s, [pages](const RecordedRequest &) {
        // The reload finds what the service now holds.
        return FakeReply::json(200,
                               ++*pages == 1 ? songPage(7, 8, 1, 20, 2) : songPage(7, 9, 1, 20, 3));
    });
    auto keep = fixture.container().subscribe(pagedSongsProvider(query), [] {});
    auto &list = fixture.container().notifier(pagedSongsProvider(query));
    QVERIFY(fixture.waitUntil([&] { return list.state().lastLoadedPage() == 1; }));

    const SongResponse before = SongResponse::fromJson(songJson(5, u"Song 5"_s));
    const SongResponse after =
        SongResponse::fromJson(songJson(5, u"Song 5"_s, u"2026-01-02T10:00:00Z"_s, organizationId));
    propagateSongUpdated(fixture.container(), before, after);
    // With no reload expected this holds at once, and the quiet period after it does the real
    // check; with one expected, it first lets that reload arrive.
    QVERIFY(fixture.waitUntil([&] { return *pages == 1 + reloads; }));
    fixture.proveNothingHappensFor(100);
    QCOMPARE(idsOf(list.state().items()), shown);
    QCOMPARE(*pages, 1 + reloads);
    // The total is the service's, never counted up here.
    QCOMPARE(*list.state().totalItems(), reloads ? 3 : 2);
}

// Deleting several songs sends no deletion event per song. The cache is cleaned, setlists and
// imports are told once for the whole group, and the list is loaded again.
void LibraryFanOutTest::bulkDeleteReloadsInsteadOfPublishing()
{
    auto consumers = std::make_shared<RecordingConsumers>();
    LibraryFixture fixture(recordedBy(consumers));
    // Both loads get the same rows, so the reload is recognised by the second request and not by
    // the content of the list.
    fixture.service.on(u"GET"_s, u"/song"_s, FakeReply::json(200, songPage(4, 6, 1, 20, 3)));
    const PagedSongsQuery query;
    auto keep = fixture.container().subscribe(pagedSongsProvider(query), [] {});
    auto &list = fixture.container().notifier(pagedSongsProvider(query));
    QVERIFY(fixture.waitUntil([&] { return list.state().lastLoadedPage() == 1; }));
    int deletions = 0;
    auto events = fixture.container().listen(songDeletedProvider,
                                             [&](const auto &, const auto &) { ++deletions; });
    // Put into the cache beforehand, so that its absence afterwards proves the removal.
    fixture.store->setCachedSong(SongResponse::fromJson(songJson(5)));

    propagateSongsDeleted(fixture.container(), {5, 6});
    QVERIFY(fixture.waitUntil([&] {
        // The provider is read anew on each try, because the reload may have replaced the state
        // behind the earlier reference; the wait ends when that state has left its initial
        // loading.
        const auto reloaded = fixture.container().read(pagedSongsProvider(query));
        return fixture.service.count(u"GET"_s, u"/song"_s) == 2 && !reloaded.isInitialLoading();
    }));
    QCOMPARE(deletions, 0);
    QVERIFY(!fixture.store->cachedSongs().contains(5));
    // Setlists come before imports, and both ids arrive in one call.
    QCOMPARE(consumers->calls, QStringList({u"setlists"_s, u"reconcile 5,6"_s}));
}

void LibraryFanOutTest::singleDeleteRemovesLocallyAndLowersTotals()
{
    LibraryFixture fixture;
    fixture.service.on(u"GET"_s, u"/song"_s, [](const RecordedRequest &request) {
        if (request.query.queryItemValue(u"scope"_s) == u"personal")
            return FakeReply::json(200, songPage(4, 6, 1, 20, 3));
        // Page one holds songs 7 to 26, which is 20 rows of a total of 21, so one song remains for
        // a second page.
        return FakeReply::json(200, songPage(7, 26, 1, 20, 21));
    });
    const PagedSongsQuery holding{.scope = ApiSongScope::personal};
    const PagedSongsQuery other{.scope = ApiSongScope::allAccessible};
    auto keepA = fixture.container().subscribe(pagedSongsProvider(holding), [] {});
    auto keepB = fixture.container().subscribe(pagedSongsProvider(other), [] {});
    auto &listA = fixture.container().notifier(pagedSongsProvider(holding));
    auto &listB = fixture.container().notifier(pagedSongsProvider(other));
    QVERIFY(fixture.waitUntil([&] {
        return listA.state().lastLoadedPage() == 1 && listB.state().lastLoadedPage() == 1;
    }));
    const int requests = fixture.service.count(u"GET"_s, u"/song"_s);

    propagateSongDeleted(fixture.container(), 5);
    fixture.proveNothingHappensFor(100);
    QCOMPARE(idsOf(listA.state().items()), QList<qint64>({4, 6}));
    // This list held song 5, so its total falls from 3 to 2 together with the row.
    QCOMPARE(*listA.state().totalItems(), 2);
    // A list without the song keeps its total, so its last song still pages in.
    QCOMPARE(*listB.state().totalItems(), 21);
    // Twenty rows of 21 still leave a page to load. Lowering this total to 20 would make the list
    // look complete and its last song would not be reached.
    QCOMPARE(listB.state().hasMore(), true);
    QCOMPARE(fixture.service.count(u"GET"_s, u"/song"_s), requests);
}

void LibraryFanOutTest::finishedImportBatchesAreAcknowledged()
{
    auto consumers = std::make_shared<RecordingConsumers>();
    // The first number is the import's id, the second its notification. Batch 1 has notification
    // 12, which is marked through the reader; batch 2 has 0, meaning none, so it is acknowledged
    // by its import id.
    consumers->finished = {{1, 12}, {2, 0}};
    // Import 2 is both open and among the finished batches, which is what causes the reset.
    consumers->activeImport = 2;
    const SongChangeNotificationReader reader = [consumers](ProviderContainer &, qint64 id) {
        consumers->calls.append(u"read %1"_s.arg(id));
    };
    std::vector<Override> overrides = recordedBy(consumers);
    // The reader has to be added before the fixture is built, as the fixture takes the overrides
    // over in its constructor.
    overrides.push_back(songChangeNotificationReaderProvider.overrideWithValue(reader));
    LibraryFixture fixture(std::move(overrides));
    propagateSongDeleted(fixture.container(), 5);
    // The open import is reset before the notifications are handled, and batches follow the order
    // in which they were returned.
    QCOMPARE(consumers->calls, QStringList({u"setlists"_s, u"reconcile 5"_s, u"reset import"_s,
                                            u"read 12"_s, u"acknowledge 2"_s}));

    consumers->calls.clear();
    consumers->activeImport = 9;
    // A restore refreshes setlists but does not touch imports, although the recorder would still
    // return its finished batches.
    propagateSongRestored(fixture.container(), SongResponse::fromJson(songJson(5)));
    QCOMPARE(consumers->calls, QStringList({u"setlists"_s}));
}

void LibraryFanOutTest::restoreShowsTheSongOnlyAfterThePreparation()
{
    LibraryFixture fixture;
    // Set when the restore request arrives, so a list loaded too early would already contain song
    // 5 and give itself away.
    auto restored = std::make_shared<bool>(false);
    fixture.service.on(u"GET"_s, u"/song"_s, [restored](const RecordedRequest &) {
        return FakeReply::json(200,
                               *restored ? songPage(4, 5, 1, 20, 2) : songPage(4, 4, 1, 20, 1));
    });
    fixture.service.on(u"POST"_s, u"/song/5/revive"_s, [restored](const RecordedRequest &) {
        *restored = true;
        return FakeReply::json(200, envelope(songJson(5)));
    });
    const PagedSongsQuery query;
    auto keep = fixture.container().subscribe(pagedSongsProvider(query), [] {});
    auto &list = fixture.container().notifier(pagedSongsProvider(query));
    QVERIFY(fixture.waitUntil([&] { return list.state().lastLoadedPage() == 1; }));
    QList<qint64> removals;
    // The event is optional and is read without a check, so the listener relies on being called
    // with an event present. The handle is kept so that the listener stays registered.
    auto events =
        fixture.container().listen(recentlyDeletedSongRemovedProvider,
                                   [&](const auto &, const std::optional<SongIdEvent> &event) {
                                       removals.append(event->songId);
                                   });

    auto controller = fixture.container().read(songRecoveryControllerProvider);
    // The test moves this clock by hand, so the preparation stays suspended until the clock is
    // advanced.
    Clock &clock = fixture.registry.clock;
    auto prepared = std::make_shared<bool>(false);
    // Started without waiting for the end, because the test has to look at the lists while the
    // preparation is still running.
    const auto revive =
        start(controller->revive(5, [&clock, prepared](const SongResponse &) -> QCoro::Task<> {
            co_await clock.sleep(1s);
            *prepared = true;
        }));
    QVERIFY(fixture.waitUntil([&] { return *restored; }));
    fixture.proveNothingHappensFor(100);
    // The service has already restored the song, yet the list still has its old row, made no
    // second request and no removal was announced.
    QCOMPARE(idsOf(list.state().items()), QList<qint64>({4}));
    QCOMPARE(fixture.service.count(u"GET"_s, u"/song"_s), 1);
    QVERIFY(removals.isEmpty());

    // Ends the one-second sleep, after which the restore can finish and be passed on.
    fixture.registry.clock.advance(1s);
    QVERIFY(fixture.waitUntil([&] { return revive->finished; }));
    QVERIFY(*prepared);
    QCOMPARE(revive->value->id(), 5);
    QCOMPARE(removals, QList<qint64>({5}));
    // The restore rebuilt the list: read the new one.
    QVERIFY(fixture.waitUntil(
        [&] { return fixture.container().read(pagedSongsProvider(query)).items().size() == 2; }));
    QCOMPARE(fixture.store->cachedSongs().contains(5), true);
}

// The service has restored the song before the preparation runs, so a failure there must not hide
// the change: the caller still gets the song, the removal is announced and the cache is filled.
void LibraryFanOutTest::restoreIsPropagatedWhenThePreparationFails()
{
    LibraryFixture fixture;
    fixture.service.on(u"POST"_s, u"/song/5/revive"_s, FakeReply::json(200, envelope(songJson(5))));
    QList<qint64> removals;
    auto events =
        fixture.container().listen(recentlyDeletedSongRemovedProvider,
                                   [&](const auto &, const std::optional<SongIdEvent> &event) {
                                       removals.append(event->songId);
                                   });
    auto controller = fixture.container().read(songRecoveryControllerProvider);
    // Has to be set before the call. The test then also fails if this warning is not written, so
    // the failure cannot go by in silence.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(u"Preparing the restored song 5 failed"_s));
    const auto outcome = settle(controller->revive(5, [](const SongResponse &) -> QCoro::Task<> {
        throw std::runtime_error("animation interrupted");
        // Not reached, but it makes the lambda a coroutine, so the exception is stored in the
        // returned task and appears when that is awaited instead of at the call.
        co_return;
    }));
    QCOMPARE(outcome.value->id(), 5);
    QCOMPARE(removals, QList<qint64>({5}));
    QVERIFY(fixture.store->cachedSongs().contains(5));
}

// A refused restore, here with status 410, ends with an error for the caller. The preparation is
// not started and the song is not announced as gone from the recently deleted ones.
void LibraryFanOutTest::failedRestoreRequestPropagatesNothing()
{
    LibraryFixture fixture;
    fixture.service.on(u"POST"_s, u"/song/5/revive"_s,
                       FakeReply::json(410, Json{{"code", "SONG_RESTORE_EXPIRED"}}));
    QList<qint64> removals;
    auto events =
        fixture.container().listen(recentlyDeletedSongRemovedProvider,
                                   [&](const auto &, const std::optional<SongIdEvent> &event) {
                                       removals.append(event->songId);
                                   });
    bool prepared = false;
    auto controller = fixture.container().read(songRecoveryControllerProvider);
    const auto outcome =
        settle(controller->revive(5, [&prepared](const SongResponse &) -> QCoro::Task<> {
            prepared = true;
            co_return;
        }));
    QVERIFY(outcome.error);
    QVERIFY(!prepared);
    QVERIFY(removals.isEmpty());
}

// Runs with a QCoreApplication and no window system, which is enough as the test works on
// providers and songs and creates no window.
QTEST_GUILESS_MAIN(LibraryFanOutTest)
#include "test_library_fan_out.moc"
