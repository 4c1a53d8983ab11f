/*
 * Checks how JSON for setlists, their songs, participants and venues becomes response objects, and
 * how those objects are copied with changes. The table-driven tests lay a row's patch over a valid
 * base record or take the row's JSON whole, call fromJson, and flatten the result to one string
 * for comparison. Optional values without content show as "absent", and a RecordFormatError
 * becomes "fails", so good, defaulted and rejected input share one expected column. The remaining
 * tests build a record directly and check its getters, mostly after a copy or conversion. Date
 * results depend on the time zone that initTestCase sets before the other tests run.
 */
#include "models/api/setlist_detail_response.h"
#include "models/api/setlist_response.h"
#include "models/api/setlist_song_response.h"
#include "models/api/venue_response.h"
#include "record_test_support.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::test;

namespace {

// Base record that the setlist and detail rows patch. It parses as it stands, which the rows with
// an empty patch rely on. Optional keys are left out on purpose of those rows: adding "song_count"
// here, for instance, would break "song count missing" and the detail rows that count songs.
const QByteArray kSetlist = R"({
    "id": 10, "title": "Sunday", "user_id": 2,
    "created_at": "2024-01-02T03:04:05Z", "updated_at": "2024-01-03T03:04:05Z"
})";

// A complete song that is spliced as text into entries or parsed by itself. Its title, texts, key
// and user id are repeated as expected values in several tests, so a change here has to be carried
// into them.
const QByteArray kEmbeddedSong = R"({
    "id": 41, "title": "Intro", "alternative_title": "Opening", "content": "[C]la",
    "original_key": "C", "user_id": 3, "is_favorite": false,
    "created_at": "2024-01-02T03:04:05Z", "updated_at": "2024-02-03T04:05:06Z"
})";

// Turns one getter's result into text so that rows for integers, flags, dates, enums and lists can
// share a QString column. A new field name in the rows needs a branch here as well.
QString setlistField(const SetlistResponse &setlist, const QString &field)
{
    if (field == "reminder"_L1)
        return number(setlist.reminderMinutesBefore());
    // The number after the date is the Qt::TimeSpec value, where 0 is Qt::LocalTime and 1 is
    // Qt::UTC. It exposes a date that has the right clock time but the wrong spec.
    if (field == "performanceDate"_L1)
        return setlist.performanceDate()
                   ? setlist.performanceDate()->toString(Qt::ISODate) + u' ' +
                         QString::number(setlist.performanceDate()->timeSpec())
                   : u"absent"_s;
    if (field == "setType"_L1)
        return wireForm(setlist.setType());
    if (field == "isChatParticipant"_L1)
        return QString::number(setlist.isChatParticipant());
    if (field == "chatAvailable"_L1)
        return QString::number(setlist.chatAvailable());
    if (field == "hasActiveSession"_L1)
        return QString::number(setlist.hasActiveSession());
    if (field == "unreadChatCount"_L1)
        return QString::number(setlist.unreadChatCount());
    if (field == "songCount"_L1)
        return number(setlist.songCount());
    // Lists the user ids in record order, so both the order and the id fallback are compared. An
    // empty list joins to an empty string.
    if (field == "participants"_L1) {
        QStringList users;
        for (const ParticipantResponse &participant : setlist.participants())
            users.append(QString::number(participant.userId()));
        return users.join(u',');
    }
    if (field == "id"_L1)
        return QString::number(setlist.id());
    // A misspelled field name ends the whole run here instead of producing a value that could be
    // mistaken for a parsing result.
    qFatal("unknown field");
}

} // namespace

// Qt Test finds the private slots through the meta-object and pairs each test with the slot of the
// same name plus "_data". Rename both together, otherwise the test runs without its rows and
// QFETCH finds no data.
class TestRecordsSetlist : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first data or test function, so the zone is in place
    // before any record date is converted. Without it the expected local times would depend on the
    // machine.
    void initTestCase()
    {
        // A zone with a half-hour offset and no daylight saving shows any local/UTC mix-up.
        qputenv("TZ", "Asia/Kolkata");
    }

    void setlistKeys_data()
    {
        addKeyColumns();
        keyRow("reminder in minutes", R"({"reminder_minutes_before": 30})", "reminder", u"30"_s);
        // Hours are converted to minutes: 2 * 60 = 120.
        keyRow("reminder in hours", R"({"reminder_hours_before": 2})", "reminder", u"120"_s);
        keyRow("reminder minutes win",
               R"({"reminder_minutes_before": 15, "reminder_hours_before": 2})", "reminder",
               u"15"_s);
        keyRow("reminder minutes as text", R"({"reminder_minutes_before": "45"})", "reminder",
               u"45"_s);
        // Text that is no number counts like a missing key here, so the hours are used: "1" gives
        // 1 * 60 = 60.
        keyRow("unparsable minutes fall back to hours",
               R"({"reminder_minutes_before": "soon", "reminder_hours_before": "1"})", "reminder",
               u"60"_s);
        keyRow("no reminder", "{}", "reminder", u"absent"_s);
        keyRow("no performance date", "{}", "performanceDate", u"absent"_s);
        // 18:00 UTC plus the zone's 5:30 gives 23:30 on the same day, and the trailing 0 says the
        // result is in local time.
        keyRow("performance date converted to local",
               R"({"performance_date": "2024-05-01T18:00:00Z"})", "performanceDate",
               u"2024-05-01T23:30:00 0"_s);
        // Without a "Z" or an offset the clock time is already local, so 18:00 must not be
        // shifted.
        keyRow("performance date without zone stays local",
               R"({"performance_date": "2024-05-01T18:00:00"})", "performanceDate",
               u"2024-05-01T18:00:00 0"_s);
        // A missing date is allowed, but one that is present and unreadable rejects the record.
        keyRow("performance date unparsable", R"({"performance_date": "Friday"})",
               "performanceDate", u"fails"_s);
        keyRow("set type studio session", R"({"set_type": "studio_session"})", "setType",
               u"studio_session"_s);
        keyRow("set type rehearsal", R"({"set_type": "rehearsal"})", "setType", u"rehearsal"_s);
        // Matching is case-sensitive, so this spelling is treated like an unknown type and gives
        // the default, performance.
        keyRow("set type other capitals", R"({"set_type": "Studio_Session"})", "setType",
               u"performance"_s);
        keyRow("set type unknown", R"({"set_type": "gig"})", "setType", u"performance"_s);
        keyRow("set type missing", "{}", "setType", u"performance"_s);
        // The default covers missing and unknown text. A value that is not text is an error
        // instead.
        keyRow("set type of wrong kind", R"({"set_type": 3})", "setType", u"fails"_s);
        keyRow("chat participant 1", R"({"is_chat_participant": 1})", "isChatParticipant", u"1"_s);
        keyRow("chat participant text true", R"({"is_chat_participant": "true"})",
               "isChatParticipant", u"1"_s);
        keyRow("chat participant true", R"({"is_chat_participant": true})", "isChatParticipant",
               u"1"_s);
        keyRow("chat participant missing", "{}", "isChatParticipant", u"0"_s);
        // Flags of this kind are lenient: 1, true and "true" count as set, while unrecognised text
        // gives false without an error.
        keyRow("chat participant maybe", R"({"is_chat_participant": "maybe"})", "isChatParticipant",
               u"0"_s);
        keyRow("chat available 0", R"({"chat_available": "0"})", "chatAvailable", u"0"_s);
        keyRow("chat available list", R"({"chat_available": [1]})", "chatAvailable", u"0"_s);
        // A false snake-case key does not hide a true camel-case one, so reading the first key
        // present would break this row.
        keyRow("active session snake false, camel true",
               R"({"has_active_session": false, "hasActiveSession": true})", "hasActiveSession",
               u"1"_s);
        keyRow("active session snake true", R"({"has_active_session": true})", "hasActiveSession",
               u"1"_s);
        // Stricter than the chat flags: the text "true" does not count as an active session,
        // although it does count for is_chat_participant.
        keyRow("active session as text", R"({"has_active_session": "true"})", "hasActiveSession",
               u"0"_s);
        keyRow("active session missing", "{}", "hasActiveSession", u"0"_s);
        keyRow("unread count as text", R"({"unread_chat_count": "3"})", "unreadChatCount", u"3"_s);
        keyRow("unread count missing", "{}", "unreadChatCount", u"0"_s);
        keyRow("song count missing", "{}", "songCount", u"absent"_s);
        // A real number without a fraction is accepted for the count, whereas order_index rejects
        // 1.0 further down.
        keyRow("song count as real", R"({"song_count": 4.0})", "songCount", u"4"_s);
        // The first participant has no user_id and takes its id, 7. The second has both, and
        // user_id 80 wins over id 8.
        keyRow("participant user id defaults to id",
               R"({"participants": [{"id": 7}, {"id": 8, "user_id": 80}]})", "participants",
               u"7,80"_s);
        // Null gives an empty list, while the object two rows down is an error.
        keyRow("participants null", R"({"participants": null})", "participants", QString());
        // The second entry lacks "id", and that one entry makes the whole setlist fail rather than
        // being dropped from the list.
        keyRow("participant failing", R"({"participants": [{"id": 7}, {"user_id": 8}]})",
               "participants", u"fails"_s);
        keyRow("participants as object", R"({"participants": {"id": 7}})", "participants",
               u"fails"_s);
        // This row and the next two expect fromJson itself to throw, so the field is just a valid
        // name that setlistField never gets to read.
        keyRow("title missing", R"({"title": "<missing>"})", "id", u"fails"_s);
        keyRow("venue id as text", R"({"venue_id": "4"})", "id", u"fails"_s);
        keyRow("updated at missing", R"({"updated_at": null})", "id", u"fails"_s);
    }

    void setlistKeys()
    {
        QFETCH(QByteArray, patch);
        QFETCH(QString, field);
        QFETCH(QString, expected);
        QString actual;
        try {
            // Parsing and reading both sit inside the try block, so an exception from either
            // becomes "fails". Other exception types are not caught and so cannot pass as an
            // expected rejection.
            actual =
                setlistField(SetlistResponse::fromJson(patched(parseJson(kSetlist), patch)), field);
        } catch (const RecordFormatError &) {
            actual = u"fails"_s;
        }
        QCOMPARE(actual, expected);
    }

    void setlistTypeLabelKeys()
    {
        QCOMPARE(labelKey(SetlistType::studioSession), u"sets.types.studio_session"_s);
        QCOMPARE(labelKey(SetlistType::practice), u"sets.types.practice"_s);
        // A missing value gives performance, the same default that the JSON rows see for an empty
        // patch.
        QCOMPARE(setlistTypeFromJson(std::nullopt), SetlistType::performance);
        QCOMPARE(setlistTypeFromJson(u"workshop"_s), SetlistType::workshop);
    }

    // A change that is not set keeps the old value, and a change set to false, 0 or an empty list
    // must still be applied. The two copies cover these two sides.
    void copyWithReplacesOnlyGivenFields()
    {
        const SetlistResponse setlist = SetlistResponse::fromJson(
            patched(parseJson(kSetlist), R"({"unread_chat_count": 4, "is_chat_participant": true,
                "participants": [{"id": 1}], "venue_id": 9})"));

        const SetlistResponse live = setlist.copyWith({.hasActiveSession = true});
        QCOMPARE(live.hasActiveSession(), true);
        QCOMPARE(live.unreadChatCount(), 4);
        QCOMPARE(live.isChatParticipant(), true);
        QCOMPARE(live.participants().size(), 1);
        QCOMPARE(live.venueId(), 9);
        // The source object must stay as it was, since copyWith returns a new record.
        QCOMPARE(setlist.hasActiveSession(), false);

        // These three values equal what a default-constructed bool, list or integer holds. A
        // copyWith that tested the value instead of whether it was given would keep true, one
        // participant and 4.
        SetlistResponse::Changes changes;
        changes.isChatParticipant = false;
        changes.participants = QList<ParticipantResponse>();
        changes.unreadChatCount = 0;
        const SetlistResponse left = setlist.copyWith(changes);
        QCOMPARE(left.isChatParticipant(), false);
        QCOMPARE(left.participants().size(), 0);
        QCOMPARE(left.unreadChatCount(), 0);
        QCOMPARE(left.hasActiveSession(), false);
        QCOMPARE(left.title(), u"Sunday"_s);
    }

    // The base record has no song_count, so the detail has to derive it. A readable count from the
    // JSON wins even when it disagrees with the list: 5 is expected with three songs.
    void detailSongCount_data()
    {
        QTest::addColumn<QByteArray>("patch");
        QTest::addColumn<QString>("expected");
        const QByteArray songs = R"("songs": [{"id": 1, "setlist_id": 10, "song_id": 5},
            {"id": 2, "setlist_id": 10, "song_id": 6}, {"id": 3, "setlist_id": 10, "song_id": 7}])";
        QTest::newRow("counted from songs") << "{" + songs + "}" << u"3"_s;
        QTest::newRow("service count wins") << "{" + songs + R"(, "song_count": 5})" << u"5"_s;
        // A count that cannot be read is ignored, and the three list entries give 3.
        QTest::newRow("unparsable count is counted")
            << "{" + songs + R"(, "song_count": "n/a"})" << u"3"_s;
        // Null songs count as an empty list, so the result is 0 and not "absent" as it is for a
        // plain setlist without a count.
        QTest::newRow("no songs") << QByteArray(R"({"songs": null})") << u"0"_s;
        // The second entry has no song_id. Skipping it would give a count of 1, but the expected
        // outcome is that the whole detail is rejected.
        QTest::newRow("one failing entry fails the detail")
            << QByteArray(R"({"songs": [{"id": 1, "setlist_id": 10, "song_id": 5},
                 {"id": 2, "setlist_id": 10}]})")
            << u"fails"_s;
        QTest::newRow("songs as object") << QByteArray(R"({"songs": {}})") << u"fails"_s;
    }

    void detailSongCount()
    {
        QFETCH(QByteArray, patch);
        QFETCH(QString, expected);
        QString actual;
        try {
            actual = number(
                SetlistDetailResponse::fromJson(patched(parseJson(kSetlist), patch)).songCount());
        } catch (const RecordFormatError &) {
            actual = u"fails"_s;
        }
        QCOMPARE(actual, expected);
    }

    void detailIsASetlistAndKeepsSongsThroughCopyWith()
    {
        const SetlistDetailResponse detail = SetlistDetailResponse::fromJson(
            patched(parseJson(kSetlist), R"({"set_type": "practice", "has_active_session": true,
                "songs": [{"id": 1, "setlist_id": 10, "song_id": 5, "order_index": 2}]})"));
        // Binding to the base type checks that the inherited part was filled from the same JSON.
        const SetlistResponse &setlist = detail;
        QCOMPARE(setlist.setType(), SetlistType::practice);
        QCOMPARE(setlist.hasActiveSession(), true);

        // The copy must still be a detail record with its songs. The count of 1 also has to
        // survive, although the JSON never stated it.
        const SetlistDetailResponse ended = detail.copyWith({.hasActiveSession = false});
        QCOMPARE(ended.hasActiveSession(), false);
        QCOMPARE(ended.songs().size(), 1);
        QCOMPARE(ended.songs().first().orderIndex(), 2);
        QCOMPARE(ended.songCount(), 1);
    }

    // Expected strings hold title, alternative title, content and original key, in that order,
    // joined by "|".
    void setlistSongTexts_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("expected");
        // Both fragments come without outer braces, so each row can append further keys before
        // closing the object.
        const QByteArray entry = R"("id": 1, "setlist_id": 10, "song_id": 41)";
        const QByteArray song = R"("song": )" + kEmbeddedSong;
        QTest::newRow("texts from the embedded song")
            << "{" + entry + ", " + song + "}" << u"Intro|Opening|[C]la|C"_s;
        // A null text is treated as missing and does not blank out the title of the embedded song.
        QTest::newRow("null title falls back to the song")
            << "{" + entry + ", " + song + R"(, "song_title": null})" << u"Intro|Opening|[C]la|C"_s;
        QTest::newRow("own texts win")
            << "{" + entry + ", " + song +
                   R"(, "song_title": "Own", "song_alternative_title": "A",
                   "song_content": "x", "song_original_key": "D"})"
            << u"Own|A|x|D"_s;
        QTest::newRow("no song, no texts") << "{" + entry + "}" << u"absent|absent|absent|absent"_s;
        // Together with the next two rows this fixes the lookup order for the key:
        // song_original_key, then songOriginalKey, then original_key, with null values passed
        // over.
        QTest::newRow("camel-case key second")
            << "{" + entry + R"(, "songOriginalKey": "E", "original_key": "F"})"
            << u"absent|absent|absent|E"_s;
        QTest::newRow("snake-case key first")
            << "{" + entry + R"(, "song_original_key": "D", "songOriginalKey": "E"})"
            << u"absent|absent|absent|D"_s;
        QTest::newRow("original key last")
            << "{" + entry + R"(, "song_original_key": null, "original_key": "F"})"
            << u"absent|absent|absent|F"_s;
        // The search stops at the first key that has a value. The number 5 is therefore an error,
        // and the usable "F" behind it is not tried.
        QTest::newRow("first present key of wrong kind")
            << "{" + entry + R"(, "songOriginalKey": 5, "original_key": "F"})" << u"fails"_s;
        // The embedded song is optional, but one that is present has to be complete.
        QTest::newRow("failing song fails the entry")
            << "{" + entry + R"(, "song": {"id": 41}})" << u"fails"_s;
        QTest::newRow("order index as real")
            << "{" + entry + R"(, "order_index": 1.0})" << u"fails"_s;
    }

    void setlistSongTexts()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, expected);
        QString actual;
        try {
            const SetlistSongResponse entry = SetlistSongResponse::fromJson(parseJson(json));
            actual = QStringList{text(entry.songTitle()), text(entry.songAlternativeTitle()),
                                 text(entry.songContent()), text(entry.songOriginalKey())}
                         .join(u'|');
        } catch (const RecordFormatError &) {
            actual = u"fails"_s;
        }
        QCOMPARE(actual, expected);
    }

    // The accepted range is -24 to 24 inclusive, so each limit is tested along with its neighbour
    // outside. Values beyond it are rejected, not clamped.
    void setlistSongTransposeSteps_data()
    {
        QTest::addColumn<QByteArray>("steps");
        QTest::addColumn<QString>("expected");
        QTest::newRow("two octaves down") << QByteArray("-24") << u"-24"_s;
        QTest::newRow("two octaves up") << QByteArray("24") << u"24"_s;
        QTest::newRow("one past the top") << QByteArray("25") << u"fails"_s;
        QTest::newRow("one past the bottom") << QByteArray("-25") << u"fails"_s;
        // Narrowed to 32 bits these read as +2 and -1.
        QTest::newRow("2^32 + 2") << QByteArray("4294967298") << u"fails"_s;
        QTest::newRow("largest 64-bit") << QByteArray("9223372036854775807") << u"fails"_s;
        // Its low 32 bits are all zero, so a narrowed value would read as 0 and pass the range
        // check.
        QTest::newRow("smallest 64-bit") << QByteArray("-9223372036854775808") << u"fails"_s;
        // This is 2^64 - 1, too large for a signed 64-bit integer. Wrapped into one it would read
        // as -1, which lies inside the range.
        QTest::newRow("largest unsigned 64-bit")
            << QByteArray("18446744073709551615") << u"fails"_s;
    }

    void setlistSongTransposeSteps()
    {
        QFETCH(QByteArray, steps);
        QFETCH(QString, expected);
        QString actual;
        try {
            // The digits are spliced in as raw text, so the JSON parser sees the number exactly as
            // the row spells it, with no C++ integer type in between.
            actual = QString::number(
                SetlistSongResponse::fromJson(
                    parseJson(R"({"id": 1, "setlist_id": 10, "song_id": 41, "transpose_steps": )" +
                              steps + "}"))
                    .transposeSteps());
        } catch (const RecordFormatError &) {
            actual = u"fails"_s;
        }
        QCOMPARE(actual, expected);
    }

    void setlistSongDefaults()
    {
        const SetlistSongResponse entry = SetlistSongResponse::fromJson(
            parseJson(R"({"id": 1, "setlist_id": 10, "song_id": 41, "transpose_steps": -2})"));
        QCOMPARE(entry.id(), 1);
        QCOMPARE(entry.setlistId(), 10);
        QCOMPARE(entry.songId(), 41);
        // No order_index was given, so the default 0 applies.
        QCOMPARE(entry.orderIndex(), 0);
        QCOMPARE(entry.transposeSteps(), -2);
        QCOMPARE(entry.song().has_value(), false);
    }

    // The song is assembled from the entry's own fields. Its id comes from song_id, 41, and not
    // from the entry's id, 1; what the entry does not know gets an empty or zero value.
    void toSongResponseWithoutEmbeddedSong()
    {
        const SetlistSongResponse entry = SetlistSongResponse::fromJson(parseJson(
            R"({"id": 1, "setlist_id": 10, "song_id": 41, "song_alternative_title": "Alt",
                "song_original_key": "G"})"));
        const SongResponse song = entry.toSongResponse();
        QCOMPARE(song.id(), 41);
        QCOMPARE(song.title(), QString());
        QCOMPARE(song.alternativeTitle(), u"Alt"_s);
        QCOMPARE(song.content(), QString());
        QCOMPARE(song.originalKey(), u"G"_s);
        QCOMPARE(song.author(), std::nullopt);
        QCOMPARE(song.recordingsCount(), 0);
        QCOMPARE(song.userId(), 0);
        QCOMPARE(song.tags(), QStringList());
        QCOMPARE(song.isFavorite(), false);
        QCOMPARE(song.version(), 0);
        QCOMPARE(song.chordValidation().status(), u"not_checked"_s);
        QCOMPARE(song.chordValidation().issues().size(), 0);
        const QDateTime epoch = QDateTime::fromMSecsSinceEpoch(0, Qt::LocalTime);
        QCOMPARE(song.createdAt(), epoch);
        // Comparing two QDateTime values compares the moment in time, so a UTC epoch would pass
        // the check above. The spec needs its own check.
        QCOMPARE(song.createdAt().timeSpec(), Qt::LocalTime);
        QCOMPARE(song.updatedAt(), epoch);
    }

    // An embedded song is returned with its own data: the entry's title "Other" does not override
    // "Intro", although songTitle() would prefer it.
    void toSongResponseReturnsTheEmbeddedSong()
    {
        const SetlistSongResponse entry = SetlistSongResponse::fromJson(parseJson(
            R"({"id": 1, "setlist_id": 10, "song_id": 41, "song_title": "Other", "song": )" +
            kEmbeddedSong + "}"));
        const SongResponse song = entry.toSongResponse();
        QCOMPARE(song.title(), u"Intro"_s);
        QCOMPARE(song.userId(), 3);
    }

    void copyWithSongTakesTheSongsTexts()
    {
        const SetlistSongResponse entry = SetlistSongResponse::fromJson(
            parseJson(R"({"id": 1, "setlist_id": 10, "song_id": 41, "order_index": 3,
                "transpose_steps": 2, "song_title": "Old", "song_original_key": "A"})"));
        // Clearing the key in the song while the entry has "A" tells replacing apart from merging.
        const SongResponse song =
            SongResponse::fromJson(patched(parseJson(kEmbeddedSong), R"({"original_key": null})"));

        const SetlistSongResponse updated = entry.copyWithSong(song);
        QCOMPARE(updated.id(), 1);
        QCOMPARE(updated.setlistId(), 10);
        QCOMPARE(updated.songId(), 41);
        QCOMPARE(updated.orderIndex(), 3);
        QCOMPARE(updated.transposeSteps(), 2);
        QCOMPARE(updated.song()->title(), u"Intro"_s);
        QCOMPARE(updated.songTitle(), u"Intro"_s);
        QCOMPARE(updated.songAlternativeTitle(), u"Opening"_s);
        QCOMPARE(updated.songContent(), u"[C]la"_s);
        // The entry's old "A" must not survive, because the new song has no key. Position and
        // transposition belong to the entry and are kept.
        QCOMPARE(updated.songOriginalKey(), std::nullopt);
    }

    // Names are trimmed, blank ones are left out and the rest are joined by one space: " Ana " and
    // "Diaz " give "Ana Diaz". "Unknown" appears when nothing remains.
    void participantDisplayName_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("expected");
        QTest::newRow("both names") << QByteArray(R"({"id": 1, "first_name": " Ana ",
            "last_name": "Diaz "})") << u"Ana Diaz"_s;
        QTest::newRow("first only") << QByteArray(R"({"id": 1, "first_name": "Ana"})") << u"Ana"_s;
        QTest::newRow("last only") << QByteArray(R"({"id": 1, "last_name": "Diaz"})") << u"Diaz"_s;
        QTest::newRow("blank names") << QByteArray(R"({"id": 1, "first_name": "  ",
            "last_name": ""})") << u"Unknown"_s;
        QTest::newRow("no names") << QByteArray(R"({"id": 1})") << u"Unknown"_s;
    }

    void participantDisplayName()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, expected);
        QCOMPARE(ParticipantResponse::fromJson(parseJson(json)).displayName(), expected);
    }

    void participantFields()
    {
        const ParticipantResponse participant = ParticipantResponse::fromJson(
            parseJson(R"({"id": 4, "user_id": 40, "profile_photo_url": "p.png",
                "app_theme_index": "303CFB-A950FB"})"));
        QCOMPARE(participant.userId(), 40);
        QCOMPARE(participant.profilePhotoUrl(), u"p.png"_s);
        QCOMPARE(participant.appThemeIndex(), u"303CFB-A950FB"_s);
        // Comparing the full message fixes the record name, the key and the expected kind. It also
        // shows that a user_id of the wrong kind is an error and does not fall back to id 4.
        QCOMPARE(formatErrorOf([] {
                     ParticipantResponse::fromJson(parseJson(R"({"id": 4, "user_id": "40"})"));
                 }),
                 u"ParticipantResponse: key \"user_id\" must be an integer"_s);
    }

    // The address may be null, while the timestamps and the organisation id are required. Expected
    // strings hold name, address and organisation id.
    void venue_data()
    {
        QTest::addColumn<QByteArray>("patch");
        QTest::addColumn<QString>("expected");
        QTest::newRow("complete") << QByteArray("{}") << u"Hall|Main St 1|6"_s;
        QTest::newRow("no address") << QByteArray(R"({"address": null})") << u"Hall|absent|6"_s;
        QTest::newRow("updated at missing")
            << QByteArray(R"({"updated_at": "<missing>"})") << u"fails"_s;
        QTest::newRow("created at unparsable")
            << QByteArray(R"({"created_at": "then"})") << u"fails"_s;
        QTest::newRow("organisation missing")
            << QByteArray(R"({"organization_id": "<missing>"})") << u"fails"_s;
    }

    void venue()
    {
        QFETCH(QByteArray, patch);
        QFETCH(QString, expected);
        const Json base = parseJson(R"({"id": 3, "name": "Hall", "address": "Main St 1",
            "organization_id": 6, "created_at": "2024-01-01T00:00:00Z",
            "updated_at": "2024-01-02T00:00:00Z"})");
        QString actual;
        try {
            const VenueResponse venue = VenueResponse::fromJson(patched(base, patch));
            actual = QStringList{venue.name(), text(venue.address()),
                                 QString::number(venue.organizationId())}
                         .join(u'|');
        } catch (const RecordFormatError &) {
            actual = u"fails"_s;
        }
        QCOMPARE(actual, expected);
    }
};

QTEST_GUILESS_MAIN(TestRecordsSetlist)
#include "test_records_setlist.moc"
