/*
 * Tests ChordParser on its own, without the chord catalogue. parseChordString splits a text into a
 * ChordModel with root, quality, extension, suffix, alterations and bass, and it returns a model
 * even for unreadable text, marked as invalid. The model can then write its long form and tell
 * whether its names belong to a given note-naming system. Section tags are recognised by a
 * separate check on the plain token text.
 */
#include "features/chords/chord_parser.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using namespace melodeck;

class TestChordParser : public QObject
{
    Q_OBJECT

private slots:
    // Accidentals come back as ♯ and ♭ signs although the input uses # and b. The longForm column
    // is what toStyle returns without arguments.
    void parseChordString_data()
    {
        QTest::addColumn<QString>("chord");
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("quality");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QStringList>("alterations");
        QTest::addColumn<QString>("bass");
        QTest::addColumn<bool>("invalid");
        QTest::addColumn<QString>("longForm");

        QTest::newRow("minor seventh") << u"C#m7"_s << u"C♯"_s << u"m"_s << u"7"_s << QString()
                                       << QStringList() << QString() << false << u"C♯m7"_s;
        QTest::newRow("major seventh")
            << u"Cmaj7"_s << u"C"_s << QString() << u"maj7"_s << QString() << QStringList()
            << QString() << false << u"Cmaj7"_s;
        // The root is kept and the unread rest only sets the invalid flag, so the long form
        // shrinks to `C`.
        QTest::newRow("min is not m") << u"Cmin"_s << u"C"_s << QString() << QString() << QString()
                                      << QStringList() << QString() << true << u"C"_s;
        // `ø7` lands in the suffix, not in quality or extension, and is spelled out as `m7♭5` only
        // in the long form.
        QTest::newRow("half-diminished") << u"Cø7"_s << u"C"_s << QString() << QString() << u"ø7"_s
                                         << QStringList() << QString() << false << u"Cm7♭5"_s;
        QTest::newRow("plus") << u"C+"_s << u"C"_s << u"+"_s << QString() << QString()
                              << QStringList() << QString() << false << u"Caug"_s;
        // The extension keeps the symbol as typed; only the long form turns it into `maj7`.
        QTest::newRow("delta") << u"CΔ7"_s << u"C"_s << QString() << u"Δ7"_s << QString()
                               << QStringList() << QString() << false << u"Cmaj7"_s;
        // The parentheses are dropped, and the alteration is stored apart from the extension `7`.
        QTest::newRow("alteration in parentheses")
            << u"C7(#9)"_s << u"C"_s << QString() << u"7"_s << QString() << QStringList{u"♯9"_s}
            << QString() << false << u"C7♯9"_s;
        // Everything read before the junk stays in the model, so callers must check invalid() and
        // not rely on a filled root.
        QTest::newRow("trailing junk") << u"C7x"_s << u"C"_s << QString() << u"7"_s << QString()
                                       << QStringList() << QString() << true << u"C7"_s;
        QTest::newRow("slash") << u"Am/G"_s << u"A"_s << u"m"_s << QString() << QString()
                               << QStringList() << u"G"_s << false << u"Am/G"_s;
        // With no readable root, the text itself is returned as the root and marked invalid.
        QTest::newRow("no root") << u"X"_s << u"X"_s << QString() << QString() << QString()
                                 << QStringList() << QString() << true << u"X"_s;
        QTest::newRow("flat root") << u"Bb"_s << u"B♭"_s << QString() << QString() << QString()
                                   << QStringList() << QString() << false << u"B♭"_s;
    }

    void parseChordString()
    {
        QFETCH(QString, chord);
        QFETCH(QString, root);
        QFETCH(QString, quality);
        QFETCH(QString, extension);
        QFETCH(QString, suffix);
        QFETCH(QStringList, alterations);
        QFETCH(QString, bass);
        QFETCH(bool, invalid);
        QFETCH(QString, longForm);
        const ChordModel model = ChordParser::parseChordString(chord);
        QCOMPARE(model.root(), root);
        QCOMPARE(model.quality(), quality);
        QCOMPARE(model.extension(), extension);
        QCOMPARE(model.suffix(), suffix);
        QCOMPARE(model.alterations(), alterations);
        // A missing bass and an empty one both compare as an empty string here.
        QCOMPARE(model.bass().value_or(QString()), bass);
        QCOMPARE(model.invalid(), invalid);
        QCOMPARE(model.toStyle(), longForm);
    }

    void isValidInSystem_data()
    {
        QTest::addColumn<QString>("chord");
        QTest::addColumn<bool>("standard");
        QTest::addColumn<bool>("german");
        // German names write B flat as a plain B, so `Bb` is no German name, while H and `Hb` are
        // valid only there.
        QTest::newRow("B flat") << u"Bb"_s << true << false;
        QTest::newRow("H7") << u"H7"_s << false << true;
        QTest::newRow("H flat") << u"Hb"_s << false << true;
        QTest::newRow("C sharp minor") << u"C#m7"_s << true << true;
        // The root C fits both systems, so the bass H alone decides the result.
        QTest::newRow("bass checked") << u"C/H"_s << false << true;
        // A slash with nothing after it fails in both systems, even though the root is fine.
        QTest::newRow("empty bass") << u"C/"_s << false << false;
        QTest::newRow("invalid") << u"C7x"_s << false << false;
    }

    void isValidInSystem()
    {
        QFETCH(QString, chord);
        QFETCH(bool, standard);
        QFETCH(bool, german);
        // Parsing takes no system, so one model can be asked about both.
        const ChordModel model = ChordParser::parseChordString(chord);
        QCOMPARE(model.isValidInSystem(MusicalNotationSystem(u"standard"_s)), standard);
        QCOMPARE(model.isValidInSystem(MusicalNotationSystem(u"german"_s)), german);
    }

    void isSectionTag_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<bool>("section");
        QTest::newRow("outro") << u"Outro"_s << true;
        // Matching ignores case and allows a number after the name.
        QTest::newRow("numbered upper case") << u"VERSE 1"_s << true;
        QTest::newRow("prechorus") << u"Prechorus"_s << true;
        // A repeat count after the name does not stop it from being a section.
        QTest::newRow("with repeat") << u"chorus x2"_s << true;
        QTest::newRow("empty") << QString() << false;
        // Spaces alone count as empty and not as a section.
        QTest::newRow("blank") << u"   "_s << false;
        QTest::newRow("chord") << u"Am7"_s << false;
    }

    void isSectionTag()
    {
        QFETCH(QString, token);
        QFETCH(bool, section);
        QCOMPARE(ChordParser::isSectionTag(token), section);
    }
};

QTEST_GUILESS_MAIN(TestChordParser)
#include "test_chord_parser.moc"
