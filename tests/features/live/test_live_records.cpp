/*
 * Pins down how the live-session records read loosely typed JSON: which odd values are accepted,
 * which fall back to a default or to none, and which make the whole record throw. Table tests come
 * in pairs, where the `_data` slot fills named columns and the slot without the suffix fetches
 * them by the same names and types. The other tests build a record from inline JSON and compare
 * its getters. Later ones feed one record into another, so events become typed payloads, and
 * sessions or lifecycle events become list summaries. The slots share no state, so they can run
 * alone or in any order.
 */
#include "features/live/domain/active_live_session_summary.h"
#include "features/live/domain/live_session_audit_entry.h"
#include "features/live/domain/live_session_response.h"
#include "features/live/domain/live_setlist_event.h"
#include "features/live/domain/live_values.h"
#include "features/live/domain/song_request_info.h"
#include "models/api/record_format_error.h"

#include <QTest>

using namespace melodeck;
using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

// `addColumn` and `QFETCH` carry values through QVariant, which needs each column type declared as
// a metatype. The declarations must stand at global scope and before the first use of the type as
// a column.
Q_DECLARE_METATYPE(Json)
Q_DECLARE_METATYPE(std::optional<qint64>)
Q_DECLARE_METATYPE(std::optional<bool>)
Q_DECLARE_METATYPE(LiveSongRequestPosition)
Q_DECLARE_METATYPE(LiveSongRequestStatus)

namespace {

// Malformed text throws nlohmann's own parse error, not `RecordFormatError`, so a typo in a test's
// JSON cannot satisfy the checks that expect a `RecordFormatError`.
Json parsed(const char *text)
{
    return Json::parse(text);
}

} // namespace

// Qt Test runs the private slots in the order declared here and calls a slot's `_data` partner
// first to get its rows. A test function that is defined but not listed under the slots does not
// run.
class LiveRecordsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void integers_data();
    void integers();
    void booleans_data();
    void booleans();
    void texts();
    void timesAreLocal();
    void nestedSessionReply();
    void flatSessionReplyReadsTheSame();
    void sessionDefaultsAndLenientValues();
    void sessionTranspositionBeyondASetsRange_data();
    void sessionTranspositionBeyondASetsRange();
    void copyWithClearsWinOverValues();
    void startReplyNeedsASession();
    void auditEntryDefaults();
    void songRequestVocabulary_data();
    void songRequestVocabulary();
    void eventTypes_data();
    void eventTypes();
    void eventEnvelope();
    void lifecycleValidity_data();
    void lifecycleValidity();
    void songUpdatedPayload();
    void payloadReaders_data();
    void payloadReaders();
    void summaryFromItem();
    void summaryFromSessionAndLifecycle();
};

void LiveRecordsTest::integers_data()
{
    // The type streamed into a row has to match the column type exactly, which is why the rows
    // spell out `std::optional<qint64>` even where a plain 42 would read more simply.
    QTest::addColumn<Json>("value");
    QTest::addColumn<std::optional<qint64>>("expected");
    QTest::newRow("integer") << Json(42) << std::optional<qint64>(42);
    // Fractions are cut toward zero: 42.9 gives 42 and the next row's -2.9 gives -2, where
    // rounding down would give -3.
    QTest::newRow("fraction dropped") << Json(42.9) << std::optional<qint64>(42);
    QTest::newRow("negative fraction") << Json(-2.9) << std::optional<qint64>(-2);
    QTest::newRow("numeric text") << Json("42") << std::optional<qint64>(42);
    QTest::newRow("text with blanks") << Json(" 12 ") << std::optional<qint64>(12);
    // Text has to be a whole decimal number once trimmed. No base is detected in "0x1A", and "4.5"
    // gives none although the JSON number 42.9 above is accepted and cut.
    QTest::newRow("hexadecimal text") << Json("0x1A") << std::optional<qint64>();
    QTest::newRow("fraction text") << Json("4.5") << std::optional<qint64>();
    QTest::newRow("letters") << Json("x") << std::optional<qint64>();
    QTest::newRow("empty text") << Json("") << std::optional<qint64>();
    // A boolean is not turned into 0 or 1, unlike the opposite direction in `booleans_data`, where
    // numbers do read as booleans.
    QTest::newRow("boolean") << Json(true) << std::optional<qint64>();
    QTest::newRow("null") << Json() << std::optional<qint64>();
}

void LiveRecordsTest::integers()
{
    QFETCH(Json, value);
    QFETCH(std::optional<qint64>, expected);
    // Comparing the optionals themselves keeps "no value" apart from a value of 0.
    QCOMPARE(liveInt(value), expected);
}

void LiveRecordsTest::booleans_data()
{
    QTest::addColumn<Json>("value");
    QTest::addColumn<std::optional<bool>>("expected");
    QTest::newRow("true") << Json(true) << std::optional(true);
    // Numbers follow the C rule: zero in any form is false and everything else, negatives
    // included, is true.
    QTest::newRow("0.0") << Json(0.0) << std::optional(false);
    QTest::newRow("-1") << Json(-1) << std::optional(true);
    // The text doubles as the row name. Upper case and surrounding blanks are ignored, so " Y "
    // reads like "y"; the digits here are JSON strings, not numbers.
    for (const char *text : {"true", "1", "yes", "y", "YES", " Y "})
        QTest::newRow(text) << Json(text) << std::optional(true);
    for (const char *text : {"false", "0", "no", "n", "N", "No"})
        QTest::newRow(text) << Json(text) << std::optional(false);
    // An unrecognised text gives none rather than false, which leaves the default to the caller.
    // The object in the next row does the same.
    QTest::newRow("unknown text") << Json("maybe") << std::optional<bool>();
    QTest::newRow("object") << Json::object() << std::optional<bool>();
}

void LiveRecordsTest::booleans()
{
    QFETCH(Json, value);
    QFETCH(std::optional<bool>, expected);
    QCOMPARE(liveBool(value), expected);
}

void LiveRecordsTest::texts()
{
    // Only the outer blanks go; the one inside "a b" stays. Text that is nothing but blanks then
    // counts as none, the same as null.
    QCOMPARE(liveText(Json("  a b ")), std::optional(u"a b"_s));
    QCOMPARE(liveText(Json("   ")), std::nullopt);
    QCOMPARE(liveText(Json()), std::nullopt);
    QCOMPARE(liveText(Json(12)), std::optional(u"12"_s));
}

void LiveRecordsTest::timesAreLocal()
{
    // The reader converts the UTC instant to local time. The value is compared after going back to
    // UTC, so the test gives the same result in every time zone.
    const auto time = liveDateTime(Json("2026-03-01T10:00:00Z"));
    QVERIFY(time);
    QCOMPARE(time->timeSpec(), Qt::LocalTime);
    QCOMPARE(time->toUTC(), QDateTime(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC));
    QCOMPARE(liveDateTime(Json("yesterday")), std::nullopt);
    // A number is refused even when its digits look like a date; only text is parsed.
    QCOMPARE(liveDateTime(Json(20260301)), std::nullopt);
}

void LiveRecordsTest::nestedSessionReply()
{
    // The session's own fields sit in the inner "session" object, while `is_leader`, `presence`
    // and the leadership requests sit beside it. The values mix types on purpose: the version is
    // the text "12", and an empty leader id must come out as none, not 0.
    const auto session = LiveSetlistSessionResponse::fromJson(parsed(R"({
        "session": {"id": 7, "setlist_id": 3, "state_version": "12", "leader_user_id": ""},
        "is_leader": "yes",
        "presence": [{"user_id": "3"}, 5, {"user_id": 4, "is_active": "n"}],
        "pending_leadership_requests": [{"id": 9, "requested_by_user_id": 4,
                                         "expires_at": "2026-03-01T10:00:05Z"}, "x"]
    })"));
    QCOMPARE(session.id(), 7);
    QCOMPARE(session.setlistId(), 3);
    QCOMPARE(session.stateVersion(), 12);
    QCOMPARE(session.leaderUserId(), std::nullopt);
    QVERIFY(session.isLeader());
    // List elements that are not objects are skipped without failing the record: of the three
    // presence entries the bare 5 is dropped, leaving two. The "x" among the leadership requests
    // goes the same way.
    QCOMPARE(session.presence().size(), 2);
    QCOMPARE(session.presence().at(0).userId(), 3);
    // The first entry has no `is_active` and counts as active; the second says "n" and does not.
    QVERIFY(session.presence().at(0).isActive());
    QVERIFY(!session.presence().at(1).isActive());
    QCOMPARE(session.pendingLeadershipRequests().size(), 1);
    QCOMPARE(session.pendingLeadershipRequests().first().id(), 9);
    QCOMPARE(session.pendingLeadershipRequests().first().expiresAt()->toUTC(),
             QDateTime(QDate(2026, 3, 1), QTime(10, 0, 5), Qt::UTC));
}

void LiveRecordsTest::flatSessionReplyReadsTheSame()
{
    // Here the session fields lie on the same level as `is_leader`, with no inner object.
    // Comparing whole records covers the fields the getters above do not reach, and `true` against
    // 1 shows that equality is about the values read, not their JSON form.
    const auto flat = LiveSetlistSessionResponse::fromJson(
        parsed(R"({"id": 7, "setlist_id": 3, "is_leader": true, "presence": [{"user_id": 3}]})"));
    const auto nested = LiveSetlistSessionResponse::fromJson(parsed(
        R"({"session": {"id": 7, "setlist_id": 3}, "is_leader": 1, "presence": [{"user_id": 3}]})"));
    QVERIFY(flat == nested);
}

void LiveRecordsTest::sessionDefaultsAndLenientValues()
{
    // Unreadable values fall back quietly: "many" gives an offset of 0 and "sure" gives false,
    // while 2.9 is still cut to 2. A missing id reads as 0 and missing presence as an empty list.
    const auto session = LiveSetlistSessionResponse::fromJson(parsed(
        R"({"current_transpose_steps": 2.9, "current_line_offset": "many", "is_leader": "N",
            "takeover_allowed": "sure", "leader_is_active": 0.0})"));
    QCOMPARE(session.id(), 0);
    QCOMPARE(session.currentTransposeSteps(), 2);
    QCOMPARE(session.currentLineOffset(), 0);
    QVERIFY(!session.isLeader());
    QVERIFY(!session.takeoverAllowed());
    QVERIFY(!session.leaderIsActive());
    QVERIFY(session.presence().isEmpty());
    // Leniency ends at the outer shape: a reply that is not an object throws.
    QVERIFY_THROWS_EXCEPTION(RecordFormatError, LiveSetlistSessionResponse::fromJson(Json(3)));
}

void LiveRecordsTest::sessionTranspositionBeyondASetsRange_data()
{
    // Each row holds a fragment of JSON source, so that it can choose between a bare number and a
    // quoted one; the highest value includes its own quotes.
    QTest::addColumn<QByteArray>("steps");
    QTest::addColumn<qint64>("expected");
    // The accepted range is -24 to 24 with both ends included. A value outside it becomes 0 and is
    // not clamped, so -25 gives 0 rather than -24.
    QTest::newRow("lowest") << QByteArray("-24") << qint64(-24);
    QTest::newRow("highest as text") << QByteArray(R"("24")") << qint64(24);
    QTest::newRow("one below") << QByteArray("-25") << qint64(0);
    // Guards the order of range check and narrowing. Cut to 32 bits first, 4294967295 would become
    // -1, which lies within the range and would pass as a real transposition. The low 32 bits of
    // 2^63 - 1 give -1 as well.
    QTest::newRow("2^32 - 1") << QByteArray("4294967295") << qint64(0);
    QTest::newRow("2^63 - 1 as text") << QByteArray(R"("9223372036854775807")") << qint64(0);
}

// A transposition no set-list song may hold reads as none.
void LiveRecordsTest::sessionTranspositionBeyondASetsRange()
{
    QFETCH(QByteArray, steps);
    QFETCH(qint64, expected);
    // Splices the fragment into the object's text, for example `{"id": 7,
    // "current_transpose_steps": -25}`, so the number goes through the real JSON parser at its
    // full width.
    const auto session = LiveSetlistSessionResponse::fromJson(
        Json::parse(R"({"id": 7, "current_transpose_steps": )" + steps.toStdString() + "}"));
    QCOMPARE(session.currentTransposeSteps(), expected);
}

void LiveRecordsTest::copyWithClearsWinOverValues()
{
    const auto session = LiveSetlistSessionResponse::fromJson(parsed(
        R"({"id": 7, "setlist_id": 3, "leader_user_id": 2, "current_song_id": 11,
            "paused_at": "2026-03-01T10:00:00Z", "state_version": 4})"));
    const QDateTime later(QDate(2026, 3, 1), QTime(11, 0), Qt::UTC);
    // The song id and the pause time are given both a new value and a clear flag, and the flag
    // decides: both end up as none. The version has no clear flag set and becomes 5, and fields
    // not mentioned keep their values.
    const auto copy = session.copyWith({.currentSongId = 12,
                                        .clearCurrentSongId = true,
                                        .stateVersion = 5,
                                        .pausedAt = later,
                                        .clearPausedAt = true});
    QCOMPARE(copy.currentSongId(), std::nullopt);
    QCOMPARE(copy.pausedAt(), std::nullopt);
    QCOMPARE(copy.stateVersion(), 5);
    QCOMPARE(copy.id(), 7);
    // `QCOMPARE` needs the same type on both sides, so the expected value is wrapped in an
    // optional of `qint64`.
    QCOMPARE(copy.leaderUserId(), std::optional<qint64>(2));
    // An empty set of changes must give back an equal record; a field forgotten in the copying
    // shows up here.
    QVERIFY(session.copyWith({}) == session);
}

void LiveRecordsTest::startReplyNeedsASession()
{
    // The value under "session" is itself a nested session reply, hence two levels of "session"
    // around the id.
    const auto started = LiveSetlistStartResponse::fromJson(
        parsed(R"({"session": {"session": {"id": 4}}, "already_active": 1})"));
    QCOMPARE(started.session().id(), 4);
    QVERIFY(started.alreadyActive());
    // A flat `{"id": 4}` would do for a session record, but here the "session" key is required,
    // and the next check requires its value to be an object.
    QVERIFY_THROWS_EXCEPTION(RecordFormatError,
                             LiveSetlistStartResponse::fromJson(parsed(R"({"id": 4})")));
    QVERIFY_THROWS_EXCEPTION(RecordFormatError,
                             LiveSetlistStartResponse::fromJson(parsed(R"({"session": [1]})")));
}

void LiveRecordsTest::auditEntryDefaults()
{
    // A payload that is not an object is replaced by an empty one, so readers can look up keys
    // without checking its type. A missing event type reads as an empty string, whereas a missing
    // actor name is none.
    const auto entry = LiveSessionAuditEntry::fromJson(parsed(R"({"id": 3, "payload": [1]})"));
    QCOMPARE(entry.eventType(), QString());
    QVERIFY(entry.payload() == Json::object());
    QCOMPARE(entry.actorName(), std::nullopt);
}

void LiveRecordsTest::songRequestVocabulary_data()
{
    QTest::addColumn<Json>("position");
    QTest::addColumn<Json>("status");
    QTest::addColumn<LiveSongRequestPosition>("expectedPosition");
    QTest::addColumn<LiveSongRequestStatus>("expectedStatus");
    QTest::newRow("wire strings") << Json("NOW") << Json("PENDING") << LiveSongRequestPosition::now
                                  << LiveSongRequestStatus::pending;
    // Matching ignores upper and lower case and surrounding blanks for both words; event types,
    // tested further down, are stricter about case.
    QTest::newRow("any case, blanks around")
        << Json(" next ") << Json("Accepted") << LiveSongRequestPosition::next
        << LiveSongRequestStatus::accepted;
    QTest::newRow("end") << Json("End") << Json("rejected") << LiveSongRequestPosition::end
                         << LiveSongRequestStatus::rejected;
    QTest::newRow("unknown words")
        << Json("later") << Json("maybe") << LiveSongRequestPosition::unknown
        << LiveSongRequestStatus::unknown;
    // In the request built from this row both keys are present with the value null, since `Json()`
    // is null. Such values read as unknown and do not throw.
    QTest::newRow("missing") << Json() << Json() << LiveSongRequestPosition::unknown
                             << LiveSongRequestStatus::unknown;
}

// Besides the two parsed words, this checks the way back to the wire. The expected spelling comes
// from the row's own input, trimmed and put in upper case: " next " must be written as "NEXT".
// Rows with an unknown position skip that step, as they have no spelling to go back to.
void LiveRecordsTest::songRequestVocabulary()
{
    QFETCH(Json, position);
    QFETCH(Json, status);
    QFETCH(LiveSongRequestPosition, expectedPosition);
    QFETCH(LiveSongRequestStatus, expectedStatus);
    const SongRequestInfo request = SongRequestInfo::fromJson(
        Json{{"id", "3"}, {"insertion_position", position}, {"status", status}});
    QCOMPARE(request.id(), 3);
    QCOMPARE(request.position(), expectedPosition);
    QCOMPARE(request.status(), expectedStatus);
    // What goes out is the service's spelling, whatever came in.
    if (expectedPosition != LiveSongRequestPosition::unknown)
        QCOMPARE(wireForm(request.position()), liveText(position)->toUpper());
}

void LiveRecordsTest::eventTypes_data()
{
    QTest::addColumn<QString>("wire");
    // The index is the enumerator's numeric value. Known types take 0 to 23 and 24 stands for a
    // name that is not recognised, so inserting or reordering enumerators breaks these rows.
    QTest::addColumn<int>("index");
    QTest::newRow("first") << u"session_started"_s << 0;
    QTest::newRow("song change") << u"current_song_changed"_s << 4;
    QTest::newRow("last known") << u"song_request_rejected"_s << 23;
    QTest::newRow("blanks are trimmed") << u" pause_ended "_s << 12;
    // Blanks are trimmed but case is kept, so "Session_Started" is an unknown event.
    QTest::newRow("letter case counts") << u"Session_Started"_s << 24;
    QTest::newRow("other") << u"fireworks"_s << 24;
}

void LiveRecordsTest::eventTypes()
{
    QFETCH(QString, wire);
    QFETCH(int, index);
    const auto type = LiveSetlistEvent::fromJson(Json{{"event_type", wire.toStdString()}}).type();
    QCOMPARE(static_cast<int>(type), index);
    // A known type has to write back the trimmed name it was read from. Unrecognised types are
    // left out because many names share that one value.
    if (index < 24)
        QCOMPARE(wireName(type), wire.trimmed());
}

void LiveRecordsTest::eventEnvelope()
{
    // Ids in the envelope follow the integer rules tested above: "42" and 42.9 both give 42, and
    // the actor "x" gives none.
    const auto event = LiveSetlistEvent::fromJson(parsed(R"({
        "event_id": " e-1 ", "event_type": "current_song_changed", "setlist_id": "42",
        "session_id": 42.9, "actor_user_id": "x", "state_version": 3,
        "payload": {"loader_seconds": "8", "current_song_id": null}})"));
    QCOMPARE(event.eventId(), u"e-1"_s);
    QCOMPARE(event.setlistId(), 42);
    QCOMPARE(event.sessionId(), 42);
    QCOMPARE(event.actorUserId(), std::nullopt);
    QCOMPARE(event.loaderSeconds(), std::optional<qint64>(8));
    // A key holding null is present but has no value. Asking both questions tells an explicit
    // null, as here for the current song, from a payload that does not mention the key.
    QVERIFY(hasPayloadKey(event.payload(), "current_song_id"));
    QCOMPARE(intPayload(event.payload(), {"current_song_id"}), std::nullopt);

    const auto listPayload = LiveSetlistEvent::fromJson(parsed(R"({"payload": [1, 2]})"));
    QVERIFY(listPayload.payload() == Json::object());
    QCOMPARE(listPayload.loaderSeconds(), std::nullopt);
    QCOMPARE(listPayload.eventId(), QString());
    // The set list id is a plain number, so an unreadable value becomes 0; the actor id above is
    // optional and becomes none.
    QCOMPARE(LiveSetlistEvent::fromJson(parsed(R"({"setlist_id": "x"})")).setlistId(), 0);
}

void LiveRecordsTest::lifecycleValidity_data()
{
    QTest::addColumn<QString>("frame");
    QTest::addColumn<bool>("valid");
    // The following rows depart from this frame in one point each, so a failing row points at a
    // single condition.
    QTest::newRow("start") << uR"({"event_id": "l-1", "event_type": "session_started",
        "setlist_id": 5, "session_id": 10})"_s
                           << true;
    QTest::newRow("auto close") << uR"({"event_id": "l-1", "event_type": "session_auto_closed",
        "setlist_id": 5, "session_id": 10})"_s
                                << true;
    // Everything matches the valid frame except the type: an ordinary event about a song is not a
    // lifecycle event.
    QTest::newRow("song change") << uR"({"event_id": "l-1",
        "event_type": "current_song_changed", "setlist_id": 5, "session_id": 10})"_s
                                 << false;
    // A session id of 0 counts as no session, in line with 0 being what an unreadable id becomes.
    QTest::newRow("no session") << uR"({"event_id": "l-1", "event_type": "session_ended",
        "setlist_id": 5, "session_id": 0})"_s
                                << false;
    QTest::newRow("no id") << uR"({"event_type": "session_ended", "setlist_id": 5,
        "session_id": 10})"_s
                           << false;
}

void LiveRecordsTest::lifecycleValidity()
{
    QFETCH(QString, frame);
    QFETCH(bool, valid);
    // Parsing does not throw for an unsuitable frame; the caller has to ask `isValid()` before
    // using the event.
    QCOMPARE(LiveSetlistLifecycleEvent::fromJson(Json::parse(frame.toStdString())).isValid(),
             valid);
}

void LiveRecordsTest::songUpdatedPayload()
{
    // The ids come from both the single key and the list. The 7 appears in each but is kept once,
    // "8" and 9.0 are read as integers, and 0 and -3 are dropped, which leaves 7, 8 and 9.
    const auto event = LiveSetlistEvent::fromJson(parsed(R"({"event_type": "song_updated",
        "payload": {"song_id": 3, "version": "6", "setlist_song_id": 7,
                    "setlist_song_ids": [7, "8", 0, -3, 9.0]}})"));
    const auto payload = LiveSetlistSongUpdatedPayload::fromEvent(event);
    QCOMPARE(payload.songId, 3);
    QCOMPARE(payload.version, 6);
    // The parentheses keep the preprocessor from taking the commas inside the braces as separators
    // between macro arguments.
    QCOMPARE(payload.setlistSongIds, (QList<qint64>{7, 8, 9}));
}

void LiveRecordsTest::payloadReaders_data()
{
    // Each row reads the keys "a" then "b"; `expected` is the reader's result as text, "-"
    // for none.
    QTest::addColumn<QString>("reader");
    QTest::addColumn<Json>("payload");
    QTest::addColumn<QString>("expected");
    const auto row = [](const char *name, const char *reader, const char *payload,
                        const char *expected) {
        QTest::newRow(name) << QString::fromLatin1(reader) << Json::parse(payload)
                            << QString::fromUtf8(expected);
    };
    // An unreadable value does not end the search: "x" under the first key is passed over and 7.9
    // under the second is cut to 7.
    row("int: a text that is no number is skipped", "int", R"({"a": "x", "b": 7.9})", "7");
    row("int: the first key wins", "int", R"({"a": "3", "b": 4})", "3");
    row("int: neither key", "int", R"({"c": 1})", "-");
    row("bool: capital TRUE", "bool", R"({"a": "TRUE"})", "true");
    row("bool: the number 2", "bool", R"({"a": 2})", "true");
    row("bool: the number 0", "bool", R"({"a": 0})", "false");
    // Payload booleans accept fewer words than `liveBool`: there "yes" is true, here it is no
    // boolean at all, so the reader moves on to "b".
    row("bool: yes is skipped for the next key", "bool", R"({"a": "yes", "b": false})", "false");
    row("bool: yes alone is none", "bool", R"({"a": "yes"})", "-");
    row("string: trimmed", "string", R"({"a": "  Verse 2 "})", "Verse 2");
    row("string: a number turned into text", "string", R"({"a": 5})", "5");
    row("string: a boolean turned into text", "string", R"({"a": true})", "true");
    row("string: blanks are skipped", "string", R"({"a": "  ", "b": "after"})", "after");
    row("string: null is skipped", "string", R"({"a": null, "b": "after"})", "after");
    row("time: parsed", "time", R"({"a": "2026-03-01T10:00:00Z"})", "2026-03-01T10:00:00Z");
    // Unlike the string reader, the time reader does not trim before parsing, so blanks around an
    // otherwise good timestamp give none.
    row("time: surrounding blanks fail the parse", "time", R"({"a": " 2026-03-01T10:00:00Z "})",
        "-");
    row("time: a blank text goes on to the next key", "time",
        R"({"a": "   ", "b": "2026-03-02T08:30:00Z"})", "2026-03-02T08:30:00Z");
    row("time: a number is no time", "time", R"({"a": 1700000000})", "-");
}

void LiveRecordsTest::payloadReaders()
{
    QFETCH(QString, reader);
    QFETCH(Json, payload);
    QFETCH(QString, expected);
    const PayloadKeys keys{"a", "b"};
    // Stays empty when the chosen reader finds nothing, which the final comparison turns into "-".
    // Any reader name other than the first three ends up in the time branch, so a misspelled name
    // in a row would be run as a time.
    std::optional<QString> got;
    if (reader == u"int"_s) {
        if (const auto value = intPayload(payload, keys))
            got = QString::number(*value);
    } else if (reader == u"bool"_s) {
        if (const auto value = boolPayload(payload, keys))
            got = *value ? u"true"_s : u"false"_s;
    } else if (reader == u"string"_s) {
        got = stringPayload(payload, keys);
    } else if (const auto value = dateTimePayload(payload, keys)) {
        QCOMPARE(value->timeSpec(), Qt::LocalTime);
        // Going back to UTC keeps the text independent of the machine's time zone, and the ISO
        // form of a UTC time ends in "Z" as the rows expect.
        got = value->toUTC().toString(Qt::ISODate);
    }
    QCOMPARE(got.value_or(u"-"_s), expected);
}

void LiveRecordsTest::summaryFromItem()
{
    // An item of the running-sessions list splits its data: id, leader, version and current song
    // are in the inner session, while the set list id, title, name and participant count are
    // beside it. Title and name are trimmed.
    const auto summary = ActiveLiveSessionSummary::fromJson(parsed(R"({
        "session": {"id": 10, "leader_user_id": 2, "state_version": 3, "current_song_id": 8},
        "setlist_id": "5", "setlist_title": " Friday ", "leader_first_name": " Mara ",
        "participant_count": 4})"));
    QCOMPARE(summary.sessionId(), 10);
    QCOMPARE(summary.setlistId(), 5);
    QCOMPARE(summary.setlistTitle(), std::optional(u"Friday"_s));
    QCOMPARE(summary.leaderName(), std::optional(u"Mara"_s));
    QCOMPARE(summary.participantCount(), 4);
    QCOMPARE(summary.currentSongId(), std::optional<qint64>(8));
    // Without the inner session there is no session to list, so the item is refused instead of
    // getting id 0.
    QVERIFY_THROWS_EXCEPTION(RecordFormatError,
                             ActiveLiveSessionSummary::fromJson(parsed(R"({"setlist_id": 5})")));
}

void LiveRecordsTest::summaryFromSessionAndLifecycle()
{
    const auto session = LiveSetlistSessionResponse::fromJson(parsed(R"({
        "session": {"id": 10, "setlist_id": 5, "leader_user_id": 2, "state_version": 6},
        "presence": [{"user_id": 2}, {"user_id": 3, "is_active": false}, {"user_id": 4}]})"));
    // The held summary belongs to the same session 10 but is at version 9, ahead of the snapshot's
    // 6. It also holds a title and a leader name, which the snapshot's JSON lacks.
    const ActiveLiveSessionSummary previous({.sessionId = 10,
                                             .setlistId = 5,
                                             .setlistTitle = u"Old"_s,
                                             .leaderUserId = 2,
                                             .leaderName = u"Mara Lind"_s,
                                             .stateVersion = 9});
    const auto fromSnapshot = ActiveLiveSessionSummary::fromSession(session, previous);
    // Only active members count: of the three present, user 3 is marked inactive, leaving 2. Name
    // and title are carried over from the held summary.
    QCOMPARE(fromSnapshot.participantCount(), 2);
    QCOMPARE(fromSnapshot.leaderName(), std::optional(u"Mara Lind"_s));
    QCOMPARE(fromSnapshot.setlistTitle(), std::optional(u"Old"_s));
    // A title passed in takes precedence over the held one.
    QCOMPARE(ActiveLiveSessionSummary::fromSession(session, previous, u"New"_s).setlistTitle(),
             std::optional(u"New"_s));
    // Same session, but the version would go from 9 back to 6, and that is what counts as a
    // rollback.
    QVERIFY(previous.isRolledBackBy(fromSnapshot));

    // A start of a set list nobody listed yet: the actor leads, alone, from the frame's time.
    const auto started = LiveSetlistLifecycleEvent::fromJson(parsed(R"({"event_id": "l-2",
        "event_type": "session_started", "setlist_id": 5, "session_id": 11, "actor_user_id": 3,
        "occurred_at": "2026-03-01T10:00:00Z", "state_version": 1})"));
    // With nothing held, the title passed in is the only source for one.
    const auto fresh = ActiveLiveSessionSummary::fromLifecycle(started, std::nullopt, u"Set"_s);
    QCOMPARE(fresh.leaderUserId(), std::optional<qint64>(3));
    QCOMPARE(fresh.participantCount(), 1);
    QCOMPARE(fresh.setlistTitle(), std::optional(u"Set"_s));
    QCOMPARE(fresh.startedAt()->toUTC(), QDateTime(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC));
    // Another session keeps only the title of what was held.
    const auto replaced = ActiveLiveSessionSummary::fromLifecycle(started, previous, u"Set"_s);
    // The precedence is the reverse of `fromSession`: the held "Old" wins over the passed "Set".
    // The leader name is dropped, as session 11 replaces session 10, and version 1 is taken
    // although the held version was 9.
    QCOMPARE(replaced.setlistTitle(), std::optional(u"Old"_s));
    QCOMPARE(replaced.leaderName(), std::nullopt);
    QCOMPARE(replaced.stateVersion(), 1);
}

// Starts the tests with a `QCoreApplication`, so no display is needed. The `.moc` include after it
// has to stay, because the class with `Q_OBJECT` is defined in this source file.
QTEST_GUILESS_MAIN(LiveRecordsTest)
#include "test_live_records.moc"
