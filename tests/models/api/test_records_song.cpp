/*
 * Checks how the song-related records are built from JSON: which keys are required, which accept
 * loose kinds, and which value stands in when a key is missing. Most tests are table driven: a
 * _data slot fills rows, the slot of the same name runs once per row, patches a small valid JSON
 * object and turns the outcome into a short text. A RecordFormatError becomes the text "fails", so
 * good and bad input share one comparison. The rest read one larger record and compare its
 * getters, or exercise copying, equality with hashing, wire names and tag normalisation.
 */
#include "models/api/recently_deleted_song_response.h"
#include "models/api/song_copy_resolution.h"
#include "models/api/song_id_item.h"
#include "models/api/song_response.h"
#include "models/api/song_settings_query.h"
#include "models/api/song_settings_response.h"
#include "models/api/song_tags.h"
#include "models/api/songbook_response.h"
#include "record_test_support.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::test;

namespace {

// A small song that parses as it stands, so a row that expects "fails" fails because of its own
// patch. Optional keys such as version, tags and notation are left out, which is why the rows for
// a missing optional key can use the empty patch "{}".
const QByteArray kSong = R"({
    "id": 41, "title": "Amazing Grace", "content": "[G]Amazing [C]grace",
    "user_id": 3, "is_favorite": false,
    "created_at": "2024-01-02T03:04:05Z", "updated_at": "2024-02-03T04:05:06Z"
})";

// One field of a song in a comparable form.
QString songField(const SongResponse &song, const QString &field)
{
    // The name picks one getter, and each result becomes text so that a single expected column
    // serves numbers, dates, lists and optional values. Song parsing comes first: when it throws,
    // this function is not entered and the field name of that row plays no part.
    if (field == "id"_L1)
        return QString::number(song.id());
    if (field == "author"_L1)
        return text(song.author());
    if (field == "tags"_L1)
        return song.tags().join(u',');
    if (field == "version"_L1)
        return QString::number(song.version());
    if (field == "tempoBpm"_L1)
        return number(song.tempoBpm());
    if (field == "recordingsCount"_L1)
        return QString::number(song.recordingsCount());
    // Qt::ISODate writes a UTC time with a trailing Z and drops milliseconds, so 07:08:09 on 6 May
    // 2024 becomes "2024-05-06T07:08:09Z". An absent date must be caught before the dereference.
    if (field == "lastOpenedAt"_L1)
        return song.lastOpenedAt() ? song.lastOpenedAt()->toString(Qt::ISODate) : u"absent"_s;
    if (field == "creator"_L1)
        return song.creator() ? QString::number(song.creator()->id()) : u"absent"_s;
    // The validation has no absent state: a song without it still yields one, with the status
    // not_checked. The two flags go through arg() as numbers, so a status of needs_review with no
    // issues reads "needs_review issues=0 valid=0 review=1".
    if (field == "chordValidation"_L1) {
        const SongChordValidation &validation = song.chordValidation();
        return u"%1 issues=%2 valid=%3 review=%4"_s.arg(validation.status())
            .arg(validation.issues().size())
            .arg(validation.isValid())
            .arg(validation.needsReview());
    }
    // Only the number of segments is shown, which is enough to tell a song with no notation
    // ("absent") from one whose notation holds an empty list ("segments=0").
    if (field == "notation"_L1)
        return song.notation() ? u"segments=%1"_s.arg(song.notation()->segments().size())
                               : u"absent"_s;
    // Stops the whole program, so a misspelt field name in a row cannot pass as an ordinary value.
    // As qFatal does not return, no value is needed after it.
    qFatal("unknown field");
}

// The JSON is parsed anew on each call, so one row's patch cannot leak into the next. Only
// RecordFormatError is turned into "fails"; another kind of exception leaves the function and is
// not mistaken for a refused record.
QString readSongField(const QByteArray &patch, const QString &field)
{
    try {
        return songField(SongResponse::fromJson(patched(parseJson(kSong), patch)), field);
    } catch (const RecordFormatError &) {
        return u"fails"_s;
    }
}

} // namespace

// Qt Test finds the tests through the meta-object, so they have to be private slots, and a data
// slot must carry the name of its test plus _data. A renamed test without its data slot would lose
// its rows.
class TestRecordsSong : public QObject
{
    Q_OBJECT

private slots:
    void songKeys_data()
    {
        // The columns must exist before the first row is added. They have to match the names and
        // types that songKeys() fetches: patch, field and expected.
        addKeyColumns();
        keyRow("author null falls back to artist", R"({"author": null, "artist": "Band"})",
               "author", u"Band"_s);
        keyRow("author wins over artist", R"({"author": "Ann", "artist": "Band"})", "author",
               u"Ann"_s);
        keyRow("neither author nor artist", "{}", "author", u"absent"_s);
        // The fallback to artist is for an author that is null or missing. An author of the wrong
        // kind is an error, even with a usable artist beside it.
        keyRow("author of wrong kind", R"({"author": 5, "artist": "Band"})", "author", u"fails"_s);
        keyRow("artist of wrong kind", R"({"artist": 5})", "author", u"fails"_s);
        // Entries that are not texts are skipped one by one: of "rock", 1, null and "folk" two
        // remain, joined as "rock,folk". Only a value that is not a list at all, like the object
        // two rows on, makes the song fail.
        keyRow("tags keep only texts", R"({"tags": ["rock", 1, null, "folk"]})", "tags",
               u"rock,folk"_s);
        keyRow("tags null", R"({"tags": null})", "tags", QString());
        keyRow("tags as object", R"({"tags": {"a": 1}})", "tags", u"fails"_s);
        // The version is read leniently: the text "17" gives 17, the real 3.9 is cut to 3, and
        // both an unparsable text and a missing key give 0. None of these makes the song fail.
        keyRow("version as text", R"({"version": "17"})", "version", u"17"_s);
        keyRow("version as real", R"({"version": 3.9})", "version", u"3"_s);
        keyRow("version unparsable", R"({"version": "v2"})", "version", u"0"_s);
        keyRow("version missing", "{}", "version", u"0"_s);
        keyRow("tempo as integer", R"({"tempo_bpm": 120})", "tempoBpm", u"120"_s);
        // The kind of the JSON number counts, not its value: 120.0 is whole but written as a real,
        // so it is refused where 120 is accepted. The id row with 41.0 follows the same rule.
        keyRow("tempo as real", R"({"tempo_bpm": 120.0})", "tempoBpm", u"fails"_s);
        keyRow("recordings count missing", "{}", "recordingsCount", u"0"_s);
        // A missing count gives 0, yet a text is refused here. The recently deleted song differs:
        // it reads the text " 4 " as 4.
        keyRow("recordings count as text", R"({"recordings_count": "2"})", "recordingsCount",
               u"fails"_s);
        keyRow("id as real", R"({"id": 41.0})", "id", u"fails"_s);
        keyRow("id as text", R"({"id": "41"})", "id", u"fails"_s);
        // The marker text "<missing>" makes the patch remove the key instead of setting it. As a
        // plain text it would be a valid title and the row would not fail. These rows name the
        // field "id" only to fill the column.
        keyRow("title missing", R"({"title": "<missing>"})", "id", u"fails"_s);
        keyRow("content null", R"({"content": null})", "id", u"fails"_s);
        keyRow("user id missing", R"({"user_id": "<missing>"})", "id", u"fails"_s);
        keyRow("favourite missing", R"({"is_favorite": "<missing>"})", "id", u"fails"_s);
        keyRow("favourite as number", R"({"is_favorite": 1})", "id", u"fails"_s);
        keyRow("created at missing", R"({"created_at": "<missing>"})", "id", u"fails"_s);
        keyRow("updated at unparsable", R"({"updated_at": "today"})", "id", u"fails"_s);
        keyRow("last opened at", R"({"last_opened_at": "2024-05-06T07:08:09Z"})", "lastOpenedAt",
               u"2024-05-06T07:08:09Z"_s);
        keyRow("last opened at unparsable", R"({"last_opened_at": "now"})", "lastOpenedAt",
               u"fails"_s);
        // A creator that is not an object is dropped and the song still loads. Once it is an
        // object it is read strictly, so the text "9" as its id, two rows below, fails the whole
        // song.
        keyRow("creator as text is ignored", R"({"creator": "Ann"})", "creator", u"absent"_s);
        keyRow("creator read", R"({"creator": {"id": 9}})", "creator", u"9"_s);
        keyRow("creator failing", R"({"creator": {"id": "9"}})", "creator", u"fails"_s);
        keyRow("validation missing", "{}", "chordValidation",
               u"not_checked issues=0 valid=0 review=0"_s);
        keyRow("validation null", R"({"chord_validation": null})", "chordValidation",
               u"not_checked issues=0 valid=0 review=0"_s);
        // Unlike the creator, a validation of the wrong kind is not ignored. Only a missing or
        // null one falls back to not_checked.
        keyRow("validation as text", R"({"chord_validation": "valid"})", "chordValidation",
               u"fails"_s);
        keyRow("validation valid", R"({"chord_validation": {"status": "valid"}})",
               "chordValidation", u"valid issues=0 valid=1 review=0"_s);
        // The status defaults on its own: the issue is kept and counted while the status stays
        // not_checked. The row also shows that a code alone is enough for an issue.
        keyRow("validation without status", R"({"chord_validation": {"issues": [{"code": "X"}]}})",
               "chordValidation", u"not_checked issues=1 valid=0 review=0"_s);
        keyRow("validation needs review", R"({"chord_validation": {"status": "needs_review"}})",
               "chordValidation", u"needs_review issues=0 valid=0 review=1"_s);
        // Candidates are strict where tags are lenient: one number among the texts fails the whole
        // song instead of being skipped.
        keyRow("issue candidate of wrong kind",
               R"({"chord_validation": {"issues": [{"code": "X", "candidates": ["A", 1]}]}})",
               "chordValidation", u"fails"_s);
        keyRow("issue without code", R"({"chord_validation": {"issues": [{"token": "H7"}]}})",
               "chordValidation", u"fails"_s);
        keyRow("issue with bad allowed count",
               R"({"chord_validation": {"issues": [{"code": "X", "allowed_count": "2"}]}})",
               "chordValidation", u"fails"_s);
        keyRow("notation missing", "{}", "notation", u"absent"_s);
        // A notation object with null segments is present but empty, which differs from the
        // missing notation of the row above.
        keyRow("notation without segments", R"({"notation": {"segments": null}})", "notation",
               u"segments=0"_s);
        keyRow("notation as list", R"({"notation": []})", "notation", u"fails"_s);
        // Each segment needs a source, and the source needs its kind. A fault this deep in the
        // nesting is not contained; it fails the whole song.
        keyRow("segment without source",
               R"({"notation": {"segments": [{"segment_index": 0, "mode": "m"}]}})", "notation",
               u"fails"_s);
        keyRow("segment source without kind",
               R"({"notation": {"segments": [{"segment_index": 0, "mode": "m",
                "source": {"source_index": 1}}]}})",
               "notation", u"fails"_s);
        // The number 5 is refused as the segment's updated_at, but fullSong() passes the text
        // "whenever" there. The key is thus checked for being a text, not for being a date, unlike
        // updated_at of the song itself.
        keyRow("segment with bad updated at",
               R"({"notation": {"segments": [{"segment_index": 0, "mode": "m", "updated_at": 5,
                "source": {"source_kind": "pdf", "source_index": 1}}]}})",
               "notation", u"fails"_s);
        // Both ends of the range must be JSON integers, so [0, 4.0] fails. A null range is allowed
        // and reads as absent, as minimalSegmentDefaults() shows.
        keyRow("segment with real range",
               R"({"notation": {"segments": [{"segment_index": 0, "mode": "m",
                "range_utf16": [0, 4.0],
                "source": {"source_kind": "pdf", "source_index": 1}}]}})",
               "notation", u"fails"_s);
    }

    void songKeys()
    {
        QFETCH(QByteArray, patch);
        QFETCH(QString, field);
        QFETCH(QString, expected);
        QCOMPARE(readSongField(patch, field), expected);
    }

    void fullSong()
    {
        // Neighbouring ids differ (organisation 8, original song 6, user 5), so a getter wired to
        // the wrong one of these keys shows up. The creator, one issue and one notation segment
        // are filled in as well, so the nested records are read along the same path.
        const Json json = parseJson(R"({
            "id": 7, "title": "Song", "alternative_title": "Alt", "content": "[Am]la",
            "author": "Ann", "tempo_bpm": 96, "time_signature": "3/4", "description": "d",
            "note": "n", "original_key": "Am", "tone_range_low": "A2", "tone_range_high": "E4",
            "audio_url": "audio/b.mp3", "recordings_count": 2, "user_id": 5,
            "creator": {"id": 5, "full_name": "Ann Lee", "first_name": "Ann",
                        "last_name": "Lee", "profile_photo_url": "p"},
            "organization_id": 8, "original_song_id": 6, "tags": ["x"], "is_favorite": true,
            "last_opened_at": null, "created_at": "2024-01-02T03:04:05Z",
            "updated_at": "2024-01-02T03:04:06.250+01:00", "version": 4,
            "chord_validation": {"status": "needs_review", "schema_version": 2,
                "catalog_revision": 11, "issues": [{"code": "UNKNOWN_CHORD", "token": "H7",
                "field": "content", "token_index": 3, "start_utf16": 10, "end_utf16": 12,
                "candidates": ["B7"], "blocking": true, "allowed_count": 1}]},
            "notation": {"segments": [{"segment_index": 1,
                "source": {"import_id": 77, "source_kind": "pdf", "source_index": 2},
                "profile_id": "german", "mode": "auto", "evidence": ["H"],
                "conversions": [{"from": "H", "to": "B", "count": 3}], "unresolved_count": 1,
                "suggested_profile_id": "standard", "correctable": true,
                "range_utf16": [0, 42], "updated_at": "whenever", "raw_text": "H moll"}]}
        })");
        const SongResponse song = SongResponse::fromJson(json);
        QCOMPARE(song.id(), 7);
        QCOMPARE(song.title(), u"Song"_s);
        QCOMPARE(song.alternativeTitle(), u"Alt"_s);
        QCOMPARE(song.content(), u"[Am]la"_s);
        QCOMPARE(song.author(), u"Ann"_s);
        QCOMPARE(song.tempoBpm(), 96);
        QCOMPARE(song.timeSignature(), u"3/4"_s);
        QCOMPARE(song.description(), u"d"_s);
        QCOMPARE(song.note(), u"n"_s);
        QCOMPARE(song.originalKey(), u"Am"_s);
        QCOMPARE(song.toneRangeLow(), u"A2"_s);
        QCOMPARE(song.toneRangeHigh(), u"E4"_s);
        QCOMPARE(song.audioUrl(), u"audio/b.mp3"_s);
        QCOMPARE(song.recordingsCount(), 2);
        QCOMPARE(song.userId(), 5);
        // The creator is optional and is dereferenced here without a check, which relies on the
        // JSON above holding a creator object.
        QCOMPARE(song.creator()->fullName(), u"Ann Lee"_s);
        QCOMPARE(song.creator()->profilePhotoUrl(), u"p"_s);
        QCOMPARE(song.organizationId(), 8);
        QCOMPARE(song.originalSongId(), 6);
        QCOMPARE(song.tags(), QStringList{u"x"_s});
        QCOMPARE(song.isFavorite(), true);
        // A null last_opened_at means the song has no such date; it is not a format error. An
        // unparsable text for the same key is one, as the songKeys rows show.
        QCOMPARE(song.lastOpenedAt(), std::nullopt);
        QCOMPARE(song.createdAt(), QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5), Qt::UTC));
        // The input is 03:04:06.250 at an offset of +01:00, which is 02:04:06.250 in UTC. The
        // comparison therefore covers both the offset and the milliseconds.
        QCOMPARE(song.updatedAt(), QDateTime(QDate(2024, 1, 2), QTime(2, 4, 6, 250), Qt::UTC));
        QCOMPARE(song.version(), 4);

        const SongChordValidation &validation = song.chordValidation();
        QCOMPARE(validation.schemaVersion(), 2);
        QCOMPARE(validation.catalogRevision(), 11);
        // A failed QCOMPARE leaves the test function, so first() below is reached only when the
        // list holds an issue. The segment and conversion lists further down are guarded in the
        // same way.
        QCOMPARE(validation.issues().size(), 1);
        const SongChordIssue &issue = validation.issues().first();
        QCOMPARE(issue.code(), u"UNKNOWN_CHORD"_s);
        QCOMPARE(issue.token(), u"H7"_s);
        QCOMPARE(issue.field(), u"content"_s);
        QCOMPARE(issue.tokenIndex(), 3);
        QCOMPARE(issue.startUtf16(), 10);
        QCOMPARE(issue.endUtf16(), 12);
        QCOMPARE(issue.candidates(), QStringList{u"B7"_s});
        QCOMPARE(issue.blocking(), true);

        QCOMPARE(song.notation()->segments().size(), 1);
        const SongNotationSegment &segment = song.notation()->segments().first();
        QCOMPARE(segment.segmentIndex(), 1);
        QCOMPARE(segment.source().importId(), 77);
        QCOMPARE(segment.source().sourceIndex(), 2);
        QCOMPARE(segment.profileId(), u"german"_s);
        QCOMPARE(segment.mode(), u"auto"_s);
        QCOMPARE(segment.evidence(), QStringList{u"H"_s});
        QCOMPARE(segment.conversions().size(), 1);
        QCOMPARE(segment.conversions().first().from(), u"H"_s);
        QCOMPARE(segment.conversions().first().to(), u"B"_s);
        QCOMPARE(segment.conversions().first().count(), 3);
        QCOMPARE(segment.unresolvedCount(), 1);
        QCOMPARE(segment.suggestedProfileId(), u"standard"_s);
        QCOMPARE(segment.correctable(), true);
        // The extra parentheses are needed because the preprocessor would otherwise split the
        // macro argument at the comma inside the braces.
        QCOMPARE(segment.rangeUtf16(), (QList<qint64>{0, 42}));
        QCOMPARE(segment.rawText(), u"H moll"_s);
    }

    void minimalSegmentDefaults()
    {
        // Holds the keys a segment needs, plus some values of unexpected kinds that do not stop
        // the parse. The text "true" for correctable reads as false, since only a real JSON
        // boolean counts, and a null range reads as absent.
        const Json json = parseJson(R"({"segment_index": 0, "mode": "m", "range_utf16": null,
            "blocking": 1, "correctable": "true",
            "source": {"source_kind": "text", "source_index": 0}})");
        const SongNotationSegment segment = SongNotationSegment::fromJson(json);
        QCOMPARE(segment.rangeUtf16(), std::nullopt);
        QCOMPARE(segment.unresolvedCount(), 0);
        QCOMPARE(segment.correctable(), false);
        QCOMPARE(segment.evidence(), QStringList());
        QCOMPARE(segment.conversions().size(), 0);
        QCOMPARE(segment.source().importId(), std::nullopt);
    }

    void copyWithReplacesOnlyLastOpenedAt()
    {
        // Version 9 is set on purpose: a missing version reads as 0, so a copy that lost the field
        // would be noticed below.
        const SongResponse song = SongResponse::fromJson(patched(
            parseJson(kSong), R"({"last_opened_at": "2024-01-01T00:00:00Z", "version": 9})"));
        const QDateTime opened(QDate(2024, 6, 1), QTime(12, 0), Qt::UTC);

        const SongResponse reopened = song.copyWith(opened);
        QCOMPARE(reopened.lastOpenedAt(), opened);
        QCOMPARE(reopened.id(), song.id());
        QCOMPARE(reopened.title(), song.title());
        QCOMPARE(reopened.version(), 9);
        // The source song must keep its own date, because copyWith() returns a new record and
        // leaves the old one alone.
        QCOMPARE(song.lastOpenedAt(), QDateTime(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC));

        // Without an argument the copy keeps the date it had. Leaving the argument out does not
        // clear the field.
        QCOMPARE(song.copyWith().lastOpenedAt(), song.lastOpenedAt());
    }

    void creatorDisplayName_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("expected");
        QTest::newRow("full name")
            << QByteArray(R"({"id": 1, "full_name": " Ann Lee "})") << u"Ann Lee"_s;
        // A full name of blanks counts as missing, and the first and last names are tried next.
        // Each part is trimmed before joining, so " Ana " and " Diaz" give "Ana Diaz", and a lone
        // last name gets no leading space.
        QTest::newRow("blank full name, first only")
            << QByteArray(R"({"id": 1, "full_name": "  ", "first_name": "Ana"})") << u"Ana"_s;
        QTest::newRow("first and last trimmed")
            << QByteArray(R"({"id": 1, "first_name": " Ana ", "last_name": " Diaz"})")
            << u"Ana Diaz"_s;
        QTest::newRow("last only") << QByteArray(R"({"id": 1, "last_name": "Diaz"})") << u"Diaz"_s;
        // When nothing is left after trimming, the creator has no display name at all.
        // UserResponse differs: it always ends with a name, at worst "Guest".
        QTest::newRow("nothing usable")
            << QByteArray(R"({"id": 1, "full_name": "", "first_name": " "})") << u"absent"_s;
    }

    void creatorDisplayName()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, expected);
        QCOMPARE(text(SongCreatorResponse::fromJson(parseJson(json)).displayName()), expected);
    }

    void songSettingsDefaults()
    {
        // An empty object is a valid settings record, so every key in it is optional. What is
        // compared here are pure defaults.
        const SongSettingsResponse settings = SongSettingsResponse::fromJson(Json::object());
        compareSongPreviewDefaults(settings);
        // A failed QCOMPARE inside the helper returns only from the helper. Without this check the
        // test would run on after a failure.
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(settings.source(), u"default"_s);
        QCOMPARE(settings.updatedAt(), std::nullopt);
    }

    void songSettingsKeys_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("expected");
        // This record takes reals where integers are meant: 2.0 columns become 2, and a chord size
        // of 2.7 is cut to 2. UserAppSettingsResponse refuses reals for both of these keys.
        QTest::newRow("columns as real")
            << QByteArray(R"({"song_preview_columns": 2.0})") << u"columns=2"_s;
        QTest::newRow("chord size truncated")
            << QByteArray(R"({"song_preview_chord_size_level": 2.7})") << u"size=2"_s;
        QTest::newRow("font size from integer")
            << QByteArray(R"({"song_preview_font_size": 20})") << u"font=20.0"_s;
        QTest::newRow("source given")
            << QByteArray(R"({"source": "setlist"})") << u"source=setlist"_s;
        QTest::newRow("columns as text")
            << QByteArray(R"({"song_preview_columns": "2"})") << u"fails"_s;
        QTest::newRow("lyrics flag as text")
            << QByteArray(R"({"song_preview_show_lyrics": "true"})") << u"fails"_s;
        // Inherited and device_id have no output of their own here, but their kinds are still
        // checked: a wrong kind fails the record.
        QTest::newRow("inherited checked") << QByteArray(R"({"inherited": "yes"})") << u"fails"_s;
        QTest::newRow("device id checked") << QByteArray(R"({"device_id": 4})") << u"fails"_s;
        QTest::newRow("updated at unparsable")
            << QByteArray(R"({"updated_at": "x"})") << u"fails"_s;
    }

    void songSettingsKeys()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, expected);
        QString actual;
        try {
            const SongSettingsResponse settings = SongSettingsResponse::fromJson(parseJson(json));
            // The prefix of the expected text selects the getter, with columns as the default. A
            // row that expects "fails" but parses after all ends up with "columns=..." and so
            // still shows a mismatch.
            actual = u"columns=%1"_s.arg(settings.songPreviewColumns());
            if (expected.startsWith("size"_L1))
                actual = u"size=%1"_s.arg(settings.songPreviewChordSizeLevel());
            else if (expected.startsWith("font"_L1))
                actual = u"font=%1"_s.arg(settings.songPreviewFontSize(), 0, 'f', 1);
            else if (expected.startsWith("source"_L1))
                actual = u"source="_s + settings.source();
        } catch (const RecordFormatError &) {
            actual = u"fails"_s;
        }
        QCOMPARE(actual, expected);
    }

    void settingsQueryEquality_data()
    {
        // The rows must stream qint64 values, hence the explicit qint64(1): a plain int would not
        // match the type of the column. Each unequal row changes one part of the query: set list,
        // song or scope.
        QTest::addColumn<qint64>("otherSongId");
        QTest::addColumn<qint64>("otherSetlistId");
        QTest::addColumn<QString>("otherScope");
        QTest::addColumn<bool>("equal");
        // A set-list id of -1 stands for none.
        QTest::newRow("same") << qint64(1) << qint64(-1) << u"dev:ann"_s << true;
        QTest::newRow("with a set list") << qint64(1) << qint64(4) << u"dev:ann"_s << false;
        QTest::newRow("other song") << qint64(2) << qint64(-1) << u"dev:ann"_s << false;
        QTest::newRow("other scope") << qint64(1) << qint64(-1) << u"dev:bob"_s << false;
    }

    void settingsQueryEquality()
    {
        QFETCH(qint64, otherSongId);
        QFETCH(qint64, otherSetlistId);
        QFETCH(QString, otherScope);
        QFETCH(bool, equal);
        const SongSettingsQuery query({.songId = 1, .setlistId = {}, .cacheScope = u"dev:ann"_s});
        // Turns the marker back into an optional: -1 becomes no set list, 4 becomes a set list
        // with id 4.
        const SongSettingsQuery other({
            .songId = otherSongId,
            .setlistId = otherSetlistId < 0 ? std::nullopt : std::optional(otherSetlistId),
            .cacheScope = otherScope,
        });
        QCOMPARE(query == other, equal);
        // Equal queries must hash alike under the same seed, or a hash lookup would miss them.
        // Unequal queries may share a hash, so nothing is demanded of them.
        if (equal)
            QCOMPARE(qHash(query, 7), qHash(other, 7));

        // The lookup uses hash and equality together, as a cache keyed by queries does: an equal
        // query finds the entry, while one with another song, set list or scope does not.
        QHash<SongSettingsQuery, int> cache;
        cache.insert(query, 1);
        QCOMPARE(cache.contains(other), equal);
    }

    void recentlyDeletedSong_data()
    {
        QTest::addColumn<QByteArray>("patch");
        QTest::addColumn<QString>("expected");
        QTest::newRow("artist read") << QByteArray(R"({"artist": "Band"})") << u"artist=Band"_s;
        // Only artist is read for a deleted song. SongResponse prefers author, so the same JSON
        // can give a different name there.
        QTest::newRow("author not read")
            << QByteArray(R"({"author": "Ann"})") << u"artist=absent"_s;
        // The text " 4 " is accepted with its blanks and gives 4.
        QTest::newRow("recordings count as text")
            << QByteArray(R"({"recordings_count": " 4 "})") << u"recordings=4"_s;
        QTest::newRow("user id missing") << QByteArray(R"({"user_id": "<missing>"})") << u"fails"_s;
        QTest::newRow("favourite of wrong kind")
            << QByteArray(R"({"is_favorite": 1})") << u"fails"_s;
        QTest::newRow("tags as object") << QByteArray(R"({"tags": {}})") << u"fails"_s;
        // A required date may be neither null nor left out; this row sets null, the next one
        // removes the key.
        QTest::newRow("created at missing") << QByteArray(R"({"created_at": null})") << u"fails"_s;
        QTest::newRow("restore expiry missing")
            << QByteArray(R"({"restore_expires_at": "<missing>"})") << u"fails"_s;
    }

    void recentlyDeletedSong()
    {
        QFETCH(QByteArray, patch);
        QFETCH(QString, expected);
        const Json base = parseJson(R"({"id": 4, "title": "Gone", "user_id": 1,
            "created_at": "2024-01-01T00:00:00Z", "updated_at": "2024-01-02T00:00:00Z",
            "deleted_at": "2024-03-01T00:00:00Z", "restore_expires_at": "2024-03-31T00:00:00Z"})");
        QString actual;
        try {
            const auto song = RecentlyDeletedSongResponse::fromJson(patched(base, patch));
            QCOMPARE(song.restoreExpiresAt(), QDateTime(QDate(2024, 3, 31), QTime(0, 0), Qt::UTC));
            // The prefix again selects the output. Rows that expect "fails" fall into the
            // recordings branch, whose text cannot equal "fails" if the record should parse.
            actual = expected.startsWith("artist"_L1)
                         ? u"artist="_s + text(song.artist())
                         : u"recordings=%1"_s.arg(song.recordingsCount());
        } catch (const RecordFormatError &) {
            actual = u"fails"_s;
        }
        QCOMPARE(actual, expected);
    }

    void songbook_data()
    {
        QTest::addColumn<QByteArray>("patch");
        QTest::addColumn<QString>("expected");
        QTest::newRow("song count as text") << QByteArray(R"({"song_count": "5"})") << u"5"_s;
        QTest::newRow("song count missing") << QByteArray("{}") << u"absent"_s;
        // An unparsable count is reported as absent, the same as a missing one, and not as 0. A
        // song's version behaves differently: "v2" gives 0.
        QTest::newRow("song count unparsable")
            << QByteArray(R"({"song_count": "many"})") << u"absent"_s;
        QTest::newRow("user id missing") << QByteArray(R"({"user_id": "<missing>"})") << u"fails"_s;
        QTest::newRow("cover colour of wrong kind")
            << QByteArray(R"({"cover_color": 255})") << u"fails"_s;
    }

    void songbook()
    {
        QFETCH(QByteArray, patch);
        QFETCH(QString, expected);
        const Json base = parseJson(R"({"id": 2, "name": "Hymns", "cover_color": "red",
            "user_id": 1, "organization_id": 6, "created_at": "2024-01-01T00:00:00Z",
            "updated_at": "2024-01-02T00:00:00Z"})");
        QString actual;
        try {
            const SongbookResponse songbook = SongbookResponse::fromJson(patched(base, patch));
            // Checked for each row that parses, to show that an odd song count leaves the other
            // keys untouched.
            QCOMPARE(songbook.name(), u"Hymns"_s);
            QCOMPARE(songbook.organizationId(), 6);
            actual = number(songbook.songCount());
        } catch (const RecordFormatError &) {
            actual = u"fails"_s;
        }
        QCOMPARE(actual, expected);
    }

    void songIdItem()
    {
        const SongIdItem item =
            SongIdItem::fromJson(parseJson(R"({"id": 3, "organization_id": 9})"));
        QCOMPARE(item.id(), 3);
        QCOMPARE(item.organizationId(), 9);
        QCOMPARE(SongIdItem::fromJson(parseJson(R"({"id": 3})")).organizationId(), std::nullopt);
        // Compares the whole message, so the record name, the key and the expected kind are all
        // part of what is fixed here. Rewording the error breaks this line.
        QCOMPARE(formatErrorOf([] { SongIdItem::fromJson(parseJson(R"({"id": "3"})")); }),
                 u"SongIdItem: key \"id\" must be an integer"_s);
    }

    void copyResolutionWireForms()
    {
        // The wire form is not the enumerator's name: newCopy is written as new_copy. Renaming the
        // enumerator must not change the text.
        QCOMPARE(wireForm(SongCopyResolution::newCopy), u"new_copy"_s);
        QCOMPARE(wireForm(SongCopyResolution::overwrite), u"overwrite"_s);
    }

    void normalizeTags_data()
    {
        QTest::addColumn<QStringList>("tags");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("empty") << QStringList() << QStringList();
        // Tags are trimmed first, so a tag of blanks or a null string becomes empty and is
        // dropped.
        QTest::newRow("trimmed and blank dropped")
            << QStringList{u" rock "_s, u"  "_s, QString()} << QStringList{u"rock"_s};
        // Duplicates are found after trimming and without regard to case, so all three spellings
        // are one tag and "Worship" stays because it comes first.
        QTest::newRow("case duplicates merged, first spelling wins")
            << QStringList{u"Worship"_s, u"worship"_s, u" WORSHIP"_s} << QStringList{u"Worship"_s};
        // Compared as B, A, C and A2, the tags sort to A, A2, B, C. The output keeps each tag's
        // own spelling, so a2 stays in lower case.
        QTest::newRow("sorted by upper case") << QStringList{u"b"_s, u"A"_s, u"c"_s, u"a2"_s}
                                              << QStringList{u"A"_s, u"a2"_s, u"b"_s, u"c"_s};
    }

    void normalizeTags()
    {
        QFETCH(QStringList, tags);
        QFETCH(QStringList, expected);
        QCOMPARE(normalizeSongTags(tags), expected);
    }
};

// Runs the tests with a core application and no GUI. The moc output has to be included below
// because a class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestRecordsSong)
#include "test_records_song.moc"
