/*
 * Checks the editor's rules as plain functions and values, without a window or a service. Cases
 * that vary by input run as tables: a _data slot declares columns and rows, and the slot of the
 * same name fetches one row at a time by column name, so names and types must agree in both. Caret
 * positions are written into the text as a bar, which withCaret turns into an edit value and
 * marked writes back for comparing. The last test feeds a preview model two edits and counts the
 * signals it sends.
 */
#include "features/editor/bracket_scan.h"
#include "features/editor/editor_geometry.h"
#include "features/editor/live_preview_model.h"
#include "features/editor/lyrics_edits.h"
#include "features/editor/rejected_chords.h"
#include "features/editor/song_chord_review_rules.h"
#include "features/editor/song_reference_link_editor_state.h"
#include "features/editor/song_tag_rules.h"
#include "features/editor/song_update_plan.h"
#include "features/editor/time_signature.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace melodeck;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

// "|" marks the caret in a lyrics text.
ChordEditValue withCaret(const QString &marked)
{
    // The text must hold the bar, since indexOf answers -1 without one. For "x [A|bc] y" the bar
    // is at 4, so the value becomes "x [Abc] y" with the caret between A and b.
    const int caret = int(marked.indexOf(u'|'));
    QString text = marked;
    text.remove(caret, 1);
    return ChordEditValue::caret(text, caret);
}

QString marked(const ChordEditValue &value)
{
    QString text = value.text;
    // Only selectionEnd is drawn, so a selection and a plain caret at its end come out as the same
    // text.
    text.insert(value.selectionEnd, u'|');
    return text;
}

PreviewLine lyricLine(const QString &text)
{
    return PreviewLine{text, PreviewLineType::lyrics, {}};
}

QStringList draftNames(const SongDraft &draft)
{
    // The names keep the draft's own order, so the comparison in plansTheUpdateBody checks the
    // order as well as the set.
    QStringList names;
    for (const SongDraftField &field : draft)
        names.append(field.name);
    return names;
}

} // namespace

// The editor's pure rules: time signatures, tags, brackets, suggestion writes, geometry,
// the update body and the preview rows.
class TestEditorRules : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void readsStoredTimeSignatures_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("numerator");
        QTest::addColumn<QString>("denominator");
        QTest::addColumn<bool>("freeTime");
        QTest::addColumn<QString>("custom");
        QTest::addColumn<QString>("current");

        // The columns after stored are what initialize must leave behind: a numerator and
        // denominator, the free flag, or the text kept whole as custom. current then builds the
        // text back, so " 6 / 8 " comes out as "6/8" and "FREE" as "free".
        QTest::newRow("plain") << u"3/4"_s << u"3"_s << u"4"_s << false << u""_s << u"3/4"_s;
        QTest::newRow("spaces around the slash")
            << u" 6 / 8 "_s << u"6"_s << u"8"_s << false << u""_s << u"6/8"_s;
        QTest::newRow("additive") << u"3+2+2/8"_s << u"3+2+2"_s << u"8"_s << false << u""_s
                                  << u"3+2+2/8"_s;
        QTest::newRow("free in capitals")
            << u"FREE"_s << u""_s << u""_s << true << u""_s << u"free"_s;
        QTest::newRow("words") << u"common time"_s << u""_s << u""_s << false << u"common time"_s
                               << u"common time"_s;
        QTest::newRow("empty") << u"  "_s << u""_s << u""_s << false << u""_s << u""_s;
    }
    void readsStoredTimeSignatures()
    {
        QFETCH(QString, stored);
        TimeSignatureFields fields;
        fields.initialize(stored);
        QTEST(fields.numerator, "numerator");
        QTEST(fields.denominator, "denominator");
        QTEST(fields.freeTime, "freeTime");
        // value_or makes a missing value and an empty string look alike, so the table does not
        // tell the two apart.
        QTEST(fields.custom.value_or(QString()), "custom");
        QTEST(fields.current().value_or(QString()), "current");
        // Holds for each row, also for "common time", whose numerator and denominator stay empty.
        QVERIFY(fields.isValid());
    }

    void validatesTimeSignatureFields_data()
    {
        QTest::addColumn<QString>("numerator");
        QTest::addColumn<QString>("denominator");
        QTest::addColumn<bool>("valid");

        // Each term of a sum has to be above zero, and so does the denominator, which need not be
        // a power of two: 7/5 passes. One empty half fails, while two empty halves pass.
        QTest::newRow("additive over eight") << u"3+2+2"_s << u"8"_s << true;
        QTest::newRow("seven over five") << u"7"_s << u"5"_s << true;
        QTest::newRow("both empty") << u""_s << u""_s << true;
        QTest::newRow("zero over four") << u"0"_s << u"4"_s << false;
        QTest::newRow("zero in a sum") << u"3+0"_s << u"8"_s << false;
        QTest::newRow("four over zero") << u"4"_s << u"0"_s << false;
        QTest::newRow("no numerator") << u""_s << u"4"_s << false;
        QTest::newRow("no denominator") << u"4"_s << u""_s << false;
    }
    void validatesTimeSignatureFields()
    {
        TimeSignatureFields fields;
        QFETCH(QString, numerator);
        QFETCH(QString, denominator);
        fields.numerator = numerator;
        fields.denominator = denominator;
        QTEST(fields.isValid(), "valid");
    }

    void customTimeSignatureGivesWayWhenReplaced()
    {
        TimeSignatureFields fields;
        fields.initialize(u"common time"_s);
        QCOMPARE(fields.current(), std::optional<QString>(u"common time"_s));
        // With the custom text given up and both number fields empty there is nothing to report,
        // hence nullopt rather than an empty string. Free time then yields "free" although nothing
        // here cleared the custom text.
        fields.customReplaced = true;
        QCOMPARE(fields.current(), std::nullopt);
        fields.freeTime = true;
        QCOMPARE(fields.current(), std::optional<QString>(u"free"_s));
    }

    void comparesTagsBySet_data()
    {
        QTest::addColumn<QStringList>("a");
        QTest::addColumn<QStringList>("b");
        QTest::addColumn<bool>("same");

        QTest::newRow("case, spaces and order")
            << QStringList{u"Rock"_s, u"live "_s} << QStringList{u" LIVE"_s, u"rock"_s} << true;
        // Both lists have two entries, and whatever is in the first is also in the second.
        // Comparing lengths and then looking one way would call them equal; as sets they are
        // {rock} and {rock, pop}.
        QTest::newRow("two spellings of one tag against two tags")
            << QStringList{u"Rock"_s, u"ROCK"_s} << QStringList{u"Rock"_s, u"Pop"_s} << false;
        QTest::newRow("another length") << QStringList{u"Rock"_s} << QStringList{} << false;
    }
    void comparesTagsBySet()
    {
        QFETCH(QStringList, a);
        QFETCH(QStringList, b);
        QTEST(sameTags(a, b), "same");
    }

    void checksTagAdditionInOrder_data()
    {
        QTest::addColumn<int>("present");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("outcome");

        // present is the number of tags already there, named Tag 0, Tag 1 and so on, so "TAG 0"
        // collides with the first one regardless of case.
        QTest::newRow("spaces collapse") << 1 << u"  Soft   rock "_s << int(TagAddOutcome::Added);
        QTest::newRow("duplicate in capitals") << 1 << u"TAG 0"_s << int(TagAddOutcome::Duplicate);
        QTest::newRow("blank") << 1 << u"   "_s << int(TagAddOutcome::Empty);
        QTest::newRow("fifty-first") << 50 << u"New"_s << int(TagAddOutcome::TooMany);
        // Both limits are broken here, with 50 tags present and 51 characters typed; the length is
        // the one reported.
        QTest::newRow("too long before the count")
            << 50 << QString(51, u'x') << int(TagAddOutcome::TooLong);
    }
    void checksTagAdditionInOrder()
    {
        QFETCH(int, present);
        QFETCH(QString, typed);
        QStringList tags;
        for (int i = 0; i < present; ++i)
            tags.append(u"Tag %1"_s.arg(i));
        // The typed text is normalised before the check, which is what turns three spaces into the
        // Empty case. The outcome is compared as an int because the column holds an int.
        QTEST(int(checkTagAddition(tags, normalizeTagInput(typed))), "outcome");
        QCOMPARE(normalizeTagInput(u"  Soft   rock "_s), u"Soft rock"_s);
    }

    void filtersTagSuggestions()
    {
        QStringList service;
        for (int i = 0; i < 20; ++i)
            service.append(u"Tag %1"_s.arg(i));
        // The service now offers 21 names. "rock" and "Tag 1" drop out because the song has them,
        // the first despite its different case, and the list stops at eight: Tag 0 and Tag 2 to
        // Tag 8.
        service.prepend(u"rock"_s);
        QCOMPARE(filterTagSuggestions(service, {u"ROCK"_s, u"Tag 1"_s}),
                 (QStringList{u"Tag 0"_s, u"Tag 2"_s, u"Tag 3"_s, u"Tag 4"_s, u"Tag 5"_s,
                              u"Tag 6"_s, u"Tag 7"_s, u"Tag 8"_s}));
    }

    void findsTheBracketAtTheCursor_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("open");
        QTest::addColumn<int>("close");
        QTest::addColumn<bool>("alone");

        // open and close are indexes into the text without the bar, -1 where no bracket is found.
        // In "la [A|m] la" the brackets are at 3 and 6.
        QTest::newRow("empty pair alone") << u"la\n[|]\nla"_s << 3 << 4 << true;
        QTest::newRow("partly typed tag alone") << u"  [Ve|]  "_s << 2 << 5 << true;
        QTest::newRow("chord in a line") << u"la [A|m] la"_s << 3 << 6 << false;
        QTest::newRow("after a closing bracket") << u"[Am]|"_s << -1 << -1 << false;
        // The search crosses line breaks in both directions, but a pair split over two lines does
        // not count as alone.
        QTest::newRow("open on an earlier line") << u"[\nla|]"_s << 0 << 4 << false;
        QTest::newRow("closed on a later line") << u"[|\n]"_s << 0 << 2 << false;
        // A new opening bracket ends the search to the right, because the closing one further on
        // belongs to [B].
        QTest::newRow("next token opens first") << u"[A|[B]"_s << 0 << -1 << false;
    }
    void findsTheBracketAtTheCursor()
    {
        QFETCH(QString, text);
        const ChordEditValue value = withCaret(text);
        QTEST(findOpenBracketBeforeCursor(value.text, value.selectionEnd), "open");
        QTEST(findCloseBracketAfterCursor(value.text, value.selectionEnd), "close");
        QTEST(canSuggestSectionsInline(value.text, value.selectionEnd), "alone");
    }

    void chordRangeNeedsContent()
    {
        // The range takes in both brackets and ends one past the closing one: in "a [C]" they are
        // at 2 and 4, giving 2 to 5. The last argument decides whether an empty pair is a range or
        // nullopt.
        QCOMPARE(bracketRangeAtCursor(u"a []"_s, 3, true), std::nullopt);
        QCOMPARE(bracketRangeAtCursor(u"a []"_s, 3, false), (ActiveChordRange{2, 4}));
        QCOMPARE(bracketRangeAtCursor(u"a [C]"_s, 3, true), (ActiveChordRange{2, 5}));
    }

    void writesChordSuggestions_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QString>("after");

        // A suggestion that closes leaves the caret behind the bracket; one that does not leaves
        // it inside, so more can be typed. The whole content is replaced, in "[A|bc]" also the bc
        // after the caret, and in the last row the missing bracket is added.
        QTest::newRow("exact match closes") << u"[am|]"_s << u"am"_s << true << u"[am]|"_s;
        QTest::newRow("form keeps the caret inside")
            << u"[A|]"_s << u"Am7"_s << false << u"[Am7|]"_s;
        QTest::newRow("replaces text right of the caret")
            << u"x [A|bc] y"_s << u"Am"_s << false << u"x [Am|] y"_s;
        QTest::newRow("no closing bracket") << u"[A|"_s << u"Am"_s << true << u"[Am]|"_s;
    }
    void writesChordSuggestions()
    {
        QFETCH(QString, before);
        QFETCH(QString, value);
        QFETCH(bool, closes);
        const auto written = writeChordSuggestion(
            withCaret(before), CatalogChordSuggestion{value, value, closes, closes});
        // A refused write is nullopt, so this has to come before the dereference below.
        QVERIFY(written);
        QTEST(marked(*written), "after");
    }

    void refusesWritesOutsideBrackets()
    {
        QCOMPARE(writeChordSuggestion(withCaret(u"[C] la|"_s), {u"A"_s, u"A"_s}), std::nullopt);
        // A section tag needs its closing bracket; a chord does not, as "[A|" in the table above
        // gets completed. In the next check the xx right of the caret goes too, and the caret ends
        // behind the bracket.
        QCOMPARE(writeSectionTag(withCaret(u"[Cho|"_s), u"Chorus"_s), std::nullopt);
        QCOMPARE(marked(*writeSectionTag(withCaret(u"[Ch|xx]\nla"_s), u"Chorus"_s)),
                 u"[Chorus]|\nla"_s);
    }

    void insertsAtTheCursor()
    {
        // The inserted text takes the place of the selection, and the last argument moves the
        // caret from its end: 4 + 2 - 1 = 5, between the brackets. With -1 for both ends of the
        // selection the text is appended, and the caret lands on 2 + 2 - 1 = 3.
        ChordEditValue selected{u"one two"_s, 4, 7};
        QCOMPARE(marked(insertTextAtCursor(selected, u"[]"_s, -1)), u"one [|]"_s);
        ChordEditValue none{u"la"_s, -1, -1};
        QCOMPARE(marked(insertTextAtCursor(none, u"[]"_s, -1)), u"la[|]"_s);
    }

    void placesTheSuggestionBar_data()
    {
        QTest::addColumn<double>("available");
        QTest::addColumn<bool>("wide");
        QTest::addColumn<double>("startX");
        QTest::addColumn<double>("lineTop");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("width");

        // Chords 20 wide, lines 28 high.
        QTest::newRow("first line: below, clear of the handle")
            << 500.0 << true << 100.0 << 10.0 << 0.0 << 82.0 << 420.0;
        // The bar is centred on the chord and then held inside the field. A chord from 240 to 260
        // has its centre at 250, and 250 - 210 = 40. At 480 the same sum gives 280, cut to 500 -
        // 420 = 80; at 100 it gives -100, raised to 0.
        QTest::newRow("later line: above")
            << 500.0 << true << 240.0 << 200.0 << 40.0 << 130.0 << 420.0;
        // Without the wide flag the bar sits closer to its line: 200 - 56 = 144, against 200 - 70
        // = 130 in the row before.
        QTest::newRow("near the right edge")
            << 500.0 << false << 480.0 << 200.0 << 80.0 << 144.0 << 420.0;
        // The width stays at 240 in a field of 200, so the bar can only start at 0.
        QTest::newRow("narrow field") << 200.0 << false << 100.0 << 200.0 << 0.0 << 144.0 << 240.0;
    }
    void placesTheSuggestionBar()
    {
        QFETCH(double, available);
        QFETCH(bool, wide);
        QFETCH(double, startX);
        QFETCH(double, lineTop);
        const SuggestionBarPlacement placement =
            placeSuggestionBar(available, wide, startX, startX + 20, lineTop, 28);
        QTEST(placement.left, "left");
        QTEST(placement.top, "top");
        QTEST(placement.width, "width");
    }

    void keepsTheHandleInside()
    {
        // The figures fit a handle 64 wide, centred on the chord and kept within the field: 120 -
        // 32 = 88 in the middle and 300 - 64 = 236 at the right edge. Its top is 8 below the line,
        // 100 + 28 + 8.
        QCOMPARE(dragHandleLeft(0, 10, 300), 0.0);
        QCOMPARE(dragHandleLeft(290, 300, 300), 236.0);
        QCOMPARE(dragHandleLeft(100, 140, 300), 88.0);
        QCOMPARE(dragHandleTop(100, 28), 136.0);
    }

    void choosesTheLayout_data()
    {
        QTest::addColumn<double>("window");
        QTest::addColumn<bool>("workspace");
        QTest::addColumn<int>("layout");
        QTest::addColumn<bool>("wideLayout");

        // The rows sit on both sides of the two limits: Compact ends at 740 and Wide begins at
        // 1240.
        QTest::newRow("1239 wide") << 1239.0 << false << int(EditorLayoutKind::TwoColumn) << true;
        QTest::newRow("1240 wide") << 1240.0 << false << int(EditorLayoutKind::Wide) << true;
        QTest::newRow("739 wide") << 739.0 << false << int(EditorLayoutKind::Compact) << false;
        QTest::newRow("740 wide") << 740.0 << false << int(EditorLayoutKind::TwoColumn) << true;
        QTest::newRow("narrow workspace pane")
            << 500.0 << true << int(EditorLayoutKind::Compact) << true;
    }
    void choosesTheLayout()
    {
        QFETCH(double, window);
        QFETCH(bool, workspace);
        // The third argument is true from 900 on, yet the row at 740 expects the wide layout
        // without it. The two answers are separate: a workspace pane of 500 uses the wide layout
        // and its kind is still Compact.
        const bool wide = usesWideEditorLayout(workspace, window, window >= 900);
        QTEST(wide, "wideLayout");
        QTEST(int(chooseEditorLayout(wide, window)), "layout");
    }

    void sizesTheDetailsPane()
    {
        // These widths are 24 percent with true, 0.24 * 1320 = 316.8, and 40 percent with false,
        // 0.4 * 750 = 300. At 0, fully collapsed, a rail of 40 and a gap of 8 remain.
        QCOMPARE(metadataPaneWidthFor(true, 1200), 288.0);
        QCOMPARE(metadataPaneWidthFor(true, 1320), 316.8);
        QCOMPARE(metadataPaneWidthFor(false, 700), 280.0);
        QCOMPARE(metadataPaneWidthFor(false, 750), 300.0);
        QCOMPARE(collapsiblePaneWidth(300, 0), 40.0);
        QCOMPARE(collapsibleGap(24, 0), 8.0);
    }

    void alignsTheToolbarWithTheLyrics()
    {
        const ToolbarInsets compact = alignToolbarWithEditor(600, false, false, 1);
        QVERIFY(compact.centred);
        const ToolbarInsets open = alignToolbarWithEditor(800, true, false, 1);
        QVERIFY(!open.centred);
        // The terms add up to 340, the same as the open pane's 300, the gap of 24 and an inset of
        // 16. Collapsed, the rail and the small gap take their place: 40 + 8 + 16 = 64.
        QCOMPARE(open.left, 300 - 40 + 48 + 24 - 8 + 16.0);
        const ToolbarInsets collapsed = alignToolbarWithEditor(800, true, true, 0);
        QCOMPARE(collapsed.left, 40 + 8 + 16.0);
        QCOMPARE(collapsed.right, 16.0);
    }

    void spacesInlineChips()
    {
        using K = InlineChipKind;
        const QList<K> entries{{K::Sections, u"Sections"_s},
                               {K::Chord, u"✓"_s, true},
                               {K::Chord, u"♯"_s, true},
                               {K::Chord, u"m"_s},
                               {K::Chord, u"7"_s}};
        // One gap comes back for each entry. The sections entry and the two chords marked true get
        // the double one, 12 against 6 or 16 against 8.
        QCOMPARE(inlineChipGaps(entries, true), (QList<double>{12, 12, 12, 6, 6}));
        QCOMPARE(inlineChipGaps(entries, false), (QList<double>{16, 16, 16, 8, 8}));
    }

    void laysOutNotationOptions()
    {
        QCOMPARE(notationOptionColumns(639, 1.0), 1);
        QCOMPARE(notationOptionColumns(640, 1.0), 2);
        // Two columns share 640 less one gap of 12: (640 - 12) / 2 = 314. With 1.4 as the second
        // argument the same width falls back to one column.
        QCOMPARE(notationOptionWidth(640, 2), 314.0);
        QCOMPARE(notationOptionColumns(640, 1.4), 1);
    }

    void plansTheUpdateBody()
    {
        SongEditorValues initial;
        initial.title = u"Song"_s;
        initial.alternativeTitle = u"Other"_s;
        initial.author = u"Ann"_s;
        initial.tempoBpm = 120;
        initial.timeSignature = u"3/4"_s;
        initial.note = u"Slow"_s;
        initial.originalKey = u"G"_s;
        SongEditorValues current = initial;
        // Title, time signature and key stay as they were; the other values set above are cleared,
        // which has to reach the service as a change and not as a field left out.
        current.alternativeTitle.reset();
        current.author.reset();
        current.tempoBpm.reset();
        current.note.reset();
        const SongUpdatePlan plan =
            planSongUpdate(current, initial, u"[C]la"_s, u"[C]la"_s, u"G"_s);
        QCOMPARE(plan.fields.content, std::nullopt);
        // A cleared text travels as an empty string and a cleared tempo as 0, while nullopt stands
        // for a field that did not change, as with content and the time signature.
        QCOMPARE(plan.fields.alternativeTitle, std::optional<QString>(u""_s));
        QCOMPARE(plan.fields.author, std::optional<QString>(u""_s));
        QCOMPARE(plan.fields.tempoBpm, std::optional<qint64>(0));
        QCOMPARE(plan.fields.timeSignature, std::nullopt);
        // The note is the exception: it is cleared by a missing value, so a flag of its own has to
        // say that it belongs in the body.
        QVERIFY(plan.fields.includeNote);
        QCOMPARE(plan.fields.note, std::nullopt);
        QCOMPARE(plan.fields.originalKey, std::nullopt);
        QVERIFY(plan.fields.includeToneRangeMetadata && plan.fields.includeAudioMetadata);
        // The draft is wider than the changes: title, tone range, audio link and tags are in it
        // although nobody touched them, while content, time signature and key are not.
        QCOMPARE(draftNames(plan.draft),
                 (QStringList{u"title"_s, u"alternative_title"_s, u"author"_s, u"tempo_bpm"_s,
                              u"presentation_note"_s, u"tone_range_low"_s, u"tone_range_high"_s,
                              u"audio_url"_s, u"tags"_s}));
    }

    void mapsRejectedTokensToRanges()
    {
        const QList<EditorToken> tokens{
            {0, u"C"_s, u"C"_s}, {5, u"Am7"_s, u"Am7"_s}, {12, u"H"_s, u"B"_s}};
        // Three issues go in and two come out, because the one for token 1 does not say that it is
        // blocking.
        const auto issues = blockingIssuesOf(nlohmann::ordered_json{
            {"issues",
             {{{"code", "UNKNOWN_CHORD"}, {"token_index", 2}, {"blocking", true}},
              {{"code", "UNKNOWN_CHORD"}, {"token_index", 1}},
              {{"code", "UNKNOWN_CHORD"}, {"token_index", 9}, {"blocking", true}}}}});
        QCOMPARE(issues.size(), 2);
        const RejectedChords rejected = rejectedChords(issues, tokens);
        // Token 2 starts at 12 and is written [H], three units with its brackets, so its range is
        // 12 to 15. Index 9 is past the three tokens and adds no range instead of failing.
        QCOMPARE(rejected.ranges, (QList<ActiveChordRange>{{12, 15}}));
        QVERIFY(!rejected.keyRejected);
    }

    void notationChoiceCoversAmbiguousBChords_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QStringList>("candidates");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("covered");

        // The choice between the two notations settles just this pair of readings. A third
        // candidate, or a pair that differs in more than the root such as B7 and Bbm7, is left for
        // the user to decide.
        const QStringList both{u"Bb7"_s, u"B7"_s};
        QTest::newRow("inside an unresolved segment")
            << u"?B7"_s << both << 12 << 16 << u"unresolved"_s << true;
        // Both bounds of the segment, 10 and 20, still count as inside; an end of 21 does not.
        QTest::newRow("on both bounds") << u"?B7"_s << both << 10 << 20 << u"unresolved"_s << true;
        QTest::newRow("one unit past the end")
            << u"?B7"_s << both << 12 << 21 << u"unresolved"_s << false;
        QTest::newRow("a third candidate") << u"?B7"_s << QStringList{u"Bb7"_s, u"B7"_s, u"H7"_s}
                                           << 12 << 16 << u"unresolved"_s << false;
        QTest::newRow("other candidates")
            << u"?B7"_s << QStringList{u"B7"_s, u"Bbm7"_s} << 12 << 16 << u"unresolved"_s << false;
        QTest::newRow("resolved segment") << u"?B7"_s << both << 12 << 16 << u"resolved"_s << false;
        QTest::newRow("no position") << u"?B7"_s << both << -1 << -1 << u"unresolved"_s << false;
    }
    void notationChoiceCoversAmbiguousBChords()
    {
        QFETCH(QString, token);
        QFETCH(QStringList, candidates);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QString, mode);
        SongChordIssue::Fields issue;
        issue.code = u"AMBIGUOUS_NOTATION"_s;
        issue.token = token;
        issue.candidates = candidates;
        // A negative start leaves both offsets unset, which is how the "no position" row gets an
        // issue that cannot be placed in a segment.
        if (start >= 0) {
            issue.startUtf16 = start;
            issue.endUtf16 = end;
        }
        SongNotationSegment::Fields segment;
        segment.mode = mode;
        segment.rangeUtf16 = QList<qint64>{10, 20};
        const QList<SongNotationSegment> segments{SongNotationSegment(segment)};
        QTEST(coveredByNotationChoice(SongChordIssue(issue), segments, true, true), "covered");
        // With the third argument false no row is covered, not even those that were a line above.
        QVERIFY(!coveredByNotationChoice(SongChordIssue(issue), segments, false, true));
    }

    void explainsIssuesWithoutCandidates()
    {
        SongChordIssue::Fields unknown;
        unknown.code = u"UNKNOWN_CHORD"_s;
        QCOMPARE(chordIssueExplanationKey(SongChordIssue(unknown)),
                 u"song_import.chord_review_unknown"_s);
        // The same fields are used again with another code, so the code alone accounts for the
        // different key.
        unknown.code = u"INVALID_BASS"_s;
        QCOMPARE(chordIssueExplanationKey(SongChordIssue(unknown)),
                 u"song_import.chord_review_check_source"_s);
    }

    void checksReferenceLinks_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("acceptable");

        // Empty text passes because it means taking the link away. Otherwise the scheme must be
        // http or https in whatever case, followed by two slashes and something after them.
        QTest::newRow("empty removes") << u""_s << true;
        QTest::newRow("https") << u"https://example.org/a"_s << true;
        QTest::newRow("capital scheme") << u"HTTP://example.org"_s << true;
        QTest::newRow("no scheme") << u"example.org"_s << false;
        QTest::newRow("mailto") << u"mailto:a@b.org"_s << false;
        QTest::newRow("ftp") << u"ftp://example.org"_s << false;
        QTest::newRow("nothing after the scheme") << u"https://"_s << false;
        QTest::newRow("no slashes") << u"https:example.org"_s << false;
    }
    void checksReferenceLinks()
    {
        QFETCH(QString, link);
        QTEST(isAcceptableReferenceLink(link), "acceptable");
    }

    void sourcePreviewEscapesTheSource()
    {
        // The callback decides which bracketed texts are sections. [Chorus] therefore gets the
        // normal weight, while [H7] counts as a chord and gets 600.
        const QString html =
            sourcePreviewHtml(u"<b>x</b> [H7] [Chorus] {note}"_s, Qt::red, Qt::gray,
                              [](const QString &tag) { return tag == u"Chorus"_s; });
        QVERIFY(html.startsWith(u"&lt;b&gt;x&lt;/b&gt; "_s));
        QVERIFY(html.contains(u"font-weight:600\">[H7]</span>"_s));
        QVERIFY(html.contains(u"font-weight:400\">[Chorus]</span>"_s));
        QVERIFY(html.contains(u"font-weight:400\">{note}</span>"_s));
    }

    void previewKeepsUnchangedRows()
    {
        LivePreviewModel model;
        // The tester follows the model's signals and checks them for consistency, so a wrong
        // insert or change fails this test even where no line below looks for it.
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        PreviewSongDocument document{
            {{u"VERSE"_s, false, {lyricLine(u"one"_s), lyricLine(u"two"_s)}}}};
        model.setDocument(document);
        // Two lyric lines make four rows: one row stands before them and one after, so lines[1] is
        // row 2.
        QCOMPARE(model.rowCount(), 4);
        // The spies start after the first document, which keeps its insertions out of the counts.
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // Only the second line differs, so one dataChanged for row 2 is expected. A model that
        // reset or rebuilt its rows would miss these counts.
        document.sections[0].lines[1] = lyricLine(u"twos"_s);
        model.setDocument(document);
        QCOMPARE(inserted.size(), 0);
        QCOMPARE(removed.size(), 0);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex().row(), 2);
        QCOMPARE(changed.first().at(1).toModelIndex().row(), 2);
        document.sections[0].lines.append(lyricLine(u"three"_s));
        model.setDocument(document);
        QCOMPARE(inserted.size(), 1);
        // The new line takes row 3, right after the two old ones and ahead of the row that closed
        // the section.
        QCOMPARE(model.data(model.index(3), LivePreviewModel::TextRole).toString(), u"three"_s);
    }
};

// Runs on a QCoreApplication, so the functions tested here must get by without a window system.
QTEST_GUILESS_MAIN(TestEditorRules)
#include "test_editor_rules.moc"
