/*
 * Checks the records involved in copying songs and songbooks: the copy target, the conflict
 * resolution, the previews and the songbook membership rows. Two JSON constants and the membership
 * helper supply well-formed input, which a test alters with a small patch and hands to a fromJson
 * reader. The outcome is compared as dumped JSON, as getter values, or by whether formatErrorOf
 * returns a message. The tests share just these constant inputs, so they can run alone or in a
 * different order.
 */
#include "models/api/bulk_song_copy_preview_response.h"
#include "models/api/song_copy_resolution_input.h"
#include "models/api/songbook_copy_preview.h"
#include "models/api/songbook_song_response.h"
#include "record_test_support.h"

#include <QTest>

#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::test;

namespace {

// The conflict's title differs from the song's own, so a test that reads the first conflict can
// tell which of the two it got.
const QByteArray kPreviewSong =
    R"({"source_song_id": 1, "title": "Amazing", "conflicts": [
         {"song_id": 4, "title": "Amazing, older", "user_id": 2, "updated_at": "2026-01-02T00:00:00Z"}]})";

// There is no last_opened_at here, and withSongTakesTheSongsOpenedTime depends on that absence.
const QByteArray kSong =
    R"({"id": 5, "title": "T", "content": "C", "user_id": 7, "is_favorite": false,
        "created_at": "2026-01-01T00:00:00Z", "updated_at": "2026-01-01T00:00:00Z"})";

// Builds a valid membership row that holds neither a song nor an opened time, then applies the
// patch. Its song_id of 5 equals the id in kSong, so that song can be nested in the row and still
// agree with it.
Json membership(const QByteArray &patch)
{
    return patched(parseJson(R"({"id": 1, "songbook_id": 9, "song_id": 5, "order_index": 0,
                                 "added_at": "2026-01-03T00:00:00Z"})"),
                   patch);
}

} // namespace

// QTest runs the private slots as tests and pairs a slot ending in _data with its namesake, so
// renaming one of a pair means renaming the other.
class CopyRecordsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void targetJson_data();
    void targetJson();
    void unknownTargetTypeIsAnArgumentError();
    void resolutionInput();
    void previewSongsAreStrict_data();
    void previewSongsAreStrict();
    void songbookPreviewsBecomeOneShape();
    void membershipLastOpenedTime_data();
    void membershipLastOpenedTime();
    void membershipIdsAreStrict();
    void withSongTakesTheSongsOpenedTime();
};

void CopyRecordsTest::targetJson_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QByteArray>("written");

    // An id sent along with a personal target must not survive the round trip: 3 goes in and only
    // the type comes out.
    QTest::newRow("personal drops an organisation")
        << R"({"type":"personal","organization_id":3})"_ba
        << R"({"type":"personal"})"_ba;
    QTest::newRow("organisation") << R"({"type":"organization","organization_id":3})"_ba
                                  << R"({"type":"organization","organization_id":3})"_ba;
}

void CopyRecordsTest::targetJson()
{
    QFETCH(QByteArray, json);
    QFETCH(QByteArray, written);
    // The dumped text is compared, so key order counts: type has to be written before
    // organization_id.
    QCOMPARE(QByteArray::fromStdString(SongCopyTarget::fromJson(parseJson(json)).toJson().dump()),
             written);
}

// Two bad targets are expected to fail in different ways: an unknown type with
// std::invalid_argument, a known type whose id is text with a format error.
void CopyRecordsTest::unknownTargetTypeIsAnArgumentError()
{
    try {
        SongCopyTarget::fromJson(parseJson(R"({"type":"team"})"));
        // QFAIL leaves the test at once. Without it, a reader that accepted the type would go
        // unnoticed.
        QFAIL("a team target was read");
    } catch (const std::invalid_argument &error) {
        QCOMPARE(QString::fromUtf8(error.what()), u"Unknown song copy target type: team"_s);
    }
    QVERIFY(!formatErrorOf([] {
                 SongCopyTarget::fromJson(
                     parseJson(R"({"type":"organization","organization_id":"3"})"));
             }).isEmpty());
}

void CopyRecordsTest::resolutionInput()
{
    const BulkSongCopyResolutionInput overwrite(
        {.sourceSongId = 1, .resolution = SongCopyResolution::overwrite, .overwriteSongId = 4});
    QCOMPARE(overwrite.toJson().dump(),
             R"({"source_song_id":1,"resolution":"overwrite","overwrite_song_id":4})");
    // An explicit nullopt clears the id although the resolution stays overwrite, and toJson then
    // leaves the key out instead of writing null.
    const auto unresolved = overwrite.copyWith(SongCopyResolution::overwrite, std::nullopt);
    QCOMPARE(unresolved.toJson().dump(), R"({"source_song_id":1,"resolution":"overwrite"})");
    // With the id argument omitted, switching to newCopy must still drop the 4 held by the source
    // object.
    const auto fresh = overwrite.copyWith(SongCopyResolution::newCopy);
    QCOMPARE(fresh.overwriteSongId(), std::nullopt);
    QCOMPARE(fresh.toJson().dump(), R"({"source_song_id":1,"resolution":"new_copy"})");
    // The third argument wins over the id beside it: 8 is passed together with true, and no id
    // remains.
    QCOMPARE(overwrite.copyWith(SongCopyResolution::overwrite, 8, true).overwriteSongId(),
             std::nullopt);
}

void CopyRecordsTest::previewSongsAreStrict_data()
{
    QTest::addColumn<QByteArray>("patch");
    QTest::addColumn<bool>("parses");

    QTest::newRow("as sent") << "{}"_ba << true;
    // An empty list is valid, but the key has to be there: this row parses and the next one fails.
    QTest::newRow("no conflicts") << R"({"conflicts": []})"_ba << true;
    QTest::newRow("conflicts missing") << R"({"conflicts": "<missing>"})"_ba << false;
    QTest::newRow("text source id") << R"({"source_song_id": "1"})"_ba << false;
    QTest::newRow("title missing") << R"({"title": "<missing>"})"_ba << false;
}

void CopyRecordsTest::previewSongsAreStrict()
{
    QFETCH(QByteArray, patch);
    QFETCH(bool, parses);
    const Json song = patched(parseJson(kPreviewSong), patch);
    // The target is a valid personal one, so the patched song alone decides whether the preview
    // parses.
    const Json preview{{"target", {{"type", "personal"}}}, {"songs", Json::array({song})}};
    // formatErrorOf gives an empty text when no format error was thrown, so isEmpty can be
    // compared directly with the parses column.
    QCOMPARE(formatErrorOf([&] { BulkSongCopyPreviewResponse::fromJson(preview); }).isEmpty(),
             parses);
}

void CopyRecordsTest::songbookPreviewsBecomeOneShape()
{
    const Json songs = Json::array({parseJson(kPreviewSong)});
    const Json personal{{"source_songbook_id", 9},
                        {"source_songbook_title", "Hymns"},
                        {"target_songbook_title", "Hymns (copy)"},
                        {"songs", songs}};
    const auto fromPersonal = SongbookCopyPreviewData::fromPersonalResponse(
        SongbookCopyToPersonalPreviewResponse::fromJson(personal));
    QCOMPARE(fromPersonal.sourceSongbookTitle(), u"Hymns"_s);
    QCOMPARE(fromPersonal.targetSongbookTitle(), u"Hymns (copy)"_s);
    QCOMPARE(fromPersonal.songs().first().conflicts().first().title(), u"Amazing, older"_s);

    // The organisation reply is the personal one plus a target id, so the same songs serve both
    // conversions.
    Json organization = personal;
    organization["target_organization_id"] = 3;
    QCOMPARE(SongbookCopyPreviewData::fromOrganizationResponse(
                 SongbookCopyOrganizationTargetPreviewResponse::fromJson(organization))
                 .songs()
                 .size(),
             1);
    organization["target_organization_id"] = "3";
    QVERIFY(!formatErrorOf([&] {
                 SongbookCopyOrganizationTargetPreviewResponse::fromJson(organization);
             }).isEmpty());
}

void CopyRecordsTest::membershipLastOpenedTime_data()
{
    QTest::addColumn<QByteArray>("patch");
    QTest::addColumn<QString>("expected");

    // The February time is expected although the other one is later: the key decides, not the more
    // recent time.
    QTest::newRow("no song, top-level song time")
        << R"({"song_last_opened_at": "2026-02-01T08:00:00Z", "last_opened_at": "2026-03-01T08:00:00Z"})"_ba
        << u"2026-02-01T08:00:00Z"_s;
    // Unreadable text counts as absent here and the March time is used, while an unreadable
    // added_at is an error in membershipIdsAreStrict.
    QTest::newRow("unreadable song time falls back")
        << R"({"song_last_opened_at": "soon", "last_opened_at": "2026-03-01T08:00:00Z"})"_ba
        << u"2026-03-01T08:00:00Z"_s;
    QTest::newRow("nothing") << "{}"_ba << QString();
}

void CopyRecordsTest::membershipLastOpenedTime()
{
    QFETCH(QByteArray, patch);
    QFETCH(QString, expected);
    const SongbookSongResponse row = SongbookSongResponse::fromJson(membership(patch));
    QCOMPARE(row.song().has_value(), false);
    // Converting to UTC makes the text independent of the machine's zone. An absent time becomes
    // an empty text, which is what the "nothing" row expects.
    QCOMPARE(row.lastOpenedAt() ? row.lastOpenedAt()->toUTC().toString(Qt::ISODate) : QString(),
             expected);
}

// A position sent as text and an unreadable time must both raise a format error; neither may fall
// back to a default.
void CopyRecordsTest::membershipIdsAreStrict()
{
    QVERIFY(!formatErrorOf([] {
                 SongbookSongResponse::fromJson(membership(R"({"order_index": "0"})"));
             }).isEmpty());
    QVERIFY(!formatErrorOf([] {
                 SongbookSongResponse::fromJson(membership(R"({"added_at": "soon"})"));
             }).isEmpty());
}

void CopyRecordsTest::withSongTakesTheSongsOpenedTime()
{
    Json json = membership(R"({"song_last_opened_at": "2026-02-01T08:00:00Z"})");
    // The row says February and its nested song says April, so the expected April time shows that
    // the song's own time takes precedence.
    json["song"] = patched(parseJson(kSong), R"({"last_opened_at": "2026-04-01T08:00:00Z"})");
    const SongbookSongResponse row = SongbookSongResponse::fromJson(json);
    QCOMPARE(row.lastOpenedAt()->toUTC().toString(Qt::ISODate), u"2026-04-01T08:00:00Z"_s);
    // kSong has no opened time, so none may remain after the swap. Getting February back would
    // mean the row's earlier song_last_opened_at had survived. The row keeps its own id 1 while
    // the nested song has id 5.
    const SongbookSongResponse patchedRow = row.withSong(SongResponse::fromJson(parseJson(kSong)));
    QCOMPARE(patchedRow.lastOpenedAt().has_value(), false);
    QCOMPARE(patchedRow.id(), 1);
    QCOMPARE(patchedRow.song()->id(), 5);
}

// The class with Q_OBJECT is defined in a .cpp file, so the .moc include that follows is needed to
// bring in its meta-object code.
QTEST_GUILESS_MAIN(CopyRecordsTest)
#include "test_records_copy.moc"
