/*
 * Checks the rules behind the set list screens without showing any of them: plain functions and
 * small state objects get literal input, and their results are compared. Most cases are tables,
 * where a slot ending in _data fills rows that its namesake fetches and runs one at a time. The
 * helpers at the top build songs, set entries and participants from a valid default, so a row
 * states just what it varies. The entry tests drive a SegmentedEntry as a field would: it gains
 * focus, gets keys, then commits by Enter, by losing focus or by a save. Texts and digit order
 * depend on the Translator's shared locale, so it is put back to English before each run, and
 * today's date is fixed wherever a result rests on it.
 */
#include "../../chords/chord_test_catalog.h"
#include "features/setlists/screens/form/custom_reminder_minutes_state.h"
#include "features/setlists/screens/form/segment_text.h"
#include "features/setlists/screens/form/segmented_entry.h"
#include "features/setlists/screens/rows/set_song_row_data.h"
#include "features/setlists/screens/tiles/setlist_participant_avatars.h"
#include "features/setlists/screens/workflows/setlist_song_workflows.h"
#include "localization/translator.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::test;
using Json = nlohmann::ordered_json;

// Makes the enum known to Qt's meta type system, so that the tables can hold a kind in a column
// and QFETCH can read it back. The macro has to stand outside the namespaces, hence the full name.
Q_DECLARE_METATYPE(melodeck::SegmentedEntry::Kind)

namespace {

// A complete song whose fields can be replaced one by one. The first chord of its content is G and
// it states no key, which is what the transposition rows count from.
SongResponse song(Json extra = Json::object())
{
    Json json{{"id", 3},
              {"title", "Amazing Grace"},
              {"content", "[G]Amazing [C]grace"},
              {"user_id", 7},
              {"is_favorite", false},
              {"tags", Json::array()},
              {"created_at", "2025-01-01T00:00:00Z"},
              {"updated_at", "2025-01-01T00:00:00Z"}};
    // Replaces top-level fields of the same name and adds the others, so {"title", "  "} leaves a
    // song with a blank title and everything else as above.
    json.update(extra);
    return SongResponse::fromJson(json);
}

// The song's place in a set. Its song_id of 3 matches the id that song() gives, so change the two
// together.
SetlistSongResponse entry(qint64 steps, Json extra = Json::object())
{
    Json json{{"id", 31}, {"setlist_id", 5}, {"song_id", 3}, {"transpose_steps", steps}};
    json.update(extra);
    return SetlistSongResponse::fromJson(json);
}

// The song shown and the entry go in separately, so a test can leave a field blank in one and fill
// it in the other.
SetSongRowData row(const SongResponse &shown, qint64 steps, Json entryExtra = Json::object())
{
    return SetSongRowData::fromSetlistSong(true, ChordRendering(assetParser()), shown, 0, false,
                                           false, entry(steps, std::move(entryExtra)),
                                           ChordNotation());
}

// Flattens the entries to "labelKey=value", so a single list comparison covers keys, values, order
// and the absence of further entries.
QStringList labelsOf(const SetSongRowData &data)
{
    QStringList labels;
    for (const SetSongMetadataEntry &entry : data.metadataEntries())
        labels.append(entry.labelKey + u'=' + entry.value);
    return labels;
}

// The participant's own id is 100 above the user id, so code that mixed up the two could not pass
// by chance. User 2 has the id 102 and the first name P2.
ParticipantResponse participant(qint64 userId)
{
    return ParticipantResponse(
        {.id = 100 + userId, .userId = userId, .firstName = u"P%1"_s.arg(userId)});
}

// Types the keys into a fresh entry: digits, and T (Tab), E (Enter), B (Backspace), L and R
// (arrows); P toggles AM and PM.
void type(SegmentedEntry &entry, const QString &keys)
{
    for (const QChar key : keys) {
        if (key == u'P') {
            entry.togglePeriod();
            continue;
        }
        // Any character that is neither one of these letters nor a digit has a digitValue of -1
        // and would be sent as the key before 0, so the key strings must keep to this alphabet.
        const int code = key == u'T'   ? int(Qt::Key_Tab)
                         : key == u'E' ? int(Qt::Key_Return)
                         : key == u'B' ? int(Qt::Key_Backspace)
                         : key == u'L' ? int(Qt::Key_Left)
                         : key == u'R' ? int(Qt::Key_Right)
                                       : int(Qt::Key_0) + key.digitValue();
        const QString text = key.isDigit() ? QString(key) : QString();
        // The entry has to take every press, so keys placed after an Enter that ended the editing
        // fail here. QVERIFY returns from this helper only: the failure is recorded, but the
        // calling test goes on.
        QVERIFY(entry.handleKey(code, text, true, false));
        entry.handleKey(code, text, false, false);
    }
}

} // namespace

// Qt Test calls the private slots in the order they are declared, once for each row where there is
// a table, with init() before each of those runs.
class SetlistsRulesTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The locale belongs to the one Translator of the process, so a Korean or German row would
    // otherwise colour whatever runs after it.
    void init() { Translator::instance().setLocale(AppLocale::english()); }
    void cleanupTestCase() { Translator::instance().setLocale(AppLocale::english()); }

    void orderTextHasTwoDigitsAtLeast();
    void rowMetadata_data();
    void rowMetadata();
    void rowTitleFallsBackToTheEntry();
    void editRestriction_data();
    void editRestriction();
    void tileShowsFiveParticipants();
    void reminderLabels_data();
    void reminderLabels();
    void reminderWheels_data();
    void reminderWheels();
    void segmentedEntry_data();
    void segmentedEntry();
    void entryKeysOutsideEditingPassOn();
    void dateEntryReadsAsTheLanguageWrites_data();
    void dateEntryReadsAsTheLanguageWrites();
    void typedDateCountsOnceComplete_data();
    void typedDateCountsOnceComplete();
    void leavingTakesWhatWasTyped_data();
    void leavingTakesWhatWasTyped();
    void invalidCommitKeepsEditing();
    void pickerPressSuppressesTheField();
};

// The argument counts from zero and the text from one: 9 gives 10. Two digits are a minimum and
// not a limit, so 99 gives 100 uncut.
void SetlistsRulesTest::orderTextHasTwoDigitsAtLeast()
{
    QCOMPARE(setSongOrderText(0), u"01"_s);
    QCOMPARE(setSongOrderText(9), u"10"_s);
    QCOMPARE(setSongOrderText(99), u"100"_s);
}

void SetlistsRulesTest::rowMetadata_data()
{
    QTest::addColumn<Json>("songFields");
    QTest::addColumn<qint64>("steps");
    QTest::addColumn<QStringList>("entries");

    // Without a stated key the G of the first chord is the base: two semitones up is A. The base
    // itself gets no entry, because the song does not state it.
    QTest::newRow("key from the first chord, +2: no key entry, plays in A")
        << Json::object() << qint64(2) << QStringList{u"sets.song_transpose_metadata=A"_s};
    QTest::newRow("stated key, no transposition")
        << Json{{"original_key", " F "}} << qint64(0) << QStringList{u"sets.song_key_metadata=F"_s};
    // Every pitch moves by the same two semitones: key C to D, low end C3 to D3, high end G4 to
    // A4. The key entry still names the untransposed C.
    QTest::newRow("range moved by +2")
        << Json{{"original_key", "C"}, {"tone_range_low", "C3"}, {"tone_range_high", "G4"}}
        << qint64(2)
        << QStringList{u"sets.song_key_metadata=C"_s, u"sets.song_transpose_metadata=D"_s,
                       u"preview.range=D3-A4"_s};
    // With one end missing there is no dash, just the end that is known, its surrounding blanks
    // trimmed.
    QTest::newRow("one end of the range, kept as stored")
        << Json{{"tone_range_low", " C3 "}} << qint64(0) << QStringList{u"preview.range=C3"_s};
    // A metre of nothing but blanks counts as not given, so the tempo stands alone.
    QTest::newRow("tempo and a blank metre")
        << Json{{"tempo_bpm", 120}, {"time_signature", "  "}} << qint64(0)
        << QStringList{u"sets.song_tempo_metadata=120 BPM"_s};
    QTest::newRow("metre") << Json{{"time_signature", " 3/4 "}} << qint64(0)
                           << QStringList{u"sets.song_time_signature_metadata=3/4"_s};
}

void SetlistsRulesTest::rowMetadata()
{
    QFETCH(Json, songFields);
    QFETCH(qint64, steps);
    QFETCH(QStringList, entries);

    const SetSongRowData data = row(song(songFields), steps);
    QCOMPARE(labelsOf(data), entries);
    // Each row of this table has at least one entry, so this checks the true side; the row without
    // metadata is covered by rowTitleFallsBackToTheEntry.
    QCOMPARE(data.hasWideMetadata(), !entries.isEmpty());
}

// Two blanks count as no title, so the entry's song_title is taken. Empty content has no chord to
// derive a key from, which leaves the dash as key label.
void SetlistsRulesTest::rowTitleFallsBackToTheEntry()
{
    const SetSongRowData data =
        row(song({{"title", "  "}, {"content", ""}}), 0, {{"song_title", "From the set"}});
    QCOMPARE(data.title, u"From the set"_s);
    QVERIFY(!data.author);
    QVERIFY(!data.hasWideMetadata());
    QCOMPARE(data.baseKeyLabel, u"-"_s);
}

void SetlistsRulesTest::editRestriction_data()
{
    QTest::addColumn<QDateTime>("date");
    QTest::addColumn<QString>("key");

    // Has to be the same day that editRestriction() passes as today, or both sides of the boundary
    // shift. The rule compares days and not times: one minute before midnight is past, midnight
    // itself is not.
    const QDate today(2025, 7, 15);
    QTest::newRow("yesterday 23:59")
        << QDateTime(today.addDays(-1), QTime(23, 59)) << u"sets.past_set_read_only"_s;
    QTest::newRow("today 00:00") << QDateTime(today, QTime(0, 0)) << u"sets.no_edit_permission"_s;
    QTest::newRow("no date") << QDateTime() << u"sets.no_edit_permission"_s;
}

void SetlistsRulesTest::editRestriction()
{
    QFETCH(QDateTime, date);
    QFETCH(QString, key);
    // The table writes "no date" as an invalid QDateTime, while the function under test expects an
    // empty optional.
    const std::optional<QDateTime> given = date.isValid() ? std::optional(date) : std::nullopt;
    QCOMPARE(setlistEditRestrictionKey(given, QDate(2025, 7, 15)), key);
}

void SetlistsRulesTest::tileShowsFiveParticipants()
{
    QList<ParticipantResponse> seven;
    for (qint64 id = 1; id <= 7; ++id)
        seven.append(participant(id));
    // Five of the seven fit and two are counted as overflow. The user id passed in comes to the
    // front although it is sixth in the list, and the others keep their order: 6, 1, 2 and so on.
    const auto avatars = SetlistParticipantAvatars::forTile(seven, 6);
    QCOMPARE(avatars.visible.size(), 5);
    QCOMPARE(avatars.overflow, 2);
    QCOMPARE(avatars.visible.first().userId(), 6);
    QCOMPARE(avatars.visible.at(1).userId(), 1);
    // Exactly five is the edge at which nothing overflows, here without an own user to move
    // forward.
    QCOMPARE(SetlistParticipantAvatars::forTile(seven.mid(0, 5), std::nullopt).overflow, 0);
    QCOMPARE(participantInitial(participant(2)), u"P"_s);
}

// Whole days win over hours (4320 minutes are 3 days), whole hours over minutes, and a mix is
// abbreviated: 90 is 1 h 30 min. One day and one hour have their own singular texts.
void SetlistsRulesTest::reminderLabels_data()
{
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("label");

    QTest::newRow("72 hours") << 72 * 60 << u"3 days before"_s;
    QTest::newRow("one day") << 1440 << u"1 day before"_s;
    QTest::newRow("one hour") << 60 << u"1 hour before"_s;
    QTest::newRow("hours") << 120 << u"2 hours before"_s;
    QTest::newRow("hours and minutes") << 90 << u"1 h 30 min before"_s;
    QTest::newRow("minutes") << 45 << u"45 minutes before"_s;
}

void SetlistsRulesTest::reminderLabels()
{
    QFETCH(int, minutes);
    QFETCH(QString, label);
    QCOMPARE(SegmentText::reminderLabel(minutes), label);
}

// The hours in hourSteps are chosen one after the other once the initial minutes are set. The
// later columns hold what both wheels then read, the minutes saved, and whether the minute wheel
// can still move each way.
void SetlistsRulesTest::reminderWheels_data()
{
    QTest::addColumn<int>("initial");
    QTest::addColumn<QList<int>>("hourSteps");
    QTest::addColumn<int>("hours");
    QTest::addColumn<int>("minutePart");
    QTest::addColumn<int>("saved");
    QTest::addColumn<bool>("minutesBack");
    QTest::addColumn<bool>("minutesForward");

    QTest::newRow("nothing gives five minutes")
        << 0 << QList<int>{} << 0 << 5 << 5 << false << true;
    QTest::newRow("the default hour") << 60 << QList<int>{} << 1 << 0 << 60 << true << true;
    // Taking 1:00 down to no hours would leave 0:00, which is not a reminder, so the minute wheel
    // moves to 5, its lowest place there.
    QTest::newRow("1:00, hours to 0") << 60 << QList<int>{0} << 0 << 5 << 5 << false << true;
    // 5000 is cut to the limit of 48 hours, 2880 minutes. At the limit no minutes can be added, so
    // the minute wheel has nowhere to go.
    QTest::newRow("above two days") << 5000 << QList<int>{} << 48 << 0 << 2880 << false << false;
    // Minutes are rounded to fives without a carry into the hours: 58 becomes 60 on the minute
    // wheel beside 0 hours, and 60 is saved. In the same way 119 is 1:59 and reads 1:60.
    QTest::newRow("58 reads 0:60") << 58 << QList<int>{} << 0 << 60 << 60 << true << true;
    QTest::newRow("119 saves 120") << 119 << QList<int>{} << 1 << 60 << 120 << true << true;
    QTest::newRow("2878 saves 2880") << 2878 << QList<int>{} << 47 << 60 << 2880 << true << true;
    // Choosing 48 hours drops the 30 minutes of 1:30, and going back to 3 hours does not bring
    // them back, so 180 is saved and not 210.
    QTest::newRow("48 hours, then back")
        << 90 << QList<int>{48, 3} << 3 << 0 << 180 << true << true;
    QTest::newRow("rounded to five") << 7 << QList<int>{} << 0 << 5 << 5 << false << true;
    QTest::newRow("8 gives 10") << 8 << QList<int>{} << 0 << 10 << 10 << true << true;
}

void SetlistsRulesTest::reminderWheels()
{
    QFETCH(int, initial);
    QFETCH(QList<int>, hourSteps);
    QFETCH(int, hours);
    QFETCH(int, minutePart);
    QFETCH(int, saved);
    QFETCH(bool, minutesBack);
    QFETCH(bool, minutesForward);

    CustomReminderMinutesState wheels;
    wheels.setInitialMinutes(initial);
    for (const int h : hourSteps)
        wheels.selectHours(h);
    QCOMPARE(wheels.selectedHours(), hours);
    QCOMPARE(wheels.selectedMinutePart(), minutePart);
    QCOMPARE(wheels.selectedMinutes(), saved);
    QCOMPARE(wheels.minutesCanStepBack(), minutesBack);
    QCOMPARE(wheels.minutesCanStepForward(), minutesForward);
}

// A row with a value in taken expects its Enter to end the editing with that value, and text is
// then not looked at. An empty taken means that the entry must still be editing and show text.
void SetlistsRulesTest::segmentedEntry_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<SegmentedEntry::Kind>("kind");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("taken");
    QTest::addColumn<QString>("text");

    const auto date = SegmentedEntry::Date;
    const auto time = SegmentedEntry::Time;
    const auto reminder = SegmentedEntry::Reminder;
    QTest::newRow("day first: 30 April")
        << u"de"_s << date << u"300425E"_s << u"2025-04-30"_s << QString();
    // April has 30 days, so the 31st becomes the 30th instead of being refused or running into
    // May. The two February rows do the same with 28 days in 2025 and 29 in 2024.
    QTest::newRow("day first: 31/04 clamps")
        << u"de"_s << date << u"310425E"_s << u"2025-04-30"_s << QString();
    QTest::newRow("day first: 31/02/25 clamps")
        << u"de"_s << date << u"310225E"_s << u"2025-02-28"_s << QString();
    QTest::newRow("day first: 30/02/24 leap")
        << u"de"_s << date << u"300224E"_s << u"2024-02-29"_s << QString();
    QTest::newRow("year 99") << u"de"_s << date << u"010199E"_s << u"2099-01-01"_s << QString();
    // The 1 replaces the month of today's 7/15/25. A following 3 would make month 13, so it is
    // dropped and the 1 stays.
    QTest::newRow("month first: 13 keeps 1")
        << u"en"_s << date << u"13"_s << QString() << u"1/15/25"_s;
    // Day 00 cannot be brought into range, so Enter is refused: the entry goes on editing and
    // shows today's date again in place of the zeros.
    QTest::newRow("two zeros in the day")
        << u"de"_s << date << u"00E"_s << QString() << u"15.07.25"_s;
    // Two steps left from the day stay on the day. Leaving a segment pads its single digit, so 1
    // and 2 read 01 and 02, while the lone 0 of the year stays as typed.
    QTest::newRow("arrows stay at the ends")
        << u"de"_s << date << u"LL1R2R0RT"_s << QString() << u"01.02.0"_s;
    // The language's own order: Korean and Hungarian write the year first, then the month.
    QTest::newRow("year first: 28 December")
        << u"ko"_s << date << u"261228E"_s << u"2026-12-28"_s << QString();
    QTest::newRow("year first: 13 is no month")
        << u"hu"_s << date << u"2613"_s << QString() << u"26. 1. 15."_s;
    QTest::newRow("Croatian: 28 December")
        << u"hr"_s << date << u"281226E"_s << u"2026-12-28"_s << QString();
    // Tab closes the hour after one digit, so 7 becomes 07 and the next digits go to the minutes.
    QTest::newRow("24-hour: 7 and Tab") << u"de"_s << time << u"7T30E"_s << u"07:30"_s << QString();
    // A time not chosen yet is typed over blanks; minutes left blank are on the hour.
    QTest::newRow("24-hour: 3 then 5") << u"de"_s << time << u"35"_s << QString() << u"3:--"_s;
    QTest::newRow("24-hour: the hour alone")
        << u"de"_s << time << u"17E"_s << u"17:00"_s << QString();
    // Unlike blank minutes, a blank hour has no default. Enter is refused and the typed 30 is gone
    // too.
    QTest::newRow("a blank hour is refused")
        << u"de"_s << time << u"T30E"_s << QString() << u"--:--"_s;
    // The entry starts on PM, so P turns it to AM, and 12 AM is hour 0. Without the P the same
    // digits mean a quarter past noon.
    QTest::newRow("12-hour: 12:15 AM") << u"en"_s << time << u"P1215E"_s << u"00:15"_s << QString();
    QTest::newRow("12-hour: 12:15 PM") << u"en"_s << time << u"1215E"_s << u"12:15"_s << QString();
    QTest::newRow("12-hour: 00 refused") << u"en"_s << time << u"00"_s << QString() << u"0:--"_s;
    // After 12 the entry stands on the blank minutes. The backspaces lead back into the hour,
    // where the 9 then starts afresh.
    QTest::newRow("backspace on blank minutes")
        << u"de"_s << time << u"12BB9"_s << QString() << u"9:--"_s;
    QTest::newRow("reminder 72 hours") << u"en"_s << reminder << u"72E"_s << u"4320"_s << QString();
    QTest::newRow("reminder 0:03 is 5") << u"en"_s << reminder << u"0T03E"_s << u"5"_s << QString();
    // Typed minutes are rounded to fives but stop at 55 within their hour: 1:58 gives 60 + 55 =
    // 115 and 99:59 gives 5940 + 55 = 5995. The wheels differ here, since they turn 58 into 60.
    QTest::newRow("reminder 1:58 is 115")
        << u"en"_s << reminder << u"1T58E"_s << u"115"_s << QString();
    QTest::newRow("reminder 99:59") << u"en"_s << reminder << u"9959E"_s << u"5995"_s << QString();
}

void SetlistsRulesTest::segmentedEntry()
{
    QFETCH(QString, locale);
    QFETCH(SegmentedEntry::Kind, kind);
    QFETCH(QString, keys);
    QFETCH(QString, taken);
    QFETCH(QString, text);

    Translator::instance().setLocale(AppLocale::fromTag(locale));
    SegmentedEntry entry(kind);
    // Segments that are not typed keep today's values, so the results would change from day to day
    // without a fixed date.
    entry.setToday([] { return QDate(2025, 7, 15); });
    entry.setTime(std::nullopt);
    entry.focusGained();
    QVERIFY(entry.editing());
    type(entry, keys);
    if (taken.isEmpty()) {
        QVERIFY(entry.editing());
        QCOMPARE(entry.text(), text);
        return;
    }
    QVERIFY(!entry.editing());
    if (kind == SegmentedEntry::Date)
        QCOMPARE(entry.date()->toString(Qt::ISODate), taken);
    else if (kind == SegmentedEntry::Time)
        QCOMPARE(entry.time()->toString(u"HH:mm"_s), taken);
    else
        QCOMPARE(QString::number(entry.minutes()), taken);
}

void SetlistsRulesTest::dateEntryReadsAsTheLanguageWrites_data()
{
    // One date in all languages, 28 December 2026, because 28, 12 and 26 differ from each other:
    // the digits alone tell which segment is which.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("editable");

    QTest::newRow("de") << u"de"_s << u"28.12.26"_s;
    QTest::newRow("ru") << u"ru"_s << u"28.12.26"_s;
    QTest::newRow("en") << u"en"_s << u"12/28/26"_s;
    QTest::newRow("hr") << u"hr"_s << u"28. 12. 26."_s;
    QTest::newRow("ko") << u"ko"_s << u"26. 12. 28."_s;
    QTest::newRow("hu") << u"hu"_s << u"26. 12. 28."_s;
    QTest::newRow("nl") << u"nl"_s << u"28-12-26"_s;
    QTest::newRow("pt-BR") << u"pt-BR"_s << u"28/12/26"_s;
}

// The date being edited reads in the order and with the separators of the language's short
// date, each segment selects its own digits, and a date typed over it is taken as written.
void SetlistsRulesTest::dateEntryReadsAsTheLanguageWrites()
{
    QFETCH(QString, locale);
    QFETCH(QString, editable);

    Translator::instance().setLocale(AppLocale::fromTag(locale));
    SegmentedEntry entry(SegmentedEntry::Date);
    entry.setToday([] { return QDate(2026, 12, 28); });
    entry.focusGained();
    QCOMPARE(entry.text(), editable);
    // Finds the three runs of digits in the expected text itself. The end is the position after
    // the last digit, the same convention that selectionEnd() follows.
    const QList<SegmentText::Range> digits = [&] {
        QList<SegmentText::Range> runs;
        static const QRegularExpression run(u"\\d+"_s);
        for (const QRegularExpressionMatch &match : run.globalMatch(editable))
            runs.append({int(match.capturedStart()), int(match.capturedEnd())});
        return runs;
    }();
    QCOMPARE(digits.size(), 3);
    for (int segment = 0; segment < 3; ++segment) {
        QCOMPARE(entry.activeSegment(), segment);
        QCOMPARE(entry.selectionStart(), digits.at(segment).start);
        QCOMPARE(entry.selectionEnd(), digits.at(segment).end);
        type(entry, u"T"_s);
    }
    // The same keys in the language's order give 3 February 2027.
    QString keys;
    // Rebuilds the key string in the order of the language: "28.12.26" gives 030227 and "26. 12.
    // 28." gives 270203, both meaning 3 February 2027.
    for (const auto &[start, end] : digits) {
        const QString part = editable.mid(start, end - start);
        keys += part == u"28"_s ? u"03"_s : part == u"12"_s ? u"02"_s : u"27"_s;
    }
    // The tabs have moved through the segments. Leaving and entering again puts the entry back on
    // the first one, where the keys have to start.
    entry.focusLost();
    entry.focusGained();
    type(entry, keys + u"E"_s);
    QCOMPARE(entry.date(), std::optional(QDate(2027, 2, 3)));
}

void SetlistsRulesTest::entryKeysOutsideEditingPassOn()
{
    SegmentedEntry entry(SegmentedEntry::Time);
    // Before the field has focus the entry returns false, which leaves the key to others. The last
    // two arguments tell a press from a release and mark an automatic repeat.
    QVERIFY(!entry.handleKey(Qt::Key_5, u"5"_s, true, false));
    entry.focusGained();
    // A release or an auto-repeated press changes nothing, but the field never sees it.
    const QString before = entry.text();
    QVERIFY(entry.handleKey(Qt::Key_5, u"5"_s, true, true));
    QVERIFY(entry.handleKey(Qt::Key_5, u"5"_s, false, false));
    QCOMPARE(entry.text(), before);
}

void SetlistsRulesTest::typedDateCountsOnceComplete_data()
{
    QTest::addColumn<QString>("keys");
    // Empty: no date yet.
    QTest::addColumn<QString>("shown");
    QTest::newRow("nothing typed") << QString() << QString();
    // A 3 may still become 30 or 31, so it stands for no date yet. With 30 the day is complete,
    // and month and year come from today.
    QTest::newRow("one digit of the day") << u"3"_s << QString();
    QTest::newRow("the day, on today's month") << u"30"_s << u"2025-07-30"_s;
    QTest::newRow("the whole date") << u"301226"_s << u"2026-12-30"_s;
    // The year has just the 2 of 26, so a date that counted after four digits stops counting until
    // the sixth.
    QTest::newRow("one digit of the year") << u"30122"_s << QString();
    QTest::newRow("a day that cannot be") << u"00"_s << QString();
}

// While a date is being typed, the one it stands for counts as soon as every segment is
// complete, before it is committed; the stored date changes only with the commit.
void SetlistsRulesTest::typedDateCountsOnceComplete()
{
    QFETCH(QString, keys);
    QFETCH(QString, shown);

    Translator::instance().setLocale(AppLocale::fromTag(u"de"_s));
    SegmentedEntry entry(SegmentedEntry::Date);
    entry.setToday([] { return QDate(2025, 7, 15); });
    entry.focusGained();
    type(entry, keys);
    QVERIFY(entry.editing());
    QCOMPARE(entry.dateShown() ? entry.dateShown()->toString(Qt::ISODate) : QString(), shown);
    // The form can already read dateShown(), while date() stays empty until takeTyped() below
    // commits.
    QCOMPARE(entry.date(), std::nullopt);
    if (shown.isEmpty())
        return;
    // Saving the form takes it.
    entry.takeTyped();
    QVERIFY(!entry.editing());
    QCOMPARE(entry.date()->toString(Qt::ISODate), shown);
}

// Leaving is more generous than dateShown(): a lone digit counts as the whole segment, so 3 is the
// 3rd of the month. What makes no valid value, such as day 00 or a reminder of 0:00, is dropped
// without a commit.
void SetlistsRulesTest::leavingTakesWhatWasTyped_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<SegmentedEntry::Kind>("kind");
    QTest::addColumn<QString>("keys");
    // Empty: the stored value stays as it was.
    QTest::addColumn<QString>("taken");

    const auto date = SegmentedEntry::Date;
    const auto time = SegmentedEntry::Time;
    const auto reminder = SegmentedEntry::Reminder;
    QTest::newRow("month first: 1230") << u"en"_s << date << u"1230"_s << u"2025-12-30"_s;
    QTest::newRow("day first: a lone day digit") << u"de"_s << date << u"3"_s << u"2025-07-03"_s;
    QTest::newRow("a lone hour digit") << u"de"_s << time << u"9"_s << u"09:00"_s;
    // The untouched marker is PM, so 9 is 21:00 here but 09:00 in the 24-hour row above.
    QTest::newRow("12-hour with its PM") << u"en"_s << time << u"9"_s << u"21:00"_s;
    QTest::newRow("reminder hours") << u"en"_s << reminder << u"2"_s << u"120"_s;
    QTest::newRow("only passed through") << u"de"_s << date << QString() << QString();
    QTest::newRow("a day that cannot be") << u"de"_s << date << u"00"_s << QString();
    QTest::newRow("reminder of nothing") << u"en"_s << reminder << u"0T0"_s << QString();
    QTest::newRow("after a refused Enter") << u"de"_s << date << u"00E"_s << QString();
}

void SetlistsRulesTest::leavingTakesWhatWasTyped()
{
    QFETCH(QString, locale);
    QFETCH(SegmentedEntry::Kind, kind);
    QFETCH(QString, keys);
    QFETCH(QString, taken);

    Translator::instance().setLocale(AppLocale::fromTag(locale));
    SegmentedEntry entry(kind);
    entry.setToday([] { return QDate(2025, 7, 15); });
    // Watches that a value taken is announced exactly once, and that passing through or a dropped
    // input announces nothing.
    QSignalSpy committed(&entry, &SegmentedEntry::committed);
    entry.focusGained();
    type(entry, keys);
    entry.focusLost();
    QVERIFY(!entry.editing());
    QCOMPARE(committed.size(), taken.isEmpty() ? 0 : 1);
    if (kind == SegmentedEntry::Date)
        QCOMPARE(entry.date() ? entry.date()->toString(Qt::ISODate) : QString(), taken);
    else if (kind == SegmentedEntry::Time)
        QCOMPARE(entry.time() ? entry.time()->toString(u"HH:mm"_s) : QString(), taken);
    else
        QCOMPARE(entry.minutes(), taken.isEmpty() ? 60 : taken.toInt());
}

// A refused Enter restores everything at once: the stored 60 minutes, the text 1:00 and the hour
// as active segment, ready to be typed again.
void SetlistsRulesTest::invalidCommitKeepsEditing()
{
    Translator::instance().setLocale(AppLocale::fromTag(u"de"_s));
    SegmentedEntry reminder(SegmentedEntry::Reminder);
    reminder.focusGained();
    type(reminder, u"0T0E"_s);
    QVERIFY(reminder.editing());
    QCOMPARE(reminder.minutes(), 60);
    QCOMPARE(reminder.text(), u"1:00"_s);
    QCOMPARE(reminder.activeSegment(), 0);
}

// A press on the picker button ends the editing and keeps a focus that arrives meanwhile from
// starting it again. Each release returns a number, and only the number of the latest press lifts
// the suppression. A tap on the field afterwards edits as usual, and a disabled entry reacts to
// neither tap nor focus.
void SetlistsRulesTest::pickerPressSuppressesTheField()
{
    SegmentedEntry entry(SegmentedEntry::Date);
    entry.focusGained();
    entry.pickerPressed();
    QVERIFY(!entry.editing());
    entry.focusGained();
    QVERIFY(!entry.editing());
    const int first = entry.pickerReleased();
    entry.pickerPressed();
    // A late release of the first press leaves the second one's suppression.
    entry.endSuppression(first);
    QVERIFY(entry.suppressed());
    entry.endSuppression(entry.pickerReleased());
    QVERIFY(!entry.suppressed());
    entry.tapped();
    QVERIFY(entry.editing());

    SegmentedEntry off(SegmentedEntry::Reminder);
    off.setEnabled(false);
    off.tapped();
    off.focusGained();
    QVERIFY(!off.editing());
}

// Nothing here opens a window, so an application without a GUI is enough.
QTEST_GUILESS_MAIN(SetlistsRulesTest)
#include "test_setlists_rules.moc"
