/*
 * Checks chord rendering against the chord parser that assetParser() supplies: transposing and
 * spelling chord tokens, writing them in a style and a note-name system, counting steps between
 * keys and finding a song's first key. The larger tests are tables, where a _data() slot fills the
 * rows and the slot of the same name fetches and compares one row at a time. A last table covers
 * single tones with an octave, which go through a static function and need no parser.
 */
#include "chord_test_catalog.h"

#include "features/chords/chord_rendering.h"
#include "features/chords/tone_range_transposer.h"

#include <QtTest>

#include <limits>

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::test;

namespace {

// An empty or unfamiliar preference gives nullopt, so rows with QString() leave the choice of
// spelling to the code under test.
std::optional<bool> flatsFrom(const QString &preference)
{
    if (preference == u"flats")
        return true;
    if (preference == u"sharps")
        return false;
    return std::nullopt;
}

// Builds a fresh object at each call, so no state passes from one comparison to the next.
ChordRendering rendering()
{
    return ChordRendering(assetParser());
}

} // namespace

class TestChordRendering : public QObject
{
    Q_OBJECT

private slots:
    // A default-constructed object has no parser to ask: text comes back untransposed, lookups
    // find nothing and the step count is 0.
    void withoutCatalogueGivesInputBack()
    {
        const ChordRendering none;
        QCOMPARE(none.transposeChord(u"Am7"_s, 3, ChordNotationStyle(), MusicalNotationSystem()),
                 u"Am7"_s);
        QCOMPARE(none.transposeStorage(u"Am7"_s, 3), u"Am7"_s);
        QCOMPARE(none.isSection(u"Chorus"_s), false);
        QCOMPARE(none.specialDisplay(u"*softly"_s), std::nullopt);
        QCOMPARE(none.extractBaseKey(u"[G]la"_s), std::nullopt);
        QCOMPARE(none.getTransposeSteps(u"C"_s, u"G"_s), 0);
    }

    void transposeStorage_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QString>("preference");
        QTest::addColumn<QString>("expected");
        QTest::newRow("octave") << u"C"_s << 12 << QString() << u"C"_s;
        QTest::newRow("flats preferred") << u"C"_s << 1 << u"flats"_s << u"Db"_s;
        // D# is 3 and 3 + 2 = 5, which is F: a pitch with a natural name takes it, whatever sign
        // the input had.
        QTest::newRow("natural first") << u"D#"_s << 2 << QString() << u"F"_s;
        QTest::newRow("flat to natural") << u"Eb"_s << 1 << QString() << u"E"_s;
        // 1 + 2 = 3 has no natural name, so the sign of the input decides: Db gives Eb, and C# in
        // the next row gives D#.
        QTest::newRow("keeps flat spelling") << u"Db"_s << 2 << QString() << u"Eb"_s;
        QTest::newRow("keeps sharp spelling") << u"C#"_s << 2 << QString() << u"D#"_s;
        QTest::newRow("sharps preferred") << u"Bb"_s << 1 << u"sharps"_s << u"B"_s;
        // Zero steps is no shortcut when a preference is given: the root is still respelled.
        QTest::newRow("respelled in place") << u"C#m7"_s << 0 << u"flats"_s << u"Dbm7"_s;
        QTest::newRow("B sharp comes out natural") << u"B#"_s << 1 << QString() << u"C#"_s;
        QTest::newRow("downwards") << u"C"_s << -1 << QString() << u"B"_s;
        QTest::newRow("slash bass") << u"Am7/G"_s << 2 << QString() << u"Bm7/A"_s;
        QTest::newRow("slash bass spelled") << u"C/E"_s << 1 << u"flats"_s << u"Db/F"_s;
        // The root F has no sign of its own, so 5 + 5 = 10 is written A#; the b9 in the modifiers
        // has no say in it.
        QTest::newRow("modifiers kept") << u"F7b9#11"_s << 5 << QString() << u"A#7b9#11"_s;
        QTest::newRow("unreadable") << u"Xyz"_s << 3 << QString() << u"Xyz"_s;
        QTest::newRow("ambiguous") << u"C2"_s << 3 << QString() << u"C2"_s;
        // 2^31 - 1 is 7 steps up modulo 12, and -2^31 is 4 steps up.
        QTest::newRow("largest step count")
            << u"Am/C"_s << std::numeric_limits<int>::max() << QString() << u"Em/G"_s;
        // Negating this value would overflow an int. A (9) + 4 = 13, which wraps to 1, C#, and the
        // bass C becomes E.
        QTest::newRow("smallest step count")
            << u"Am/C"_s << std::numeric_limits<int>::min() << QString() << u"C#m/E"_s;
    }

    void transposeStorage()
    {
        QFETCH(QString, token);
        QFETCH(int, steps);
        QFETCH(QString, preference);
        QFETCH(QString, expected);
        QCOMPARE(rendering().transposeStorage(token, steps, flatsFrom(preference)), expected);
    }

    void transposeChord_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("expected");
        QTest::newRow("shorthand")
            << u"Bbmaj7"_s << 0 << u"shorthand"_s << u"standard"_s << u"Bbmaj7"_s;
        // Bb plus 1 is B, which German names write as H, and the symbolic style turns m7b5 into
        // ø7.
        QTest::newRow("symbolic german")
            << u"Bbm7b5"_s << 1 << u"symbolic"_s << u"german"_s << u"Hø7"_s;
        // The short form sus is kept as typed, even in the symbolic style.
        QTest::newRow("preserved alias")
            << u"Dsus"_s << 2 << u"symbolic"_s << u"standard"_s << u"Esus"_s;
        // An annotation loses its asterisk and ignores the step count.
        QTest::newRow("annotation")
            << u"*softly"_s << 5 << u"shorthand"_s << u"standard"_s << u"softly"_s;
        QTest::newRow("barline") << u"|"_s << 5 << u"shorthand"_s << u"standard"_s << u"|"_s;
        // An unknown style or system gives back the whole token, so Am stays Am and is not moved
        // by the 2 steps.
        QTest::newRow("unknown style") << u"Am"_s << 2 << u"fancy"_s << u"standard"_s << u"Am"_s;
        QTest::newRow("unknown profile") << u"Am"_s << 2 << u"shorthand"_s << u"latin"_s << u"Am"_s;
        QTest::newRow("unresolved") << u"?Hm"_s << 2 << u"shorthand"_s << u"standard"_s << u"?Hm"_s;
    }

    void transposeChord()
    {
        QFETCH(QString, token);
        QFETCH(int, steps);
        QFETCH(QString, style);
        QFETCH(QString, system);
        QFETCH(QString, expected);
        QCOMPARE(rendering().transposeChord(token, steps, ChordNotationStyle(style),
                                            MusicalNotationSystem(system)),
                 expected);
    }

    void format()
    {
        // No stored chord gives empty text. In the next check German names turn Bb into B and B
        // into H within one chord.
        QCOMPARE(rendering().format(std::nullopt, MusicalNotationSystem()), QString());
        QCOMPARE(rendering().format(u"Bbm/B"_s, MusicalNotationSystem(u"german"_s)), u"Bm/H"_s);
    }

    void keySteps_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("steps");
        // G lies 7 above C, and 7 - 12 = -5 is the shorter way. The tritone in the next row is
        // equally far both ways and counts upwards, as 6.
        QTest::newRow("C to G") << u"C"_s << u"G"_s << -5;
        QTest::newRow("C to F#") << u"C"_s << u"F#"_s << 6;
        QTest::newRow("C to F") << u"C"_s << u"F"_s << 5;
        QTest::newRow("minor keys") << u"Am"_s << u"Em"_s << -5;
        QTest::newRow("unreadable") << u"X"_s << u"G"_s << 0;
    }

    void keySteps()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(int, steps);
        QCOMPARE(rendering().getTransposeSteps(from, to), steps);
    }

    void preferFlatsForTranspose()
    {
        // The target key decides: C + 5 is F, a flat key, while C + 7 is G. Dm - 4 is Bb minor,
        // again flat, and an unreadable key answers false.
        QCOMPARE(rendering().preferFlatsForTranspose(u"C"_s, 5), true);
        QCOMPARE(rendering().preferFlatsForTranspose(u"C"_s, 7), false);
        QCOMPARE(rendering().preferFlatsForTranspose(u"Dm"_s, -4), true);
        QCOMPARE(rendering().preferFlatsForTranspose(u"X"_s, 5), false);
        // 2^31 - 1 steps are 7: C# goes to Ab, D to A.
        QCOMPARE(rendering().preferFlatsForTranspose(u"C#"_s, std::numeric_limits<int>::max()),
                 true);
        QCOMPARE(rendering().preferFlatsForTranspose(u"D"_s, std::numeric_limits<int>::max()),
                 false);
    }

    void extractBaseKey()
    {
        // [Verse 1] is no chord, so [Am] comes first, and its minor quality is dropped from the
        // key. In the next check C2 is skipped as ambiguous.
        QCOMPARE(rendering().extractBaseKey(u"[Verse 1]\nLa [Am]la [G]la"_s), u"A"_s);
        QCOMPARE(rendering().extractBaseKey(u"[C2] [Bb7]"_s), u"Bb"_s);
        QCOMPARE(rendering().extractBaseKey(u"no chords"_s), std::nullopt);
    }

    void specialDisplayAndSections()
    {
        QCOMPARE(rendering().specialDisplay(u"///"_s), u"///"_s);
        // An unresolved token has no special display, nor does an asterisk without text after it.
        QCOMPARE(rendering().specialDisplay(u"?Xq"_s), std::nullopt);
        QCOMPARE(rendering().specialDisplay(u"*"_s), std::nullopt);
        QCOMPARE(rendering().isSection(u"Bridge 2"_s), true);
    }

    void toneRange_data()
    {
        QTest::addColumn<QString>("tone");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QString>("preference");
        QTest::addColumn<QString>("expected");
        QTest::newRow("B3 up") << u"B3"_s << 1 << QString() << u"C4"_s;
        // The octave number changes between B and C, so one step below C3 is B2.
        QTest::newRow("C3 down") << u"C3"_s << -1 << QString() << u"B2"_s;
        // Tones are written with the ♯ and ♭ signs, though # and b are read as well.
        QTest::newRow("sharp up two") << u"C#3"_s << 2 << QString() << u"D♯3"_s;
        QTest::newRow("flat across octave") << u"Bb3"_s << 2 << QString() << u"C4"_s;
        QTest::newRow("flat keeps flats") << u"Bb3"_s << 1 << QString() << u"B3"_s;
        QTest::newRow("lower case") << u"c3"_s << 1 << QString() << u"C♯3"_s;
        QTest::newRow("flats preferred") << u"C3"_s << 1 << u"flats"_s << u"D♭3"_s;
        QTest::newRow("unicode flat") << u"E♭4"_s << -1 << QString() << u"D4"_s;
        QTest::newRow("negative octave") << u"C0"_s << -1 << QString() << u"B-1"_s;
        // Without an octave the tone is returned as it was, even though a step is asked for.
        QTest::newRow("no octave") << u"C"_s << 1 << QString() << u"C"_s;
        // Zero steps still trims the spaces around the tone.
        QTest::newRow("no steps") << u" C3 "_s << 0 << QString() << u"C3"_s;
        // At 12 semitones an octave this is 2,400,000,000, more than a 32-bit int holds; the text
        // comes back unchanged.
        QTest::newRow("octave beyond any voice")
            << u"C200000000"_s << 1 << QString() << u"C200000000"_s;
        QTest::newRow("octave beyond 64 bits")
            << u"C-99999999999999999999"_s << 1 << QString() << u"C-99999999999999999999"_s;
        // 2147483647 = 12 * 178956970 + 7, so C4 rises 178956970 octaves and 7 steps, to G in
        // octave 178956974.
        QTest::newRow("large step count") << u"C4"_s << 2147483647 << QString() << u"G178956974"_s;
    }

    void toneRange()
    {
        QFETCH(QString, tone);
        QFETCH(int, steps);
        QFETCH(QString, preference);
        QFETCH(QString, expected);
        QCOMPARE(ToneRangeTransposer::transpose(tone, steps, flatsFrom(preference)), expected);
        QCOMPARE(ToneRangeTransposer::transpose(std::nullopt, steps, std::nullopt), std::nullopt);
    }
};

// Nothing here needs a window, so a core application is enough. The .moc include is needed because
// the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestChordRendering)
#include "test_chord_rendering.moc"
