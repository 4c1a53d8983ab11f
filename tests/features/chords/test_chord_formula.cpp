/*
 * Checks how a stored chord token becomes a ChordFormula and what is then derived from it:
 * identity strings, spelled notes, labels, piano keys and guitar positions. The resolve helper
 * supplies the catalogue parser, and the test without a catalogue calls ChordFormula::resolve
 * directly. PianoVoicing and GuitarArpeggio are built from the resolved formula, not from the
 * token. An invalid, ambiguous or unsupported token still yields a formula object, whose identity
 * names the reason, but an arpeggio refuses an ambiguous one.
 */
#include "chord_test_catalog.h"

#include "features/chords/chord_formula.h"
#include "features/chords/guitar_arpeggio.h"
#include "features/chords/piano_voicing.h"

#include <QtTest>

#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::test;

namespace {

// Leaving preferFlats empty states no preference, which is different from passing false. Steps are
// semitones.
ChordFormula resolve(const QString &token, int steps = 0,
                     std::optional<bool> preferFlats = std::nullopt)
{
    return ChordFormula::resolve(token, assetParser(), preferFlats, steps);
}

// Keeps the order of the positions, so comparisons also check the playing order.
QList<int> midiOf(const GuitarArpeggio &arpeggio)
{
    QList<int> notes;
    for (const GuitarArpeggioPosition &position : arpeggio.positions())
        notes.append(position.midi);
    return notes;
}

} // namespace

class TestChordFormula : public QObject
{
    Q_OBJECT

private slots:
    void identities_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QString>("identity");
        // The identity reads root/bass, then pitch classes, then a second list, then
        // degree=semitones above the root. For `D/F#` that is root 2 and bass 6 with tones 2, 6,
        // 9; the second list leaves out the plain fifth, 9.
        QTest::newRow("slash chord") << u"D/F#"_s << 0 << u"2/6:2,6,9:2,6:1=0,3=4,5=7"_s;
        // `C/E` raised by 2 must equal `D/F#` above, so root, bass and tones all move, while the
        // degree part, counted from the root, stays as it is.
        QTest::newRow("transposed") << u"C/E"_s << 2 << u"2/6:2,6,9:2,6:1=0,3=4,5=7"_s;
        // The flat fifth takes the place of 7 (5=6) and, unlike a plain fifth, also appears in the
        // second list.
        QTest::newRow("modifier replaces fifth")
            << u"C7b5"_s << 0 << u"0/0:0,4,6,10:0,4,6,10:1=0,3=4,5=6,7=10"_s;
        QTest::newRow("invalid") << u"Xq"_s << 0 << u"invalid:Xq"_s;
        QTest::newRow("ambiguous reading") << u"C2"_s << 0 << u"ambiguous:C2"_s;
        // Without a formula the identity falls back to the token, yet transposition still applies:
        // C plus 3 is D#, with the `7alt` suffix kept.
        QTest::newRow("form without formula") << u"C7alt"_s << 3 << u"ambiguous:D#7alt"_s;
    }

    void identities()
    {
        QFETCH(QString, token);
        QFETCH(int, steps);
        QFETCH(QString, identity);
        QCOMPARE(resolve(token, steps).identity(), identity);
    }

    void withoutCatalogue()
    {
        // Steps of 2 are passed on purpose. Without a catalogue nothing can be transposed, so
        // identity and label must stay at `Am`.
        const ChordFormula formula = ChordFormula::resolve(u"Am"_s, std::nullopt, std::nullopt, 2);
        QCOMPARE(toString(formula.status()), u"unsupported"_s);
        QCOMPARE(formula.identity(), u"unsupported:Am"_s);
        QCOMPARE(formula.label(MusicalNotationSystem(), ChordNotationStyle()), u"Am"_s);
        QCOMPARE(formula.diagramInterpretations().size(), 0);
    }

    void enharmonicSpellingsShareVoicing()
    {
        // Voicings depend on pitch and not on spelling, so both names can share one diagram.
        QCOMPARE(resolve(u"C#"_s).voicingIdentity(), resolve(u"Db"_s).voicingIdentity());
        QCOMPARE(resolve(u"Bb"_s, 0, true).storage(), u"Bb"_s);
        QCOMPARE(resolve(u"G"_s, 2).storage(), u"A"_s);
        // The label keeps the short written form `sus` through transposition and does not expand
        // it to `sus4`.
        QCOMPARE(resolve(u"Dsus"_s, 2).label(MusicalNotationSystem(), ChordNotationStyle()),
                 u"Esus"_s);
    }

    void interpretations()
    {
        QStringList storages;
        // An altered chord stands for several concrete chords, and their order is part of the
        // expectation. A concrete chord yields one interpretation, an invalid token none.
        for (const ChordFormula &formula : resolve(u"G7alt"_s).diagramInterpretations())
            storages.append(formula.storage());
        QCOMPARE(storages, QStringList({u"G7#5#9"_s, u"G7b5b9"_s}));
        QCOMPARE(resolve(u"G7"_s).diagramInterpretations().size(), 1);
        QCOMPARE(resolve(u"Xq"_s).diagramInterpretations().size(), 0);
    }

    void noteNames_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("system");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("ninth") << u"C9"_s << u"standard"_s
                               << QStringList{u"C"_s, u"E"_s, u"G"_s, u"B♭"_s, u"D"_s};
        // Notes are spelled by degree: the diminished seventh of C must be a kind of B, so it is
        // B♭♭ and not A.
        QTest::newRow("double flat")
            << u"Cdim7"_s << u"standard"_s << QStringList{u"C"_s, u"E♭"_s, u"G♭"_s, u"B♭♭"_s};
        // The token uses standard storage names, so its B is shown as H in German.
        QTest::newRow("german") << u"B7"_s << u"german"_s
                                << QStringList{u"H"_s, u"D♯"_s, u"F♯"_s, u"A"_s};
        QTest::newRow("bass in chord")
            << u"C/E"_s << u"standard"_s << QStringList{u"C"_s, u"E"_s, u"G"_s};
        // A bass foreign to the chord is added after the chord tones, here B flat, written B in
        // German. With `C/E` the bass is already a chord tone and is not repeated.
        QTest::newRow("bass outside chord")
            << u"C/Bb"_s << u"german"_s << QStringList{u"C"_s, u"E"_s, u"G"_s, u"B"_s};
    }

    void noteNames()
    {
        QFETCH(QString, token);
        QFETCH(QString, system);
        QFETCH(QStringList, names);
        QCOMPARE(resolve(token).noteNames(MusicalNotationSystem(system)), names);
    }

    void labels()
    {
        const ChordFormula formula = resolve(u"Bbmaj7/D"_s);
        QCOMPARE(
            formula.label(MusicalNotationSystem(u"german"_s), ChordNotationStyle(u"symbolic"_s)),
            u"BΔ7/D"_s);
        QCOMPARE(formula.label(MusicalNotationSystem(u"latin"_s), ChordNotationStyle()),
                 u"Bbmaj7/D"_s);
    }

    void pianoKeys_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("firstKey");
        QTest::addColumn<int>("lastKey");
        QTest::addColumn<int>("whiteKeys");
        // The range extends two white keys beyond the outer notes: 48 goes down past 47 to 45, and
        // 55 goes up past 57 to 59. Counting white keys from 45 to 59 gives 9.
        QTest::newRow("C triad") << u"C"_s << QList<int>{48, 52, 55} << 45 << 59 << 9;
        // The bass is set below the root, E at 40 and not 52, which moves the left edge to 36.
        QTest::newRow("bass below root")
            << u"C/E"_s << QList<int>{40, 48, 52, 55} << 36 << 59 << 14;
        // A bass equal to the root adds no key.
        QTest::newRow("bass on root") << u"C/C"_s << QList<int>{48, 52, 55} << 45 << 59 << 9;
        QTest::newRow("ninth above octave")
            << u"Cadd9"_s << QList<int>{48, 52, 55, 62} << 45 << 65 << 13;
        // Margins count white keys even from a black one: below 54 come 53 and 52, above 61 come
        // 62 and 64.
        QTest::newRow("black key margins") << u"F#"_s << QList<int>{54, 58, 61} << 52 << 64 << 8;
    }

    void pianoKeys()
    {
        QFETCH(QString, token);
        QFETCH(QList<int>, keys);
        QFETCH(int, firstKey);
        QFETCH(int, lastKey);
        QFETCH(int, whiteKeys);
        const PianoVoicing voicing = PianoVoicing::fromChord(resolve(token));
        QCOMPARE(voicing.keys(), keys);
        QCOMPARE(voicing.lowestKey(), keys.first());
        QCOMPARE(voicing.firstKey(), firstKey);
        QCOMPARE(voicing.lastKey(), lastKey);
        QCOMPARE(voicing.whiteKeyCount(), whiteKeys);
    }

    void arpeggio_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QList<int>>("midi");
        QTest::newRow("bass on low E") << u"E"_s << QList<int>{40, 44, 47};
        // The bass opens the arpeggio and the other tones follow upwards, so the root E comes
        // last, at 52.
        QTest::newRow("G sharp bass on E string") << u"E/G#"_s << QList<int>{44, 47, 52};
        QTest::newRow("tones above the bass") << u"C/E"_s << QList<int>{40, 43, 48};
        QTest::newRow("bass outside chord") << u"C/D"_s << QList<int>{50, 52, 55, 60};
    }

    void arpeggio()
    {
        QFETCH(QString, token);
        QFETCH(QList<int>, midi);
        const GuitarArpeggio arpeggio = GuitarArpeggio::fromChord(resolve(token));
        QCOMPARE(midiOf(arpeggio), midi);
        // String 0 is the low E string, open at 40, and 45 is already the open A string. The rows
        // start at 40, 44 or 50, so the choice between 0 and 2 covers these; a row starting
        // between 45 and 49 needs its own expectation.
        QCOMPARE(arpeggio.positions().first().string, midi.first() < 45 ? 0 : 2);
    }

    void arpeggioNeedsSupportedChord()
    {
        try {
            GuitarArpeggio::fromChord(resolve(u"C2"_s));
            // Reached only if nothing was thrown. The catch branch then compares the full message,
            // so rewording it breaks this test.
            QFAIL("built an arpeggio for an ambiguous chord");
        } catch (const std::invalid_argument &error) {
            QCOMPARE(QString::fromUtf8(error.what()),
                     u"Invalid argument (chord): Resolve a concrete chord first: C2"_s);
        }
    }
};

QTEST_GUILESS_MAIN(TestChordFormula)
#include "test_chord_formula.moc"
