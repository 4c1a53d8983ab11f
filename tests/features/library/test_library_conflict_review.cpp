/*
 * Checks how a song draft is compared with the service's copy and how a save behaves when the
 * service reports a newer version. The save helper gets a presenter, a loader for the newest song,
 * a base version, the draft and a write callback. A write refused with the conflict code leads to
 * a load, then a review, and on a yes to another write on the loaded version. The tests steer this
 * with queued service replies and scripted answers, then read back the recorded PUT bodies and the
 * reviews shown.
 */
#include "library_fixture.h"

#include "features/library/song_conflict_review.h"
#include "features/library/song_repository.h"

#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;

namespace {

// Answers each review from a script and keeps what it was shown.
class ScriptedReview : public SongConflictReviewPresenter
{
public:
    // Tells the save helper whether the view that asked for the save is still there; once this is
    // false after a load, no review is expected.
    bool callerShown() const override { return shown; }
    QCoro::Task<bool> review(QList<SongConflictDifference> differences) override
    {
        shown = !closeViewOnReview;
        reviews.append(differences);
        // A script that has run out answers false, so an unplanned extra review ends the save as
        // "keep editing" instead of taking from an empty list.
        co_return answers.isEmpty() ? false : answers.takeFirst();
    }

    bool shown = true;
    bool closeViewOnReview = false;
    QList<bool> answers;
    // One entry per review in the order asked; an empty inner list means a review was shown
    // without a single difference.
    QList<QList<SongConflictDifference>> reviews;
};

// The default code is the one that starts a review; the table-driven test passes its own codes,
// such as one for a validation error.
Json conflictBody(const char *code = "SONG_VERSION_CONFLICT")
{
    return Json{{"message", "stale"}, {"code", code}};
}

// Song 1 in the service's envelope; the version set here is what the next write must send as its
// base after a review.
Json latestSong(qint64 version, const char *title)
{
    Json song = songJson(1, QString::fromUtf8(title));
    song["version"] = version;
    return envelope(song);
}

// Reduces differences to their field names in order, so one comparison checks both which fields
// differ and how they are sorted.
QStringList fieldsOf(const QList<SongConflictDifference> &differences)
{
    QStringList fields;
    for (const auto &difference : differences)
        fields.append(difference.field);
    return fields;
}

} // namespace

class TestLibraryConflictReview : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void comparesDraftWithService_data()
    {
        QTest::addColumn<QVariant>("draftValue");
        QTest::addColumn<QString>("field");
        // The draft has one entry in each row, so true stands for exactly one difference and false
        // for an empty list.
        QTest::addColumn<bool>("differs");

        // The service song: title "Song", tags ["Hymn", "Live"], key "G", note "Slow",
        // tempo 120, no alternative title.
        QTest::newRow("tags in another order")
            << QVariant(QStringList{u"Live"_s, u"Hymn"_s}) << u"tags"_s << true;
        // Together with the row above this shows that tag order counts: the same two tags swapped
        // are a difference.
        QTest::newRow("same tags")
            << QVariant(QStringList{u"Hymn"_s, u"Live"_s}) << u"tags"_s << false;
        // Empty text, a null value and a missing value are treated as equal, so a blank field the
        // service never had does not show up in the review.
        QTest::newRow("empty text against none")
            << QVariant(u""_s) << u"alternative_title"_s << false;
        QTest::newRow("null against none") << QVariant() << u"alternative_title"_s << false;
        // The draft's name "key" is compared with the song's original_key, here "G" on both sides.
        QTest::newRow("key reads the original key") << QVariant(u"G"_s) << u"key"_s << false;
        QTest::newRow("note reads the presentation note")
            << QVariant(u"Fast"_s) << u"presentation_note"_s << true;
        QTest::newRow("same tempo") << QVariant(qint64(120)) << u"tempo_bpm"_s << false;
        // Zero is a real value and not a blank, so it differs from a missing time signature.
        QTest::newRow("number zero against none") << QVariant(0) << u"time_signature"_s << true;
        // A name the song does not know reads as no value instead of failing: "x" differs from
        // that, while the empty text in the next row does not.
        QTest::newRow("unknown name against none") << QVariant(u"x"_s) << u"mystery"_s << true;
        QTest::newRow("empty text under an unknown name")
            << QVariant(u""_s) << u"mystery"_s << false;
    }
    void comparesDraftWithService()
    {
        QFETCH(QVariant, draftValue);
        QFETCH(QString, field);
        QFETCH(bool, differs);
        Json json = songJson(1);
        json["tags"] = Json::array({"Hymn", "Live"});
        json["original_key"] = "G";
        json["note"] = "Slow";
        json["tempo_bpm"] = 120;
        const SongResponse song = SongResponse::fromJson(json);
        const auto differences = songConflictDifferences({{field, draftValue}}, song);
        QCOMPARE(differences.size(), differs ? 1 : 0);
    }

    void differencesKeepDraftOrderAndShowValues()
    {
        Json json = songJson(1, u"Old"_s);
        json["tags"] = Json::array({"Hymn", "Live"});
        const SongResponse song = SongResponse::fromJson(json);
        // The content entry equals the song's own text and drops out, which leaves tags, title and
        // author at indexes 0, 1 and 2 in draft order.
        const SongDraft draft{{u"tags"_s, QStringList{u"Hymn"_s}},
                              {u"content"_s, u"[C]La la"_s},
                              {u"title"_s, u"New"_s},
                              {u"author"_s, u"Ann"_s}};
        const auto differences = songConflictDifferences(draft, song);
        QCOMPARE(fieldsOf(differences), (QStringList{u"tags"_s, u"title"_s, u"author"_s}));
        QCOMPARE(songConflictValueText(differences[0].current), u"Hymn, Live"_s);
        // Index 2 is the author, which the service song lacks; a missing value and an empty text
        // both show as a dash.
        QCOMPARE(songConflictValueText(differences[2].current), u"—"_s);
        QCOMPARE(songConflictValueText(QVariant(u""_s)), u"—"_s);
        // The label key for content is not built from the field's name, unlike the one for tags.
        QCOMPARE(songConflictFieldLabelKey(u"content"_s), u"editor.lyrics_chords"_s);
        QCOMPARE(songConflictFieldLabelKey(u"tags"_s), u"editor.tags"_s);
    }

    void savesThroughConflicts_data()
    {
        // Replies to the PUT requests in order. The list has the same length as baseVersions in
        // each row, as one base version is expected per write.
        QTest::addColumn<QList<int>>("putStatuses");
        // Sent in the body of each reply that is not 200; the first row has no such reply and
        // leaves it empty.
        QTest::addColumn<QByteArray>("conflictCode");
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<QString>("outcome"); // "saved", "none" or "error"
        QTest::addColumn<int>("reviews");
        QTest::addColumn<QList<int>>("baseVersions");

        QTest::newRow("written at once")
            << QList<int>{200} << QByteArray() << QList<bool>{} << u"saved"_s << 0 << QList<int>{3};
        QTest::newRow("conflict, overwrite")
            << QList<int>{409, 200} << QByteArray("SONG_VERSION_CONFLICT") << QList<bool>{true}
            << u"saved"_s << 1 << QList<int>{3, 5};
        // Blanks around the code do not stop it from being recognised as a conflict.
        QTest::newRow("conflict code with blanks")
            << QList<int>{409, 200} << QByteArray(" SONG_VERSION_CONFLICT ") << QList<bool>{true}
            << u"saved"_s << 1 << QList<int>{3, 5};
        QTest::newRow("conflict, keep editing")
            << QList<int>{409} << QByteArray("SONG_VERSION_CONFLICT") << QList<bool>{false}
            << u"none"_s << 1 << QList<int>{3};
        // The write on 3 is refused and the load gives version 5; the write on 5 is refused too
        // and the load gives 6, on which the last write succeeds.
        QTest::newRow("two conflicts in a row")
            << QList<int>{409, 409, 200} << QByteArray("SONG_VERSION_CONFLICT")
            << QList<bool>{true, true} << u"saved"_s << 2 << QList<int>{3, 5, 6};
        // An error other than the version conflict ends the save after one write, with no load for
        // review and no question.
        QTest::newRow("validation error goes to the caller")
            << QList<int>{422} << QByteArray("VALIDATION_ERROR") << QList<bool>{} << u"error"_s << 0
            << QList<int>{3};
    }
    void savesThroughConflicts()
    {
        QFETCH(QList<int>, putStatuses);
        QFETCH(QByteArray, conflictCode);
        QFETCH(QList<bool>, answers);
        QFETCH(QString, outcome);
        QFETCH(int, reviews);
        QFETCH(QList<int>, baseVersions);

        LibraryFixture fixture;
        QList<FakeReply> puts;
        for (int status : putStatuses)
            puts.append(status == 200 ? FakeReply::json(200, latestSong(9, "Mine"))
                                      : FakeReply::json(status, conflictBody(conflictCode)));
        fixture.service.onSequence(u"PUT"_s, u"/song/1"_s, puts);
        // The loads return rising versions, 5 and then 6, so the recorded base versions show which
        // load each repeated write was built on.
        fixture.service.onSequence(u"GET"_s, u"/song/1"_s,
                                   {FakeReply::json(200, latestSong(5, "Theirs")),
                                    FakeReply::json(200, latestSong(6, "Theirs again"))});
        auto repository = fixture.container().read(songRepositoryProvider);
        ScriptedReview review;
        review.answers = answers;
        // The 3 is the version the draft started from and so the base of the first write.
        const auto result = settle(saveSongWithConflictReview(
            review, [repository]() { return repository->getSong(1); }, 3,
            {{u"title"_s, u"Mine"_s}, {u"content"_s, u"[C]La la"_s}},
            [repository](qint64 base) {
                // The base comes from the helper and changes between writes; a fixed 3 here would
                // repeat the outdated version after a review.
                return repository->updateSong(
                    1, {.baseSongVersion = base, .title = u"Mine"_s, .content = u"[C]La la"_s});
            }));
        // Checked first, so that a save that hangs fails here and not while its value is being
        // read below.
        QVERIFY(result.finished);
        if (outcome == u"error"_s) {
            QVERIFY(result.error);
        } else {
            QVERIFY(!result.error);
            // The outer optional says that the call returned, the inner one whether a song was
            // written; keeping on editing is a normal return without a song.
            QCOMPARE(result.value.value().has_value(), outcome == u"saved"_s);
        }
        QCOMPARE(review.reviews.size(), reviews);
        // Each review shows the newest values; content is the same on both sides.
        for (int i = 0; i < review.reviews.size(); ++i) {
            QCOMPARE(fieldsOf(review.reviews[i]), QStringList{u"title"_s});
            QCOMPARE(review.reviews[i][0].current.toString(),
                     i == 0 ? u"Theirs"_s : u"Theirs again"_s);
        }
        QList<int> sent;
        // A PUT without the field is recorded as -1 and so fails the comparison instead of being
        // passed over.
        for (const RecordedRequest &put : fixture.service.requests(u"PUT"_s, u"/song/1"_s))
            sent.append(int(put.json().value("base_song_version", -1)));
        QCOMPARE(sent, baseVersions);
    }

    // The draft's title equals the newest one, yet the version moved from 3 to 5. The review is
    // still asked, with an empty list, and the second write goes out after the yes.
    void noDifferencesStillAsksAndWritesOnTheLatestVersion()
    {
        LibraryFixture fixture;
        fixture.service.onSequence(
            u"PUT"_s, u"/song/1"_s,
            {FakeReply::json(409, conflictBody()), FakeReply::json(200, latestSong(9, "Song"))});
        fixture.service.on(u"GET"_s, u"/song/1"_s, FakeReply::json(200, latestSong(5, "Song")));
        auto repository = fixture.container().read(songRepositoryProvider);
        ScriptedReview review;
        review.answers = {true};
        const auto result = settle(saveSongWithConflictReview(
            review, [repository]() { return repository->getSong(1); }, 3, {{u"title"_s, u"Song"_s}},
            [repository](qint64 base) {
                return repository->updateSong(1, {.baseSongVersion = base, .title = u"Song"_s});
            }));
        QVERIFY(result.value && result.value->has_value());
        QCOMPARE(review.reviews.size(), 1);
        QVERIFY(review.reviews.first().isEmpty());
    }

    void viewGoneWhileLoadingReturnsNone()
    {
        LibraryFixture fixture;
        fixture.service.on(u"PUT"_s, u"/song/1"_s, FakeReply::json(409, conflictBody()));
        fixture.service.on(u"GET"_s, u"/song/1"_s, FakeReply::json(200, latestSong(5, "X")));
        auto repository = fixture.container().read(songRepositoryProvider);
        ScriptedReview review;
        const auto result = settle(saveSongWithConflictReview(
            review,
            [repository, &review]() {
                // The loader runs between the refused write and the review, so clearing the flag
                // here stands for a view closed during the load. The load itself succeeds, which
                // leaves the flag as the reason for the missing result.
                review.shown = false;
                return repository->getSong(1);
            },
            3, {{u"title"_s, u"Mine"_s}},
            [repository](qint64 base) {
                return repository->updateSong(1, {.baseSongVersion = base, .title = u"Mine"_s});
            }));
        QVERIFY(result.value && !result.value->has_value());
        QVERIFY(review.reviews.isEmpty());
    }

    // Without the newest song there is nothing to compare, so the load's error is passed on
    // instead of being turned into an empty result, and no review is shown.
    void failedLoadOfTheLatestSongReachesTheCaller()
    {
        LibraryFixture fixture;
        fixture.service.on(u"PUT"_s, u"/song/1"_s, FakeReply::json(409, conflictBody()));
        fixture.service.on(u"GET"_s, u"/song/1"_s, FakeReply::json(500, Json{{"message", "down"}}));
        auto repository = fixture.container().read(songRepositoryProvider);
        ScriptedReview review;
        const auto result = settle(saveSongWithConflictReview(
            review, [repository]() { return repository->getSong(1); }, 3, {{u"title"_s, u"Mine"_s}},
            [repository](qint64 base) {
                return repository->updateSong(1, {.baseSongVersion = base, .title = u"Mine"_s});
            }));
        QVERIFY(result.error);
        QVERIFY(review.reviews.isEmpty());
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// below or the program does not link.
QTEST_MAIN(TestLibraryConflictReview)
#include "test_library_conflict_review.moc"
