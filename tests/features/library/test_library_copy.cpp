/*
 * Checks copying a whole songbook and copying a group of songs against a fake service. Both flows
 * choose a target, load a preview that lists the existing songs a copy could overwrite, take a
 * decision per song and then commit. For songbooks the kind of target decides which path is
 * called. Preview and decisions live in the notifier's state, and a commit that lacks a target, a
 * preview or a decision fails before a request is sent. The target label and the timed loading
 * messages are checked at the end.
 */
#include "library_fixture.h"

#include "features/library/bulk_song_copy_notifier.h"
#include "features/library/copy_loading_messages.h"
#include "features/library/song_providers.h"
#include "features/library/songbook_copy_notifier.h"

#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;

namespace {

// An existing song that a copy could overwrite; its song_id is the value a decision later sends as
// overwrite_song_id. Title and date are fixed because the tests tell candidates apart by id.
Json candidate(qint64 songId)
{
    return Json{{"song_id", songId},
                {"title", "Existing"},
                {"updated_at", "2026-01-01T10:00:00Z"},
                {"user_id", 7}};
}

// A previewed song with candidates of the given ids.
Json previewSong(qint64 sourceSongId, QList<qint64> candidates = {})
{
    // Starts as an explicit array, so that a song without candidates carries an empty list and not
    // null.
    Json conflicts = Json::array();
    for (qint64 id : candidates)
        conflicts.push_back(candidate(id));
    return Json{{"source_song_id", sourceSongId}, {"title", "Song"}, {"conflicts", conflicts}};
}

// The same body serves the three kinds of target, so a test tells them apart by the path it
// registers. The source id 4 matches the provider argument and those paths.
Json songbookPreview(Json songs)
{
    return envelope(Json{{"source_songbook_id", 4},
                         {"source_songbook_title", "Hymns"},
                         {"target_organization_id", 7},
                         {"target_songbook_title", "Hymns (copy)"},
                         {"songs", std::move(songs)}});
}

Json bulkPreview(Json songs)
{
    return envelope(Json{{"target", {{"type", "personal"}}}, {"songs", std::move(songs)}});
}

// Ids of the songs with candidates in the order the state offers them for review, where a song
// still waiting for a pick comes first.
QList<qint64> reviewOrder(const SongbookCopyState &state)
{
    QList<qint64> ids;
    for (const auto &song : state.conflictSongsForReview())
        ids.append(song.sourceSongId());
    return ids;
}

// Gives the message of a failed call. The pointer must hold an exception, since rethrowing an
// empty one is undefined, and only types derived from std::exception are turned into text.
QString failureText(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception &error) {
        return QString::fromUtf8(error.what());
    }
}

} // namespace

class TestLibraryCopy : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // With no songs there is nothing left to decide, so the commit is allowed at once and still
    // sends its songs key with an empty array.
    void songbookCopyOfEmptyPreviewSendsNoSongs()
    {
        LibraryFixture fixture;
        fixture.service.on(u"POST"_s, u"/songbook/4/copy-to-personal/preview"_s,
                           FakeReply::json(200, songbookPreview(Json::array())));
        fixture.service.on(u"POST"_s, u"/songbook/4/copy-to-personal"_s,
                           FakeReply::json(200, envelope(songbookJson(40))));
        auto &copy = fixture.container().notifier(songbookCopyNotifierProvider(4));
        copy.selectPersonalTarget();
        // The first value() is the finished call's result, the second check asks whether that
        // result holds a preview.
        QVERIFY(settle(copy.loadPreview()).value.value().has_value());
        QVERIFY(!copy.state().hasConflicts());
        QVERIFY(copy.state().canCommit());
        const auto committed = settle(copy.commit());
        QCOMPARE(committed.value.value().id(), 40);
        // The body is compared as text, which would show a missing songs key or a null in place of
        // the empty array.
        QCOMPARE(fixture.service.requests(u"POST"_s, u"/songbook/4/copy-to-personal"_s)
                     .first()
                     .json()
                     .dump(),
                 std::string(R"({"songs":[]})"));
        QVERIFY(!copy.state().isCommitLoading);
    }

    void songbookTargetNeedsItsOrganization()
    {
        LibraryFixture fixture;
        auto &copy = fixture.container().notifier(songbookCopyNotifierProvider(4));
        copy.selectTargetOrganization(7);
        QCOMPARE(copy.state().targetOrganizationId, std::optional<qint64>(7));
        // Changing to the personal target must drop the organization id, or the earlier choice
        // would linger in the state.
        copy.selectPersonalTarget();
        QVERIFY(!copy.state().targetOrganizationId);
        // Without a preview nothing is asked of the service.
        QCOMPARE(failureText(settle(copy.commit()).error),
                 u"Missing copy target or preview state."_s);
    }

    // A single candidate is picked without asking. With several, an earlier pick is kept if it is
    // one of them, as 12 is in {11, 12}; otherwise the song is left without an id.
    void overwriteForAllConflicts_data()
    {
        QTest::addColumn<QList<qint64>>("candidates");
        QTest::addColumn<qint64>("earlierPick"); // 0: none
        QTest::addColumn<qint64>("expected");    // 0: still needs a pick
        QTest::newRow("one candidate") << QList<qint64>{11} << qint64(0) << qint64(11);
        QTest::newRow("several, earlier pick among them")
            << QList<qint64>{11, 12} << qint64(12) << qint64(12);
        QTest::newRow("several, no earlier pick")
            << QList<qint64>{11, 12} << qint64(0) << qint64(0);
        // Song 99 can be chosen but is not among 11 and 12, so the choice for all conflicts drops
        // it.
        QTest::newRow("several, earlier pick not a candidate")
            << QList<qint64>{11, 12} << qint64(99) << qint64(0);
    }
    void overwriteForAllConflicts()
    {
        QFETCH(QList<qint64>, candidates);
        QFETCH(qint64, earlierPick);
        QFETCH(qint64, expected);
        LibraryFixture fixture;
        // Song 1 gets the row's candidates; song 2 has none and shows that the choice for all
        // leaves other songs alone.
        fixture.service.on(
            u"POST"_s, u"/songbook/4/copy-to-organization/preview"_s,
            FakeReply::json(
                200, songbookPreview(Json::array({previewSong(1, candidates), previewSong(2)}))));
        auto &copy = fixture.container().notifier(songbookCopyNotifierProvider(4));
        copy.selectTargetOrganization(7);
        QVERIFY(settle(copy.loadPreview()).value);
        // Zero means that no earlier pick is made, so it must not be passed on as a song id.
        if (earlierPick)
            copy.chooseOverwrite(1, earlierPick);
        copy.chooseOverwriteForAllConflicts();
        const auto resolution = copy.state().resolutionOf(1);
        // The decision is overwrite even when the id is still open. In that case value_or gives 0
        // and the commit stays blocked.
        QCOMPARE(resolution.resolution(), SongCopyResolution::overwrite);
        QCOMPARE(resolution.overwriteSongId().value_or(0), expected);
        QCOMPARE(copy.state().canCommit(), expected != 0);
        // The song without candidates keeps its new copy.
        QCOMPARE(copy.state().resolutionOf(2).resolution(), SongCopyResolution::newCopy);
    }

    // Songs 1 and 3 start in preview order because both have a usable default. Asking to overwrite
    // song 3, with candidates 31 and 32, leaves it open and moves it ahead of song 1; picking 32
    // settles it and brings the first order back.
    void reviewOrderAndCommitGuard()
    {
        LibraryFixture fixture;
        fixture.service.on(
            u"POST"_s, u"/songbook/4/copy-cross-organization/preview"_s,
            FakeReply::json(200, songbookPreview(Json::array({previewSong(1, {11}), previewSong(2),
                                                              previewSong(3, {31, 32})}))));
        auto &copy = fixture.container().notifier(songbookCopyNotifierProvider(4));
        copy.selectCrossOrganizationTarget(8);
        QVERIFY(settle(copy.loadPreview()).value);
        QCOMPARE(reviewOrder(copy.state()), (QList<qint64>{1, 3}));
        // Song 2 is the one without candidates, so it is copied without being asked about.
        QCOMPARE(copy.state().automaticCopySongs().size(), 1);
        copy.chooseOverwriteMode(3);
        QCOMPARE(reviewOrder(copy.state()), (QList<qint64>{3, 1}));
        // A copy taken by value, so it keeps the decisions as they were before the refused commit.
        const SongbookCopyState before = copy.state();
        const auto failed = settle(copy.commit());
        QCOMPARE(failureText(failed.error), u"Resolve all song conflicts before copying."_s);
        QVERIFY(copy.state().resolutionOf(3) == before.resolutionOf(3));
        QVERIFY(!copy.state().isCommitLoading);
        // The refusal comes from the state and not from the service: the copy path was never
        // requested.
        QVERIFY(fixture.service.requests(u"POST"_s, u"/songbook/4/copy-cross-organization"_s)
                    .isEmpty());
        // A chosen overwrite stays when the overwrite mode is asked again.
        copy.chooseOverwrite(3, 32);
        copy.chooseOverwriteMode(3);
        QCOMPARE(copy.state().resolutionOf(3).overwriteSongId(), std::optional<qint64>(32));
        QCOMPARE(reviewOrder(copy.state()), (QList<qint64>{1, 3}));
    }

    // After a 500 reply the preview and the choice of song 11 remain, so a retry needs no new
    // decisions. The error is both returned to the caller and kept in the state.
    void failedCommitKeepsDecisionsAndSetsError()
    {
        LibraryFixture fixture;
        fixture.service.on(
            u"POST"_s, u"/songbook/4/copy-to-personal/preview"_s,
            FakeReply::json(200, songbookPreview(Json::array({previewSong(1, {11})}))));
        fixture.service.on(u"POST"_s, u"/songbook/4/copy-to-personal"_s,
                           FakeReply::json(500, Json{{"message", "down"}}));
        auto &copy = fixture.container().notifier(songbookCopyNotifierProvider(4));
        copy.selectPersonalTarget();
        QVERIFY(settle(copy.loadPreview()).value);
        copy.chooseOverwrite(1, 11);
        QVERIFY(settle(copy.commit()).error);
        QVERIFY(copy.state().error.has_value());
        QVERIFY(copy.state().preview.has_value());
        QCOMPARE(copy.state().resolutionOf(1).overwriteSongId(), std::optional<qint64>(11));
        // The next decision clears the error left by the failed commit.
        copy.chooseNewCopy(1);
        QVERIFY(!copy.state().error);
    }

    // The recently opened list must load again after a songbook copy.
    void songbookCopyReloadsRecentlyOpened()
    {
        LibraryFixture fixture;
        fixture.service.on(u"GET"_s, u"/song"_s, FakeReply::json(200, songPage(1, 1, 1, 20, 1)));
        fixture.service.on(u"POST"_s, u"/songbook/4/copy-to-personal/preview"_s,
                           FakeReply::json(200, songbookPreview(Json::array())));
        fixture.service.on(u"POST"_s, u"/songbook/4/copy-to-personal"_s,
                           FakeReply::json(200, envelope(songbookJson(40))));
        auto &recent = fixture.container().notifier(recentlyOpenedSongsApiProvider);
        QVERIFY(settle(recent.future()).value);
        // Taken after the first load has finished, so the later comparison counts just the load
        // caused by the copy.
        const auto loads = fixture.service.requests(u"GET"_s, u"/song"_s).size();
        auto &copy = fixture.container().notifier(songbookCopyNotifierProvider(4));
        copy.selectPersonalTarget();
        QVERIFY(settle(copy.loadPreview()).value);
        QVERIFY(settle(copy.commit()).value);
        // The notifier is asked for again instead of using the earlier reference, as the copy may
        // have caused a new one to be built.
        QVERIFY(
            settle(fixture.container().notifier(recentlyOpenedSongsApiProvider).future()).value);
        QCOMPARE(fixture.service.requests(u"GET"_s, u"/song"_s).size(), loads + 1);
    }

    void bulkCommitAfterResetFails()
    {
        LibraryFixture fixture;
        fixture.service.on(u"POST"_s, u"/song/copy/bulk/preview"_s,
                           FakeReply::json(200, bulkPreview(Json::array({previewSong(1)}))));
        auto &copy = fixture.container().notifier(bulkSongCopyNotifierProvider);
        copy.start({1}, SongCopyTarget::personal());
        QVERIFY(settle(copy.loadPreview()).value);
        // Shows that the copy was ready to commit, so the failure below comes from the reset and
        // not from an incomplete setup.
        QVERIFY(copy.state().canCommit());
        copy.reset();
        QCOMPARE(failureText(settle(copy.commit()).error),
                 u"Missing copy target or preview state."_s);
        QVERIFY(fixture.service.requests(u"POST"_s, u"/song/copy/bulk"_s).isEmpty());
    }

    void bulkDecisionsAndCopiedSongsReachTheLists()
    {
        LibraryFixture fixture;
        fixture.service.on(u"POST"_s, u"/song/copy/bulk/preview"_s,
                           FakeReply::json(200, bulkPreview(Json::array(
                                                    {previewSong(1, {11, 12}), previewSong(2)}))));
        fixture.service.on(
            u"POST"_s, u"/song/copy/bulk"_s,
            FakeReply::json(200, envelope(Json::array({songJson(50), songJson(51)}))));
        auto &copy = fixture.container().notifier(bulkSongCopyNotifierProvider);
        copy.start({1, 2}, SongCopyTarget::personal());
        QVERIFY(settle(copy.loadPreview()).value);
        // Song 1 goes from overwriting 12 to a new copy and then to overwriting 11. The step in
        // between must forget 12, or a new copy would still carry an id to overwrite.
        copy.chooseOverwrite(1, 12);
        copy.chooseNewCopy(1);
        QVERIFY(!copy.state().resolutionOf(1).overwriteSongId());
        copy.chooseOverwrite(1, 11);
        const auto songs = settle(copy.commit());
        QCOMPARE(songs.value.value().size(), 2);
        const Json sent =
            fixture.service.requests(u"POST"_s, u"/song/copy/bulk"_s).first().json()["songs"];
        // Comparing text also fixes the order of songs and keys. Song 2 was never decided on, so
        // it goes out as a new copy without an overwrite_song_id key.
        QCOMPARE(
            sent.dump(),
            std::string(R"([{"source_song_id":1,"resolution":"overwrite","overwrite_song_id":11},)"
                        R"({"source_song_id":2,"resolution":"new_copy"}])"));
        // The songs in the commit's reply are put into the cache, so both new ids must be found
        // there.
        QVERIFY(fixture.store->cachedSongs().contains(50));
        QVERIFY(fixture.store->cachedSongs().contains(51));
    }

    // The name is looked up by the target's id 7 in the loaded organizations. When 7 is not among
    // them, whether the list is empty or holds others, a general label is used.
    void copyTargetLabel_data()
    {
        QTest::addColumn<bool>("personal");
        QTest::addColumn<QList<qint64>>("organizations");
        QTest::addColumn<QString>("expected");
        // Organization 7 is loaded here as well, which shows that a personal target does not look
        // at the list.
        QTest::newRow("personal") << true << QList<qint64>{7} << u"Personal"_s;
        QTest::newRow("named organisation") << false << QList<qint64>{3, 7} << u"Org 7"_s;
        QTest::newRow("empty list") << false << QList<qint64>{} << u"the organization"_s;
        QTest::newRow("other organisations") << false << QList<qint64>{3} << u"the organization"_s;
    }
    void copyTargetLabel()
    {
        QFETCH(bool, personal);
        QFETCH(QList<qint64>, organizations);
        QFETCH(QString, expected);
        QList<OrganizationResponse> loaded;
        for (qint64 id : organizations)
            loaded.append(OrganizationResponse({.id = id, .name = u"Org %1"_s.arg(id)}));
        const auto target = personal ? SongCopyTarget::personal() : SongCopyTarget::organization(7);
        QCOMPARE(songCopyTargetLabel(target, loaded), expected);
    }

    // The first two messages name the number of songs, with a singular for one; from index 2 on
    // the texts and delays are the same for 1 and 4 songs.
    void commitMessagesFollowTheSongCount()
    {
        const auto one = bulkSongCopyCommitLoadingMessages(1);
        const auto many = bulkSongCopyCommitLoadingMessages(4);
        QCOMPARE(one.size(), 5);
        QCOMPARE(one[0].loadingLabel, u"Copying 1 song…"_s);
        QCOMPARE(many[1].loadingLabel, u"Still copying 4 songs…"_s);
        QList<qint64> delays;
        for (int i = 0; i < 5; ++i) {
            delays.append(many[i].delay.count());
            if (i >= 2)
                QCOMPARE(one[i], many[i]);
        }
        // The first message shows at once and each later delay is longer than the one before, so
        // the messages follow one another in list order.
        QCOMPARE(delays, (QList<qint64>{0, 6000, 14000, 24000, 32000}));
        QCOMPARE(bulkSongCopyPreviewLoadingMessages()[3].loadingLabel, u"Finishing up…"_s);
        QCOMPARE(addToSongbookLoadingMessages()[3].loadingLabel, u"Updating the songbook…"_s);
    }
};

QTEST_MAIN(TestLibraryCopy)
#include "test_library_copy.moc"
