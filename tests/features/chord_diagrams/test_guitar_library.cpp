/*
 * Covers guitar voicings from the single shape up to the loaded library: validity, playability,
 * difficulty and order, then parsing of the hand-made and generated files, the choice of shapes
 * for a chord, and the variant levels. Small libraries are built in memory from JSON when a case
 * needs an exact mix of shapes, while the shipped files are parsed once and shared by the cases
 * that judge real content. The last cases go through the providers, with the asset reader or the
 * random source overridden where the outcome must be fixed.
 */
#include "features/chord_diagrams/external_guitar_notes.h"
#include "features/chord_diagrams/guitar_chord_library.h"
#include "features/chord_diagrams/guitar_library_format_error.h"
#include "features/chord_diagrams/guitar_library_providers.h"
#include "guitar_test_support.h"
#include "test_registry.h"

#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

namespace melodeck::test {
namespace {

// Reads from the source tree rather than through the app's asset reader. A file that can't be
// opened ends the whole run through qFatal(), since no later result would mean anything.
nlohmann::json sourceFile(const char *name)
{
    QFile file(QStringLiteral(MELODECK_SOURCE_DIR "/assets/chords/") + QString::fromLatin1(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read a guitar voicing file");
    const QByteArray bytes = file.readAll();
    return nlohmann::json::parse(bytes.constBegin(), bytes.constEnd());
}

// Parsed on first use and kept until the program ends, so callers may hold the reference and the
// large generated file is read only once here.
const GuitarChordLibrary &shippedLibrary()
{
    static const auto library =
        libraryOf(sourceFile("guitar_voicings.json"), sourceFile("guitar_generated.json"));
    return *library;
}

// Joins frets and fingers into one comparable line, low string first and -1 for a muted string:
// the open C shape becomes "-1,3,2,0,1,0 / 0 3 2 0 1 0".
QString describe(const GuitarVoicing &voicing)
{
    QStringList fingers;
    for (int finger : voicing.fingers())
        fingers.append(QString::number(finger));
    return voicing.fretsText() + u" / "_s + fingers.join(u' ');
}

} // namespace

class GuitarLibraryTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void validity_data()
    {
        QTest::addColumn<GuitarVoicing>("voicing");
        QTest::addColumn<bool>("valid");
        // A barre is given as fret, first string and last string, with strings counted from 0 at
        // the low E, so {1, 0, 5} covers all six at fret 1.
        QTest::newRow("full barre at fret 1")
            << shape(u"111111"_s, u"111111"_s, {{1, 0, 5}}) << true;
        // String 2 is open but lies between the ends of the barre, which would press it.
        QTest::newRow("barre over an open string")
            << shape(u"110111"_s, u"110111"_s, {{1, 0, 5}}) << false;
        // The barre claims to start on string 1, but that string is held at fret 3, not fret 1.
        QTest::newRow("barre ends off its fret")
            << shape(u"133211"_s, u"134211"_s, {{1, 1, 5}}) << false;
        QTest::newRow("fingers 1 2 3 side by side on one fret")
            << shape(u"x02220"_s, u"001230"_s) << true;
        QTest::newRow("one finger on two frets") << shape(u"x32010"_s, u"011010"_s) << false;
        QTest::newRow("an open string under a finger") << shape(u"x30310"_s, u"010210"_s) << false;
        // The constructor takes lists of any length, so it is isValid() that has to reject the
        // wrong number of strings.
        QTest::newRow("five strings") << GuitarVoicing({-1, 3, 2, 0, 1}, {0, 3, 2, 0, 1}) << false;
        // A shape that sounds no string is not a voicing, even though no finger is misplaced.
        QTest::newRow("every string muted") << shape(u"xxxxxx"_s, u"000000"_s) << false;
        QTest::newRow("fret 25") << GuitarVoicing({25, -1, -1, -1, -1, 0}, {1, 0, 0, 0, 0, 0})
                                 << false;
        QTest::newRow("finger 5") << shape(u"x32010"_s, u"035010"_s) << false;
    }
    void validity()
    {
        QFETCH(GuitarVoicing, voicing);
        QFETCH(bool, valid);
        QCOMPARE(voicing.isValid(), valid);
    }

    void practicality_data()
    {
        QTest::addColumn<GuitarVoicing>("voicing");
        QTest::addColumn<bool>("practical");
        QTest::newRow("C") << shape(u"x32010"_s, u"032010"_s) << true;
        // String 2 is held at fret 2 while its finger is 0, so nobody presses it.
        QTest::newRow("pressed string without finger") << shape(u"x32010"_s, u"030010"_s) << false;
        // The same stretch of four frets is refused from fret 5 (5 to 9) but accepted from fret 7
        // (7 to 11), where the frets are closer together.
        QTest::newRow("span 4 from fret 5") << shape(u"x5779x"_s, u"012340"_s) << false;
        QTest::newRow("span 4 from fret 7") << shape(u"x(7)(9)(9)(11)x"_s, u"012340"_s) << true;
        QTest::newRow("finger 3 over three strings") << shape(u"x3555x"_s, u"013330"_s) << true;
        // Only finger 2 lies across two strings here. In the next row fingers 2 and 3 both do,
        // which is one partial barre too many.
        QTest::newRow("one partial barre") << shape(u"x12233"_s, u"012234"_s) << true;
        QTest::newRow("two partial barres") << shape(u"x12233"_s, u"012233"_s) << false;
        // Finger 1 is at fret 3 and finger 2 at fret 2, so the fingers would have to cross.
        QTest::newRow("finger 2 below finger 1") << shape(u"x32xxx"_s, u"012000"_s) << false;
        QTest::newRow("only open strings") << shape(u"000000"_s, u"000000"_s) << true;
    }
    void practicality()
    {
        QFETCH(GuitarVoicing, voicing);
        QFETCH(bool, practical);
        QCOMPARE(voicing.isPractical(), practical);
    }

    void rowsAndDifficulty_data()
    {
        QTest::addColumn<GuitarVoicing>("voicing");
        QTest::addColumn<int>("firstFret");
        QTest::addColumn<int>("fretCount");
        QTest::addColumn<int>("difficulty");
        // The diagram keeps at least four rows: frets up to 3 still give 4, and so do frets 5 to 7
        // in the next row. Frets 5 to 9 need 5.
        QTest::newRow("open, up to fret 3") << shape(u"x32310"_s, u"032410"_s) << 1 << 4 << 22;
        QTest::newRow("frets 5 to 7") << shape(u"x5775x"_s, u"013420"_s) << 5 << 4 << 70;
        QTest::newRow("frets 5 to 9") << shape(u"x5779x"_s, u"012340"_s) << 5 << 5 << 76;
        QTest::newRow("barre F") << shape(u"133211"_s, u"134211"_s, {{1, 0, 5}}) << 1 << 4 << 32;
    }
    void rowsAndDifficulty()
    {
        QFETCH(GuitarVoicing, voicing);
        QFETCH(int, firstFret);
        QFETCH(int, fretCount);
        QFETCH(int, difficulty);
        QCOMPARE(voicing.firstFret(), firstFret);
        QCOMPARE(voicing.fretCount(), fretCount);
        QCOMPARE(voicing.difficulty(), difficulty);
    }

    // Frets compared as text: "-1" before digits and "10" before "2".
    void orderBreaksTiesByFretsText()
    {
        const GuitarVoicing a = shape(u"x(10)xxxx"_s, u"010000"_s);
        const GuitarVoicing b = shape(u"x(2)xxxx"_s, u"010000"_s);
        // The text order decides only between equal difficulties, so the check passes at once when
        // the two differ.
        QVERIFY(a.difficulty() != b.difficulty() || guitarVoicingBefore(a, b));
        const GuitarVoicing muted = shape(u"x32010"_s, u"032010"_s);
        const GuitarVoicing open = shape(u"032010"_s, u"032010"_s);
        // Equal difficulty is checked first, so that the result below can come only from the text,
        // where "-1" sorts before "0".
        QCOMPARE(muted.difficulty(), open.difficulty());
        QVERIFY(guitarVoicingBefore(muted, open));
    }

    void loadingFailures_data()
    {
        QTest::addColumn<QString>("pointer");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        // Standard tuning is 40,45,50,55,59,64 as MIDI notes; drop D lowers the first string to
        // 38.
        QTest::newRow("drop D hand-made tuning")
            << u"/handMade/tuning"_s << u"[38,45,50,55,59,64]"_s << u"Unsupported guitar tuning"_s;
        // Finger 1 would hold frets 3, 2 and 1 of the open C shape at once.
        QTest::newRow("invalid hand-made voicing")
            << u"/handMade/positions/0/fingers"_s << u"[0,1,1,0,1,0]"_s
            << u"Invalid guitar voicing"_s;
        QTest::newRow("generated version 2")
            << u"/generated/version"_s << u"2"_s << u"Unsupported generated guitar library"_s;
        QTest::newRow("generated tuning") << u"/generated/tuning"_s << u"[40,45,50,55,59]"_s
                                          << u"Unsupported generated guitar library"_s;
        QTest::newRow("invalid generated voicing")
            << u"/generated/positions/1/frets"_s << u"[-1,-1,-1,-1,-1,-1]"_s
            << u"Invalid generated guitar voicing"_s;
        // Solutions refer to generated positions by index. With two positions only 0 and 1 exist,
        // so 2 is the first index out of range.
        QTest::newRow("index equal to the count")
            << u"/generated/solutions/k/positions"_s << u"[2]"_s
            << u"Invalid generated guitar position index"_s;
        QTest::newRow("negative index") << u"/generated/solutions/k/positions"_s << u"[-1]"_s
                                        << u"Invalid generated guitar position index"_s;
    }
    void loadingFailures()
    {
        QFETCH(QString, pointer);
        QFETCH(QString, value);
        QFETCH(QString, message);
        const GuitarVoicing c = shape(u"x32010"_s, u"032010"_s);
        const GuitarVoicing am = shape(u"x02210"_s, u"002310"_s);
        // Both files sit in one JSON object, so a single pointer from the data rows can reach into
        // either of them.
        nlohmann::json files = {
            {"handMade", handMadeJson({c})},
            {"generated",
             generatedJson({c, am}, {{"k", {{"positions", {0, 1}}, {"external", {9}}}}})}};
        // The unpatched files load.
        QCOMPARE(libraryOf(files["handMade"], files["generated"])->generated().size(), 2);
        // Replaces one value in files that have just loaded, so the failure below can come only
        // from that value.
        files[nlohmann::json::json_pointer(pointer.toStdString())] =
            nlohmann::json::parse(value.toStdString());
        // Only the format error is caught; any other exception type leaves the slot and fails the
        // test as unexpected.
        try {
            libraryOf(files["handMade"], files["generated"]);
            QFAIL("the files loaded");
        } catch (const GuitarLibraryFormatError &error) {
            QCOMPARE(error.message(), message);
        }
    }

    void handMadeFirstThenGeneratedOfTheSameBass()
    {
        const GuitarVoicing c = shape(u"x32010"_s, u"032010"_s);
        const GuitarVoicing cHigh = shape(u"x35553"_s, u"012341"_s, {{3, 1, 5}});
        const GuitarVoicing am = shape(u"x02210"_s, u"002310"_s);
        // The open C shape is in both files, yet the variants below list it once, in its hand-made
        // place at the front.
        const auto library = libraryOf(handMadeJson({c}), generatedJson({cHigh, am, c}));
        // C has a hand-made shape: the generated ones wait for the variants.
        QCOMPARE(library->voicingsFor(formulaOf(u"C"_s)), QList<GuitarVoicing>{c});
        QCOMPARE(library->variantSolutionFor(formulaOf(u"C"_s)).voicings,
                 (QList<GuitarVoicing>{c, cHigh}));
        // Am has none: the generated shape of bass A.
        QCOMPARE(library->voicingsFor(formulaOf(u"Am"_s)), QList<GuitarVoicing>{am});
        QCOMPARE(library->solutionFor(formulaOf(u"Am"_s)).isEnsemble(), false);
        // A name that doesn't resolve to a chord gives an empty list, not an exception.
        QCOMPARE(library->voicingsFor(formulaOf(u"Xyz"_s)), QList<GuitarVoicing>{});
    }

    void ensembleOnlyForRootOrBass()
    {
        // Plays C and E over no A: Am with its root left to another instrument.
        const GuitarVoicing withoutRoot = shape(u"xx2x10"_s, u"002010"_s);
        const ChordFormula am = formulaOf(u"Am"_s);
        // Solutions in the generated file are looked up by this identity, so the key must come
        // from the formula and not from the typed name.
        const QString key = am.voicingIdentity();
        // Position 0 refers to the only generated shape. External notes are pitch classes counted
        // from C = 0, so 9 is the A that the shape leaves out.
        auto library = libraryOf(
            handMadeJson({}),
            generatedJson({withoutRoot},
                          {{key.toStdString(), {{"positions", {0}}, {"external", {9}}}}}));
        const GuitarChordSolution solution = library->solutionFor(am);
        QCOMPARE(solution.voicings, QList<GuitarVoicing>{withoutRoot});
        QCOMPARE(solution.isEnsemble(), true);
        QCOMPARE(library->variantSolutionFor(am).external, QList<int>{9});
        QCOMPARE(externalGuitarNotes(am, solution, MusicalNotationSystem()), u"A"_s);

        // An external E is neither root nor bass: no solution, the arpeggio shows.
        library = libraryOf(
            handMadeJson({}),
            generatedJson({withoutRoot},
                          {{key.toStdString(), {{"positions", {0}}, {"external", {4}}}}}));
        // With the solution refused there is no shape left, and the result falls back to the
        // arpeggio.
        QCOMPARE(library->solutionFor(am).isArpeggio(), true);
    }

    void externalNotesNameBassThenRoot()
    {
        const ChordFormula slash = formulaOf(u"C/D"_s);
        // Root C is 0 and bass D is 2. They are passed root first, so the expected "D · C" shows
        // that the text puts the bass first whatever the list order.
        const GuitarChordSolution both{{}, {0, 2}};
        QCOMPARE(externalGuitarNotes(slash, both, MusicalNotationSystem()), u"D · C"_s);
        QCOMPARE(externalGuitarNotes(slash, GuitarChordSolution{{}, {2}}, MusicalNotationSystem()),
                 u"D"_s);
    }

    void familiarShapesComeFirst_data()
    {
        QTest::addColumn<QString>("chord");
        QTest::addColumn<QString>("first");
        QTest::newRow("C") << u"C"_s << u"-1,3,2,0,1,0 / 0 3 2 0 1 0"_s;
        QTest::newRow("Am") << u"Am"_s << u"-1,0,2,2,1,0 / 0 0 2 3 1 0"_s;
        QTest::newRow("E") << u"E"_s << u"0,2,2,1,0,0 / 0 2 3 1 0 0"_s;
    }
    void familiarShapesComeFirst()
    {
        QFETCH(QString, chord);
        QFETCH(QString, first);
        const ChordFormula formula = formulaOf(chord);
        // The all-muted fallback turns an empty list into a readable mismatch, where first() would
        // assert. The plain list and the variants must both open with the same shape.
        QCOMPARE(describe(shippedLibrary().voicingsFor(formula).value(
                     0, shape(u"xxxxxx"_s, u"000000"_s))),
                 first);
        QCOMPARE(describe(shippedLibrary().variantSolutionFor(formula).voicings.value(
                     0, shape(u"xxxxxx"_s, u"000000"_s))),
                 first);
    }

    void fOffersTheFullBarre()
    {
        // Copied out of the temporary solution, so the iterator found below stays valid.
        const QList<GuitarVoicing> voicings =
            shippedLibrary().variantSolutionFor(formulaOf(u"F"_s)).voicings;
        const auto barre = std::find_if(voicings.begin(), voicings.end(), [](const auto &v) {
            return v.fretsText() == u"1,3,3,2,1,1"_s;
        });
        // Must come before the iterator is used, since dereferencing end() is undefined. QVERIFY
        // leaves the slot when it fails.
        QVERIFY(barre != voicings.end());
        QCOMPARE(barre->fingers(), (QList<int>{1, 3, 4, 2, 1, 1}));
        QCOMPARE(barre->barres(), (QList<GuitarBarre>{{1, 0, 5}}));
    }

    // Every common chord on every root has a complete shape: no ensemble, no arpeggio.
    void commonChordsHaveCompleteShapes()
    {
        // Twelve roots with eleven forms make 132 chords. The empty form is the plain major chord.
        const QStringList roots{u"C"_s,  u"C#"_s, u"D"_s,  u"Eb"_s, u"E"_s,  u"F"_s,
                                u"F#"_s, u"G"_s,  u"Ab"_s, u"A"_s,  u"Bb"_s, u"B"_s};
        const QStringList forms{u""_s,    u"m"_s,    u"7"_s,    u"m7"_s,  u"maj7"_s, u"sus4"_s,
                                u"dim"_s, u"dim7"_s, u"m7b5"_s, u"aug"_s, u"9"_s};
        // Failures are collected rather than checked one by one, so a single run names every chord
        // that lacks a shape.
        QStringList missing;
        for (const QString &root : roots) {
            for (const QString &form : forms) {
                const ChordFormula formula = formulaOf(root + form);
                // An unresolved name is a parser matter, not a lack of shapes, so it is marked
                // apart and its solution is not asked for.
                if (!formula.isSupported()) {
                    missing.append(root + form + u" (unresolved)"_s);
                    continue;
                }
                const GuitarChordSolution solution = shippedLibrary().variantSolutionFor(formula);
                if (solution.isArpeggio() || solution.isEnsemble())
                    missing.append(root + form);
            }
        }
        QCOMPARE(missing.join(u", "_s), QString());
    }

    void everyShippedShapeIsValid()
    {
        for (const GuitarVoicing &voicing : shippedLibrary().voicings())
            QVERIFY2(voicing.isPractical(), qPrintable(voicing.fretsText()));
        // The loop above would also pass on a nearly empty library, so the generated part must
        // have a plausible size.
        QVERIFY(shippedLibrary().generated().size() > 1000);
    }

    void variants_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("index");
        QTest::newRow("one voicing, level 3") << 1 << 3 << 0;
        QTest::newRow("level 1") << 5 << 1 << 0;
        QTest::newRow("level 2") << 5 << 2 << 1;
        // Level 3 draws from index 2 upwards. Two voicings leave nothing to draw from, so the last
        // one, index 1, is taken.
        QTest::newRow("level 3, two voicings") << 2 << 3 << 1;
    }
    void variants()
    {
        QFETCH(int, count);
        QFETCH(int, level);
        QFETCH(int, index);
        // The random source throws, so each row also proves that its index is found without a
        // draw.
        GuitarVoicingVariants variants([](int, int) -> int { throw std::logic_error("drawn"); });
        QCOMPARE(variants.indexFor(u"c"_s, count, level), index);
    }

    void levelThreeDrawsOnceWhileTheQueryLives()
    {
        // The override below captures this list and the counter by reference, so both are declared
        // before the registry and outlive it.
        QList<std::pair<int, int>> ranges;
        // Counts down, so the first draw gives 4 and the second gives 3, which tells a new draw
        // from a remembered one.
        int next = 4;
        TestRegistry registry(
            {guitarVariantRandomProvider.overrideWithValue([&](int first, int last) {
                ranges.append({first, last});
                return next--;
            })});
        const ChordQuery query{u"[C] [G]"_s, std::nullopt, 0};
        // Listening keeps the query's variants alive between the reads. Without a listener the
        // remembered draws could be dropped.
        Subscription watching = registry.container->listen(guitarVoicingVariantsProvider(query),
                                                           [](const auto &, const auto &) {});
        auto variants = registry.container->read(guitarVoicingVariantsProvider(query));
        QCOMPARE(variants->indexFor(u"c"_s, 5, 3), 4);
        // The same chord key returns the remembered index; only the new key "g" below draws again.
        QCOMPARE(variants->indexFor(u"c"_s, 5, 3), 4);
        QCOMPARE(variants->indexFor(u"g"_s, 5, 3), 3);
        // Three calls made two draws. For five voicings the range is 2 to 4, both ends included,
        // because indices 0 and 1 belong to levels 1 and 2.
        QCOMPARE(ranges, (QList<std::pair<int, int>>{{2, 4}, {2, 4}}));
        QCOMPARE(registry.container->read(guitarVoicingVariantsProvider(query)), variants);
        // Another transposition is another query: fresh draws.
        const ChordQuery moved{u"[C] [G]"_s, std::nullopt, 2};
        QVERIFY(registry.container->read(guitarVoicingVariantsProvider(moved)) != variants);
    }

    void providerLoadsTheShippedFiles()
    {
        // Nothing is overridden, so this goes through the real asset reader and compares its
        // result with the files in the source tree.
        TestRegistry registry;
        auto &holder = registry.container->notifier(guitarLibraryProvider);
        const auto library = await(holder.future());
        QCOMPARE(library->voicings().size(), shippedLibrary().voicings().size());
        QCOMPARE(library->generated().size(), shippedLibrary().generated().size());
    }

    void providerReportsABrokenFile()
    {
        TestRegistry registry(
            {guitarAssetReaderProvider.overrideWithValue([](const QString &path) -> QByteArray {
                // Only the hand-made tuning is wrong. The generated file is well formed though
                // empty, so the reported error can come only from the first file.
                return path.endsWith(u"guitar_voicings.json"_s)
                           ? QByteArray(R"({"tuning": [38,45,50,55,59,64], "positions": []})")
                           : QByteArray(R"({"version": 1, "tuning": [40,45,50,55,59,64],
                                            "positions": [], "solutions": {}})");
            })});
        auto &holder = registry.container->notifier(guitarLibraryProvider);
        // Lets the pending load run to its end, so that the state below is the final one.
        registry.settle();
        QVERIFY(holder.state().hasError());
        try {
            // The state holds a std::exception_ptr, which has to be rethrown before its type and
            // message can be read.
            std::rethrow_exception(holder.state().error());
        } catch (const GuitarLibraryFormatError &error) {
            QCOMPARE(error.message(), u"Unsupported guitar tuning"_s);
        }
        // Not retried: it stays failed until reloaded on purpose.
        registry.clock.advance(std::chrono::minutes(1));
        registry.settle();
        QVERIFY(holder.state().hasError());
    }
};

} // namespace melodeck::test

QTEST_GUILESS_MAIN(melodeck::test::GuitarLibraryTest)
#include "test_guitar_library.moc"
