/*
 * Runs the notation review state against a service with canned replies and checks what it sends
 * and what it shows. A test that needs replies registers them first, gives the state its modes,
 * song id and song, and attaches it to the fixture's container. Calls that return a task go
 * through settle, so their results can be read on the next line. The signal spies and the recorded
 * requests then tell whether a call led to one update, one fetch or none.
 */
#include "editor_fixture.h"

#include "features/editor/song_notation_review_state.h"

#include <QSignalSpy>
#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;

namespace {

Json segment(qint64 index, const char *mode)
{
    return notationSegmentJson(index, mode, 0, 10, "[H7]Bright");
}

Json reviewedSong(qint64 version, const char *status)
{
    // The same lyrics and one unresolved segment serve as the held song and as the service's
    // answer; version and status tell the two apart.
    Json song = editorSong(7, u"[B7]Bright"_s, {{"version", version}});
    song["chord_validation"] = {{"status", status}, {"issues", Json::array()}};
    song["notation"] = {{"segments", Json::array({segment(0, "unresolved")})}};
    return song;
}

} // namespace

// The notation review against the fake service: the choice it sends, what a conflict
// asks for, and how unsaved edits hold it back.
class TestEditorReviews : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void confirmSendsThePickedProfileOnTheSongsVersion()
    {
        EditorFixture f;
        f.service.on(u"GET"_s, u"/song/7/notation-segments"_s,
                     FakeReply::json(200, envelope(Json::array({segment(0, "unresolved")}))));
        Json saved = reviewedSong(5, "valid");
        // The reply is one version on, 5 against the 4 held, with its segment resolved and nothing
        // left to decide.
        saved["notation"]["segments"][0]["mode"] = "resolved";
        saved["notation"]["segments"][0]["unresolved_count"] = 0;
        f.service.on(u"POST"_s, u"/song/7/notation-segments/0/reinterpret"_s,
                     FakeReply::json(200, envelope(saved)));
        SongNotationReviewState review;
        review.setModes(false, true, true);
        review.setSongId(7);
        review.setSong(SongResponse::fromJson(reviewedSong(4, "needs_review")));
        review.attach(f.container());
        QSignalSpy updated(&review, &SongNotationReviewState::songUpdated);
        QSignalSpy busy(&review, &SongNotationReviewState::busyChanged);

        review.pickOption(0, u"standard"_s);
        settle(review.confirmAsync(0));
        const RecordedRequest request =
            f.service.requests(u"POST"_s, u"/song/7/notation-segments/0/reinterpret"_s).first();
        // Compared as text, so the order of the members counts too. The version is the 4 of the
        // song given to setSong, not the 5 that comes back.
        QCOMPARE(QString::fromStdString(request.json().dump()),
                 uR"({"profile_id":"standard","base_song_version":4})"_s);
        QCOMPARE(updated.size(), 1);
        QCOMPARE(updated.first().at(1).toBool(), true);
        // Busy goes on and off again: two changes for one call.
        QCOMPARE(busy.size(), 2);
        QVERIFY(review.importSaved());
        // The sources were loaded once, for the choice.
        QCOMPARE(f.service.count(u"GET"_s, u"/song/7/notation-segments"_s), 1);
    }

    void conflictAsksForARefresh()
    {
        EditorFixture f;
        f.service.on(u"GET"_s, u"/song/7/notation-segments"_s,
                     FakeReply::json(200, envelope(Json::array({segment(0, "unresolved")}))));
        // The refresh reads version 6, ahead of the held 4, so the last check can tell that the
        // reloaded song took the place of the old one.
        f.service.on(u"GET"_s, u"/song/7"_s,
                     FakeReply::json(200, envelope(reviewedSong(6, "needs_review"))));
        f.service.on(
            u"POST"_s, u"/song/7/notation-segments/0/reinterpret"_s,
            FakeReply::json(409, Json{{"code", "SONG_VERSION_CONFLICT"}, {"detail", "stale"}}));
        SongNotationReviewState review;
        review.setModes(true, false, true);
        review.setSongId(7);
        review.setSong(SongResponse::fromJson(reviewedSong(4, "needs_review")));
        review.attach(f.container());
        QSignalSpy updated(&review, &SongNotationReviewState::songUpdated);

        settle(review.confirmAsync(0));
        QVERIFY(review.needsRefresh());
        QCOMPARE(review.editorNote(), u"The song changed meanwhile. Refresh to continue."_s);
        QCOMPARE(review.cards().first().toMap().value(u"chooseEnabled"_s).toBool(), false);

        settle(review.refreshAsync());
        QVERIFY(!review.needsRefresh());
        QCOMPARE(review.shownMessage(), QString());
        // Counted after the conflict and the reload together, so the two steps may announce the
        // song just once between them.
        QCOMPARE(updated.size(), 1);
        QCOMPARE(updated.first().at(1).toBool(), false);
        QCOMPARE(review.currentSong()->version(), 6);
    }

    void unsavedEditsHoldTheChoiceBack()
    {
        // No reply is registered, and the request count at the end must be zero: confirmAsync and
        // refreshAsync both have to return before they reach the service.
        EditorFixture f;
        SongNotationReviewState review;
        review.setModes(true, false, true);
        review.setSongId(7);
        review.setSong(SongResponse::fromJson(reviewedSong(4, "needs_review")));
        review.setHasUnsavedChanges(true);
        review.attach(f.container());
        QVERIFY(review.editorCardVisible());
        QCOMPARE(review.editorNote(), u"Save your changes before choosing a notation."_s);
        QCOMPARE(review.cards().first().toMap().value(u"chooseEnabled"_s).toBool(), false);
        settle(review.confirmAsync(0));
        settle(review.refreshAsync());
        QCOMPARE(f.service.requests().size(), 0);
    }

    void sourceOpensAndClosesWithOneFetch()
    {
        EditorFixture f;
        f.service.on(u"GET"_s, u"/song/7/notation-segments"_s,
                     FakeReply::json(200, envelope(Json::array({segment(0, "unresolved")}))));
        SongNotationReviewState review;
        review.setModes(true, false, true);
        review.setSongId(7);
        review.setSong(SongResponse::fromJson(reviewedSong(4, "needs_review")));
        review.attach(f.container());
        settle(review.showSourceAsync(0, true));
        QVERIFY(review.cards().first().toMap().value(u"sourceOpen"_s).toBool());
        // The same call with the same arguments closes what it opened. The count below shows that
        // the source loaded for the opening is enough for both calls.
        settle(review.showSourceAsync(0, true));
        QVERIFY(!review.cards().first().toMap().value(u"sourceOpen"_s).toBool());
        QCOMPARE(f.service.count(u"GET"_s, u"/song/7/notation-segments"_s), 1);
    }
};

QTEST_MAIN(TestEditorReviews)
#include "test_editor_reviews.moc"
