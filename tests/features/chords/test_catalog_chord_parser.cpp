/*
 * Feeds chord tokens to the catalogue parser and compares the readings as identity text, so one
 * string checks root, form, modifiers and bass together. Slots with a companion ending in _data
 * run once per row; the rest build their own input. Parsers and documents come from the
 * chord_test_catalog.h helpers, and tests that need another catalogue edit a local JSON document
 * before building from it. Later slots cover display, unresolved text, very long tokens,
 * overlapping modifier spellings and repeated parsing of one token.
 */
#include "chord_test_catalog.h"

#include "features/chords/catalog_chord_builder.h"

#include <QThread>
#include <QtTest>

#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::test;

// The class has no fields: slots take their input from data rows or helper functions, so one can
// be run alone or moved without affecting another.
class TestCatalogChordParser : public QObject
{
    Q_OBJECT

private slots:
    void storageText()
    {
        // Storage text writes the form's suffix, not its id: "minor" becomes "m", and the bass
        // follows a slash.
        const CatalogChord chord(u"F#"_s, u"minor"_s, {}, u"E"_s);
        QCOMPARE(chord.storage(assetCatalog()), u"F#m/E"_s);
        // Root F#, suffix "m", modifier "7" and bass E, as a catalogue with a
        // modifier spelled "7" on a form spelled "m" would write it.
        CatalogJson document = assetDocument();
        // Edits go by position, so index 2 has to be the b9 entry and form 1 the minor form.
        // Reordering the asset would send these changes to other entries.
        document["modifiers"][2]["storage_token"] = "7";
        // The asset's minor form does not take b9, as the "Cmb9" row below shows, so the edited
        // copy has to permit it.
        document["forms"][1]["allowed_modifier_ids"] = CatalogJson::array({"b9"});
        const ChordCatalog catalog = ChordCatalog::fromJson(document);
        QCOMPARE(CatalogChord(u"F#"_s, u"minor"_s, {u"b9"_s}, u"E"_s).storage(catalog),
                 u"F#m7/E"_s);
    }

    void identity()
    {
        // The four identity fields are root, form id, comma-joined modifier ids and bass. A
        // missing bass is written as "null", while missing modifiers leave the field empty.
        QCOMPARE(CatalogChord(u"Bb"_s, u"7"_s, {u"b9"_s, u"#11"_s}).identity(),
                 u"Bb|7|b9,#11|null"_s);
        // The fifth argument leaves no trace in the identity, so chords that differ only there
        // compare as equal.
        QCOMPARE(CatalogChord(u"C"_s, u"major"_s, {}, u"E"_s, u"x"_s).identity(), u"C|major||E"_s);
    }

    void parse_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("code");

        // Rows that expect a reading omit the code. It then defaults to a null QString, which
        // equals what parse() substitutes when the result has no code.
        const auto row = [](const char *name, const QString &token, const QString &profile,
                            const QStringList &expected, const QString &code = QString()) {
            QTest::newRow(name) << token << profile << expected << code;
        };
        const QString standard = u"standard"_s;
        const QString german = u"german"_s;
        row("major", u"C"_s, standard, {u"C|major||null"_s});
        row("sharp minor seventh", u"F#m7"_s, standard, {u"F#|m7||null"_s});
        row("unicode accidentals", u"F♯m7/G♭"_s, standard, {u"F#|m7||Gb"_s});
        // Modifiers typed as #11 then b9 come back as b9 then #11, so typing order does not create
        // a second identity.
        row("modifiers in catalogue order", u"C7#11b9"_s, standard, {u"C|7|b9,#11|null"_s});
        row("modifier alias", u"C7(b9)"_s, standard, {u"C|7|b9|null"_s});
        row("slash bass", u"Am7/G"_s, standard, {u"A|m7||G"_s});
        // The flat goes to the root here: the reading is Cb with form "5", not C with a lowered
        // fifth.
        row("flat root over flat five", u"Cb5"_s, standard, {u"Cb|5||null"_s});
        row("half diminished", u"Bm7b5"_s, standard, {u"B|m7b5||null"_s});
        row("parentheses in suffix", u"Cm(maj7)"_s, standard, {u"C|m(maj7)||null"_s});
        // The expected list is compared in order, so sus2 has to come before add9. The german row
        // after it has a single reading for the same token.
        row("ambiguous in standard", u"C2"_s, standard, {u"C|sus2||null"_s, u"C|add9||null"_s});
        row("mapped in german", u"C2"_s, german, {u"C|sus2||null"_s});
        row("german H", u"H7"_s, german, {u"B|7||null"_s});
        // In the german profile B means B flat and H means B, so the same letter gives different
        // roots in the two profiles.
        row("german B is B flat", u"B"_s, german, {u"Bb|major||null"_s});
        // Lower case selects the minor counterpart of the suffix, turning "7" into m7. The next
        // row has no such counterpart, so sus4 stays as it is.
        row("german lower case minor", u"a7"_s, german, {u"A|m7||null"_s});
        row("german lower case without variant", u"dsus4"_s, german, {u"D|sus4||null"_s});
        row("profile-only alias", u"Cj7"_s, german, {u"C|maj7||null"_s});
        row("empty", QString(), standard, {}, u"UNKNOWN_CHORD"_s);
        row("close before open", u")C("_s, standard, {}, u"INVALID_CHORD_SYNTAX"_s);
        row("unclosed", u"C7(b9"_s, standard, {}, u"INVALID_CHORD_SYNTAX"_s);
        // H and lower-case "a" are roots under other rules, which gives INVALID_ROOT. Z, a digit
        // or a leading space gives UNKNOWN_CHORD instead.
        row("H in standard", u"H"_s, standard, {}, u"INVALID_ROOT"_s);
        row("lower case without rule", u"a"_s, standard, {}, u"INVALID_ROOT"_s);
        row("Z", u"Z"_s, standard, {}, u"UNKNOWN_CHORD"_s);
        row("digit", u"7"_s, standard, {}, u"UNKNOWN_CHORD"_s);
        row("space", u" C"_s, standard, {}, u"UNKNOWN_CHORD"_s);
        row("unknown suffix", u"Cxyz"_s, standard, {}, u"UNKNOWN_CHORD"_s);
        // INVALID_BASS applies when the part before the slash reads as a chord that can take a
        // bass. The power chord below cannot, so "C5/G" ends as UNKNOWN_CHORD even though G is a
        // root.
        row("empty bass", u"C/"_s, standard, {}, u"INVALID_BASS"_s);
        row("bass not a root", u"Am/X"_s, standard, {}, u"INVALID_BASS"_s);
        row("no bass on power chord", u"C5/G"_s, standard, {}, u"UNKNOWN_CHORD"_s);
        // These three tokens split cleanly into known modifiers, but the combination is refused: a
        // conflicting pair, a repeat, and a modifier the form does not list. That earns a
        // different code from an unreadable suffix.
        row("conflicting modifiers", u"C7b5#5"_s, standard, {},
            u"INVALID_ALTERATION_COMBINATION"_s);
        row("modifier twice", u"C7b9b9"_s, standard, {}, u"INVALID_ALTERATION_COMBINATION"_s);
        row("modifier not on form", u"Cmb9"_s, standard, {}, u"INVALID_ALTERATION_COMBINATION"_s);
    }

    void parse()
    {
        QFETCH(QString, token);
        QFETCH(QString, profile);
        QFETCH(QStringList, expected);
        QFETCH(QString, code);
        const CatalogParseResult result = assetParser().parse(token, profile);
        QCOMPARE(identities(result), expected);
        QCOMPARE(result.code().value_or(QString()), code);
        // The status is derived from the number of expected readings instead of having its own
        // column: none is invalid, one is valid, more are ambiguous. "C2" in the standard profile
        // expects two, hence ambiguous.
        QCOMPARE(toString(result.status()),
                 toString(expected.isEmpty()     ? CatalogParseStatus::invalid
                          : expected.size() == 1 ? CatalogParseStatus::valid
                                                 : CatalogParseStatus::ambiguous));
    }

    void lowercaseMinorSwitch()
    {
        const CatalogChordParser parser = assetParser();
        // The third argument overrides the profile's own lower-case rule in both directions: off
        // for german makes "a" an invalid root, on for standard makes it A minor.
        QCOMPARE(parser.parse(u"a"_s, u"german"_s, false).code(), u"INVALID_ROOT"_s);
        QCOMPARE(identities(parser.parse(u"a"_s, u"standard"_s, true)),
                 QStringList{u"A|minor||null"_s});
    }

    void resultAccessors()
    {
        const CatalogChordParser parser = assetParser();
        const CatalogParseResult ambiguous = parser.parse(u"G2/B"_s);
        // An ambiguous result offers no single chord, so callers must go through candidates(),
        // which spells each reading as storage text with the bass kept.
        QCOMPARE(ambiguous.chord().has_value(), false);
        QCOMPARE(ambiguous.candidates(parser.catalog()), QStringList({u"Gsus2/B"_s, u"Gadd9/B"_s}));
        QCOMPARE(toString(ambiguous.status()), u"CatalogParseStatus.ambiguous"_s);
        QCOMPARE(parser.parse(u"G"_s).chord()->formId(), u"major"_s);
    }

    void unknownProfileRaises()
    {
        // An unknown profile or style name raises an exception, unlike a bad token, which comes
        // back as a result with a code.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, assetParser().parse(u"C"_s, u"latin"_s));
        QVERIFY_THROWS_EXCEPTION(
            std::invalid_argument,
            assetParser().display(CatalogChord(u"C"_s, u"major"_s), u"standard"_s, u"fancy"_s));
    }

    void display_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QString>("style");
        QTest::addColumn<bool>("preserve");
        QTest::addColumn<QString>("expected");
        QTest::newRow("shorthand")
            << u"Bbmaj7#11/D"_s << u"standard"_s << u"shorthand"_s << true << u"Bbmaj7#11/D"_s;
        QTest::newRow("symbolic") << u"Bbmaj7#11/D"_s << u"standard"_s << u"symbolic"_s << true
                                  << u"B♭Δ7♯11/D"_s;
        // The token is read without a profile argument and only written in german, so root Bb
        // comes out as B and bass B as H.
        QTest::newRow("german") << u"Bb7/B"_s << u"german"_s << u"shorthand"_s << true << u"B7/H"_s;
        QTest::newRow("german symbolic half-diminished")
            << u"C#m7b5"_s << u"german"_s << u"symbolic"_s << true << u"C♯ø7"_s;
        // With preserving on, the alias "sus" is shown as typed; with it off, the same chord shows
        // the form's own suffix "sus4".
        QTest::newRow("preserved alias")
            << u"Csus"_s << u"standard"_s << u"shorthand"_s << true << u"Csus"_s;
        QTest::newRow("alias not preserved")
            << u"Csus"_s << u"standard"_s << u"shorthand"_s << false << u"Csus4"_s;
    }

    void display()
    {
        QFETCH(QString, token);
        QFETCH(QString, profile);
        QFETCH(QString, style);
        QFETCH(bool, preserve);
        QFETCH(QString, expected);
        const CatalogChordParser parser = assetParser();
        // Rows need tokens with exactly one reading, because chord() is empty otherwise and
        // dereferencing an empty optional is undefined.
        const CatalogChord chord = *parser.parse(token).chord();
        QCOMPARE(parser.display(chord, profile, style, preserve), expected);
    }

    void preservedAliasNeverReachesStorage()
    {
        const CatalogChordParser parser = assetParser();
        const CatalogChord chord = *parser.parse(u"C7sus"_s).chord();
        // The hint holds the typed suffix without the root. Storage ignores it and writes "7sus4",
        // so aliases do not leak into saved text.
        QCOMPARE(chord.spellingHint(), u"7sus"_s);
        QCOMPARE(chord.storage(parser.catalog()), u"C7sus4"_s);
    }

    void unresolvedCandidates()
    {
        const CatalogChordParser parser = assetParser();
        // A leading "?" marks unresolved source text and does not change the candidates.
        QCOMPARE(parser.unresolvedCandidates(u"?h7"_s), parser.unresolvedCandidates(u"h7"_s));
        // Lower-case h reads only through the german profile's minor rule.
        QCOMPARE(parser.unresolvedCandidates(u"h7"_s), QStringList{u"Bm7"_s});
        // Lower-case "c" may be a careless C or a german C minor, so both are offered, the major
        // one first.
        QCOMPARE(parser.unresolvedCandidates(u"c"_s), QStringList({u"C"_s, u"Cm"_s}));
        QCOMPARE(parser.unresolvedCandidates(u"c2"_s), QStringList({u"Csus2"_s, u"Cadd9"_s}));
    }

    // Tokens a careless paste or a hostile document can hold; each must end quickly and
    // on a small stack (1 MiB, as on the main thread on Windows).
    void hostileTokens_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("code");
        QTest::newRow("many slashes, no reading")
            << u"C"_s + u"x/"_s.repeated(2000) << QStringList() << u"UNKNOWN_CHORD"_s;
        // Here "C" before the first slash is already a chord, so the fault lies in the bass. In
        // the row above, "Cx" is not one.
        QTest::newRow("chord, then many slashes")
            << u"C"_s + u"/x"_s.repeated(2000) << QStringList() << u"INVALID_BASS"_s;
        QTest::newRow("long alteration chain") << u"C7"_s + u"b9"_s.repeated(10000) << QStringList()
                                               << u"INVALID_ALTERATION_COMBINATION"_s;
        QTest::newRow("long chain that does not end")
            << u"C7"_s + u"b9"_s.repeated(10000) + u"x"_s << QStringList() << u"UNKNOWN_CHORD"_s;
        // The first slash belongs to the form and the second starts the bass, so splitting at the
        // first slash would lose this reading.
        QTest::newRow("slash form over a bass")
            << u"C6/9/E"_s << QStringList{u"C|69||E"_s} << QString();
    }

    void hostileTokens()
    {
        QFETCH(QString, token);
        QFETCH(QStringList, expected);
        QFETCH(QString, code);
        const CatalogChordParser parser(ChordCatalog::fromJson(assetDocument()));
        const CatalogChordBuilder builder(parser, u"standard"_s, u"shorthand"_s);
        CatalogParseResult parsed;
        CatalogParseResult input;
        // The lambda writes both results through references. The main thread reads them after
        // wait() returns, so no lock is needed.
        QThread *worker = QThread::create([&] {
            parsed = parser.parse(token);
            input = builder.parseInput(token);
        });
        // The stack size has to be set before start(); it has no effect on a thread that is
        // already running.
        worker->setStackSize(1024 * 1024);
        worker->start();
        QVERIFY(worker->wait(20000));
        // QThread::create() hands ownership to the caller, and a QThread may be deleted only once
        // it has finished.
        delete worker;
        QCOMPARE(identities(parsed), expected);
        QCOMPARE(parsed.code().value_or(QString()), code);
        QCOMPARE(identities(input), expected);
    }

    // Two spellings of one modifier where one starts the other: the service may send
    // such a catalogue, and a run of them splits in exponentially many ways.
    void overlappingModifierSpellings_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("code");
        QTest::newRow("short spelling") << u"C7x"_s << QStringList{u"C|7|b9|null"_s} << QString();
        QTest::newRow("long spelling, not the short one twice")
            << u"C7xx"_s << QStringList{u"C|7|b9|null"_s} << QString();
        QTest::newRow("with another modifier")
            << u"C7xx#9"_s << QStringList{u"C|7|b9,#9|null"_s} << QString();
        // Eighty x's split into ones and twos in more than 10^16 ways, so trying each would not
        // end. Every split uses at least 40 pieces, all b9, so the repeat rule refuses them all.
        QTest::newRow("long run") << u"C7"_s + u"x"_s.repeated(80) << QStringList()
                                  << u"INVALID_ALTERATION_COMBINATION"_s;
    }

    void overlappingModifierSpellings()
    {
        QFETCH(QString, token);
        QFETCH(QStringList, expected);
        QFETCH(QString, code);
        CatalogJson document = assetDocument();
        // Finds b9 by id, by reference so that the aliases land in the document itself and not in
        // a copy.
        for (CatalogJson &modifier : document["modifiers"]) {
            if (modifier["id"] == "b9") {
                modifier["input_aliases"].push_back("x");
                modifier["input_aliases"].push_back("xx");
            }
        }
        const CatalogChordParser parser(ChordCatalog::fromJson(document));
        const CatalogParseResult result = parser.parse(token);
        QCOMPARE(identities(result), expected);
        QCOMPARE(result.code().value_or(QString()), code);
    }

    void cacheReturnsSameReadings()
    {
        const CatalogChordParser parser = assetParser();
        const CatalogParseResult first = parser.parse(u"Ebm9/Gb"_s);
        QCOMPARE(identities(parser.parse(u"Ebm9/Gb"_s)), identities(first));
        // Compares with a literal identity from a second parser, so the test also fails if
        // repeated readings agree but are wrong.
        QCOMPARE(identities(CatalogChordParser(parser.catalog()).parse(u"Ebm9/Gb"_s)),
                 QStringList{u"Eb|m9||Gb"_s});
    }
};

// The guiless main sets up a QCoreApplication, so no display is needed. The .moc include after it
// is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestCatalogChordParser)
#include "test_catalog_chord_parser.moc"
