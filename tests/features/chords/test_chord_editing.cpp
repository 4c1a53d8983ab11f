/*
 * Exercises the text editing rules for chords in brackets, with positions counted in UTF-16 units.
 * The guard and the formatter take the values before and after a keystroke and return the one to
 * keep; the two move functions take a value and return a new one, or nothing if the chord stays.
 * Whole values are compared, so the caret is checked along with the text. The highlight tests
 * split a text into section, valid and bad tokens, with and without an editor session.
 */
#include "chord_test_catalog.h"

#include "features/chords/chord_editor_session.h"
#include "features/chords/editing/chord_edit_guard.h"
#include "features/chords/editing/chord_moves.h"
#include "features/chords/editing/chord_text_input_formatter.h"
#include "features/chords/editing/chord_token_highlights.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::test;

// Lets the type serve as a column in the data tables. The macro has to stand outside any namespace
// and needs the fully qualified name.
Q_DECLARE_METATYPE(melodeck::ChordEditValue)

namespace {

ChordEditValue at(const QString &text, int caret)
{
    return ChordEditValue::caret(text, caret);
}

// The end is exclusive: 4 to 5 in "a[C#]" selects the closing bracket alone.
ChordEditValue selected(const QString &text, int start, int end)
{
    return {text, start, end};
}

// Any kind other than Section and Valid is written as "bad", and the tokens keep their order in
// the text.
QString kinds(const QList<ChordTokenHighlight> &tokens)
{
    QStringList names;
    for (const ChordTokenHighlight &token : tokens)
        names.append(token.kind == ChordTokenKind::Section ? u"section"_s
                     : token.kind == ChordTokenKind::Valid ? u"valid"_s
                                                           : u"bad"_s);
    return names.join(u' ');
}

} // namespace

class TestChordEditing : public QObject
{
    Q_OBJECT

private slots:
    void guardsSingleRemovals_data()
    {
        QTest::addColumn<ChordEditValue>("previous");
        QTest::addColumn<ChordEditValue>("next");
        QTest::addColumn<ChordEditValue>("kept");

        // Removing this bracket would leave "Am]" as loose text, so the guard gives back the
        // previous value with its caret at 2.
        QTest::newRow("backspace on the [ of a token with text is refused")
            << at(u"x[Am]"_s, 2) << at(u"xAm]"_s, 1) << at(u"x[Am]"_s, 2);
        QTest::newRow("delete on the [ of a token with text is refused")
            << at(u"[Am] y"_s, 0) << at(u"Am] y"_s, 0) << at(u"[Am] y"_s, 0);
        QTest::newRow("backspace on the [ of an empty pair removes both")
            << at(u"x[]y"_s, 2) << at(u"x]y"_s, 1) << at(u"xy"_s, 1);
        // The bracket is at 3 and stays; the unit before it goes instead. The caret ends at 2, in
        // front of the kept bracket, and not at 3 where the plain deletion had put it.
        QTest::newRow("backspace on the ] of [Am] removes m and keeps the bracket")
            << at(u"[Am] x"_s, 4) << at(u"[Am x"_s, 3) << at(u"[A] x"_s, 2);
        QTest::newRow("delete on the ] of [Am] removes m")
            << at(u"[Am]"_s, 3) << at(u"[Am"_s, 3) << at(u"[A]"_s, 2);
        QTest::newRow("cut of the ] alone removes m")
            << selected(u"a[C#]"_s, 4, 5) << at(u"a[C#"_s, 4) << at(u"a[C]"_s, 3);
        // There is nothing left to remove inside the pair, so the text stays and only the caret
        // moves from 2 to 1.
        QTest::newRow("backspace on the ] of an empty pair moves the caret inside")
            << at(u"[]"_s, 2) << at(u"["_s, 1) << at(u"[]"_s, 1);
        QTest::newRow("a stray ] is deleted")
            << at(u"a]b"_s, 2) << at(u"ab"_s, 1) << at(u"ab"_s, 1);
        // The bracket at 2 has already closed the token, so the one at 3 belongs to nothing and
        // may go.
        QTest::newRow("a ] after a closed token is stray")
            << at(u"[A]]"_s, 4) << at(u"[A]"_s, 3) << at(u"[A]"_s, 3);
        QTest::newRow("another unit is accepted")
            << at(u"[Am]"_s, 3) << at(u"[A]"_s, 2) << at(u"[A]"_s, 2);
        QTest::newRow("a selection of several units with brackets is never refused")
            << selected(u"[Am] x"_s, 0, 4) << at(u" x"_s, 0) << at(u" x"_s, 0);
        // The selection covers a space and the [, two units in all. The guard acts on the removal
        // of a single unit, so this passes even though it leaves a ] behind.
        QTest::newRow("a selection of two units ending in [ is never refused")
            << selected(u"a [C]"_s, 1, 3) << at(u"aC]"_s, 1) << at(u"aC]"_s, 1);
        QTest::newRow("insertions pass") << at(u"[A]"_s, 2) << at(u"[Am]"_s, 3) << at(u"[Am]"_s, 3);
    }
    void guardsSingleRemovals()
    {
        QFETCH(ChordEditValue, previous);
        QFETCH(ChordEditValue, next);
        QFETCH(ChordEditValue, kept);
        QCOMPARE(guardChordEdit(previous, next), kept);
    }

    void closesTypedBrackets_data()
    {
        QTest::addColumn<ChordEditValue>("previous");
        QTest::addColumn<ChordEditValue>("next");
        QTest::addColumn<ChordEditValue>("applied");

        QTest::newRow("outside brackets: a pair with the caret inside")
            << at(u"ab"_s, 1) << at(u"a[b"_s, 2) << at(u"a[]b"_s, 2);
        QTest::newRow("after a closed token")
            << at(u"[C] x"_s, 5) << at(u"[C] x["_s, 6) << at(u"[C] x[]"_s, 6);
        // The [ before the caret is still open, so a pair would nest brackets. The typed bracket
        // is left alone.
        QTest::newRow("inside an open bracket: only [")
            << at(u"[A x"_s, 2) << at(u"[A[ x"_s, 3) << at(u"[A[ x"_s, 3);
        // The typed bracket lies in the range from 1 to 2 that the input method is still
        // composing, so the formatter must hand the value back unchanged, composing range
        // included.
        ChordEditValue composing = at(u"a["_s, 2);
        composing.composingStart = 1;
        composing.composingEnd = 2;
        QTest::newRow("while composing: only [") << at(u"a"_s, 1) << composing << composing;
        QTest::newRow("over a selection: as typed")
            << selected(u"abc"_s, 1, 2) << at(u"a[bc"_s, 2) << at(u"a[bc"_s, 2);
        // The caret stood at 0 but the new bracket is at 1, so this is not a keystroke at the
        // caret and gets no partner.
        QTest::newRow("a [ typed elsewhere than at the caret: as given")
            << at(u"ab"_s, 0) << at(u"a[b"_s, 2) << at(u"a[b"_s, 2);
        QTest::newRow("another character: as typed")
            << at(u"ab"_s, 1) << at(u"axb"_s, 2) << at(u"axb"_s, 2);
        // The result is the old text with the caret moved on from 2 to 3. Typing the closing
        // bracket by habit thus does not double the one already inserted.
        QTest::newRow("] before the closing ]: steps over it")
            << at(u"[A]Let"_s, 2) << at(u"[A]]Let"_s, 3) << at(u"[A]Let"_s, 3);
        QTest::newRow("] with no ] to step over: as typed")
            << at(u"[A Let"_s, 2) << at(u"[A] Let"_s, 3) << at(u"[A] Let"_s, 3);
        // The next unit is a ], but no bracket is open at the caret, so there is no token to step
        // out of.
        QTest::newRow("] outside a bracket: as typed")
            << at(u"[A] ]x"_s, 4) << at(u"[A] ]]x"_s, 5) << at(u"[A] ]]x"_s, 5);
    }
    void closesTypedBrackets()
    {
        QFETCH(ChordEditValue, previous);
        QFETCH(ChordEditValue, next);
        QFETCH(ChordEditValue, applied);
        QCOMPARE(ChordTextInputFormatter::formatEditUpdate(previous, next), applied);
    }

    void movesChordsByOneStep_data()
    {
        QTest::addColumn<ChordEditValue>("value");
        QTest::addColumn<bool>("towardsStart");
        QTest::addColumn<QString>("text"); // empty: nothing moves
        QTest::addColumn<int>("caret");

        QTest::newRow("at the text's start") << at(u"[Am]x"_s, 1) << true << QString() << 0;
        // A chord stays on its line: the line break before it is a border, just like the start of
        // the text.
        QTest::newRow("at a line's start") << at(u"a\n[Am]"_s, 3) << true << QString() << 0;
        QTest::newRow("at a line's end") << at(u"[Am]\nb"_s, 2) << false << QString() << 0;
        QTest::newRow("at the text's end") << at(u"x[Am]"_s, 3) << false << QString() << 0;
        QTest::newRow("no chord at the caret") << at(u"ab [C]"_s, 1) << true << QString() << 0;
        QTest::newRow("a selection moves nothing")
            << selected(u"a[C]"_s, 2, 3) << true << QString() << 0;
        // The caret keeps its place within the chord. It was one unit past the [ at 2, and the [
        // is now at 1, so the caret is at 2.
        QTest::newRow("over one character") << at(u"ab[C]"_s, 3) << true << u"a[C]b"_s << 2;
        QTest::newRow("over one character towards the end")
            << at(u"[C]xy"_s, 1) << false << u"x[C]y"_s << 2;
        // The neighbour is passed in one step. Moving by one character would put [Am] inside [C].
        QTest::newRow("two adjacent chords swap as wholes")
            << at(u"[C][Am]"_s, 5) << true << u"[Am][C]"_s << 2;
        QTest::newRow("two adjacent chords swap towards the end")
            << at(u"[C][Am] x"_s, 1) << false << u"[Am][C] x"_s << 5;
        // Brackets are paired within a line only, so the ] at 3 is a plain character here. The
        // chord goes from 4 to 3 and the caret from 5 to 4.
        QTest::newRow("a ] whose [ is on another line is one character")
            << at(u"[G\n][C]"_s, 5) << true << u"[G\n[C]]"_s << 4;
    }
    void movesChordsByOneStep()
    {
        QFETCH(ChordEditValue, value);
        QFETCH(bool, towardsStart);
        QFETCH(QString, text);
        QFETCH(int, caret);
        const std::optional<ChordEditValue> moved = moveChordStep(value, towardsStart);
        // An empty text in the table stands for no move, and the caret column is not looked at
        // then.
        if (text.isEmpty()) {
            QVERIFY(!moved);
            return;
        }
        QVERIFY(moved);
        QCOMPARE(*moved, at(text, caret));
    }

    void dropsChordsAtOffsets_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("text"); // empty: nothing moves
        QTest::addColumn<int>("caret");

        // "[C] [Am] x" with the caret after the "C": [Am] runs from 4 to 7.
        QTest::newRow("left half of another chord: before it") << 5 << u" [C][Am] x"_s << 3;
        QTest::newRow("right half of another chord: after it") << 7 << u" [Am][C] x"_s << 7;
        // The other chord covers units 4 to 7, so its middle is at 6. A target of 5 still falls in
        // front of it.
        QTest::newRow("the midpoint counts as the right half") << 6 << u" [Am][C] x"_s << 7;
        QTest::newRow("onto its own text") << 2 << QString() << 0;
        QTest::newRow("just after itself") << 3 << QString() << 0;
        // The target counts in the old text. Taking out the three units of [C] turns 9 into 6,
        // where the chord now starts, and the caret two units in ends at 8.
        QTest::newRow("onto plain text") << 9 << u" [Am] [C]x"_s << 8;
        // The target is held to the text's length of 10, which is 7 once the chord is taken out.
        QTest::newRow("past the end is the end") << 99 << u" [Am] x[C]"_s << 9;
        QTest::newRow("before the start is the chord's own place") << -5 << QString() << 0;
    }
    void dropsChordsAtOffsets()
    {
        QFETCH(int, target);
        QFETCH(QString, text);
        QFETCH(int, caret);
        const std::optional<ChordEditValue> moved =
            moveChordToOffset(at(u"[C] [Am] x"_s, 2), target);
        if (text.isEmpty()) {
            QVERIFY(!moved);
            return;
        }
        QVERIFY(moved);
        QCOMPARE(*moved, at(text, caret));
    }

    // A null session selects the reader that works without a catalogue. The empty pair in the last
    // line still counts as a token, and a bad one.
    void highlightsWithTheFixedPatternReader()
    {
        const QString text = u"[Verse]\n[Am]la [Xq] [C#]\n[]"_s;
        const QList<ChordTokenHighlight> tokens =
            chordTokenHighlights(text, nullptr, MusicalNotationSystem(), {});
        QCOMPARE(kinds(tokens), u"section valid bad valid bad"_s);
        // Start, end and signs are positions in the whole text: the bracket is at 20, the end at
        // 24 is exclusive and the # is at 22.
        QCOMPARE(tokens.at(3).start, 20);
        QCOMPARE(tokens.at(3).end, 24);
        QCOMPARE(tokens.at(3).accidentals, QList<qsizetype>{22});
    }

    void highlightsWithASession_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("flagged");
        QTest::addColumn<QString>("expected");

        QTest::newRow("valid, bad and section tokens")
            << u"[Verse]\n[Am]la [Xq] [Bb7]"_s << QList<int>{} << u"section valid bad valid"_s;
        // [C] reads well, but it starts at 8, which is among the flagged starts, and that
        // overrules the reader.
        QTest::newRow("the service's rejections stay bad")
            << u"[Am] la [C]"_s << QList<int>{8} << u"valid bad"_s;
        // The bracket open before C is not closed on its line, and it gives one bad token together
        // with [G] instead of a bad and a valid one.
        QTest::newRow("an unclosed bracket marks the token it runs into")
            << u"[Chorus]\n[Am] la [C\n[G]"_s << QList<int>{} << u"section valid bad"_s;
        QTest::newRow("an empty pair marks itself only")
            << u"[Am]Let every [] heart [G]"_s << QList<int>{} << u"valid bad valid"_s;
        // The extra ] yields no token of its own and leaves the [A] before it valid.
        QTest::newRow("a stray ] marks no chord")
            << u"[A]]Let every [G]heart"_s << QList<int>{} << u"valid valid"_s;
    }
    void highlightsWithASession()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, flagged);
        QFETCH(QString, expected);
        ChordEditorSession session(assetParser(), u"standard"_s, u"shorthand"_s, QString());
        const QSet<int> starts(flagged.begin(), flagged.end());
        QCOMPARE(kinds(chordTokenHighlights(text, &session, MusicalNotationSystem(), starts)),
                 expected);
    }

    void signsAreMarkedOnlyAfterANoteLetter()
    {
        const QList<ChordTokenHighlight> tokens =
            chordTokenHighlights(u"[Bb7b5] [F#/Eb]"_s, nullptr, MusicalNotationSystem(), {});
        // In [Bb7b5] only the b at 2 follows a note letter; the one at 4 follows the 7 and alters
        // the fifth, so it is left out.
        QCOMPARE(tokens.at(0).accidentals, QList<qsizetype>{2});
        // The second token starts at 8, so the signs of root and bass are at 10 and 13. The letter
        // after the slash counts as a note letter too.
        QCOMPARE(tokens.at(1).accidentals, (QList<qsizetype>{10, 13}));
    }
};

QTEST_GUILESS_MAIN(TestChordEditing)
#include "test_chord_editing.moc"
