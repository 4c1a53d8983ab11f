/*
 * Exercises the chord builder on the shipped catalogue: reading typed text, suggesting how to go
 * on, and listing notes, forms and sections. Each case asks builder() for a fresh object with a
 * notation profile and a display style, then compares short text forms of the result, identities()
 * for parsed chords and describe() for suggestions. The expected counts and orders follow the
 * catalogue, so a change to that document can alter them.
 */
#include "chord_test_catalog.h"

#include "features/chords/catalog_chord_builder.h"

#include <QSet>
#include <QtTest>

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::test;

namespace {

// The defaults are the plain case; tests name a profile or style only when the result depends on
// it.
CatalogChordBuilder builder(const QString &profile = u"standard"_s,
                            const QString &style = u"shorthand"_s)
{
    return CatalogChordBuilder(assetParser(), profile, style);
}

// label=value, with "!" for closing and "*" for quick actions.
QStringList describe(const QList<CatalogChordSuggestion> &suggestions)
{
    QStringList lines;
    for (const CatalogChordSuggestion &s : suggestions)
        lines.append(s.label + u'=' + s.value + (s.closesToken ? u"!"_s : QString()) +
                     (s.action ? u"*"_s : QString()));
    return lines;
}

} // namespace

class TestCatalogChordBuilder : public QObject
{
    Q_OBJECT

private slots:
    void parseInput_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("chords");
        QTest::addColumn<QString>("code");
        // An identity reads root, form, modifiers and bass, split by bars. Display signs are
        // turned back into catalogue names, so ♭ becomes b and Δ7 becomes maj7.
        QTest::newRow("symbolic display") << u"standard"_s << u"symbolic"_s << u"B♭Δ7♯11/D"_s
                                          << QStringList{u"Bb|maj7|#11|D"_s} << QString();
        // German H is the note B, and the identity always uses the standard name. A chord without
        // a bass ends in "null", as in the next row.
        QTest::newRow("german symbolic") << u"german"_s << u"symbolic"_s << u"Hø7/A"_s
                                         << QStringList{u"B|m7b5||A"_s} << QString();
        QTest::newRow("input grammar still read") << u"standard"_s << u"symbolic"_s << u"Bbm7"_s
                                                  << QStringList{u"Bb|m7||null"_s} << QString();
        QTest::newRow("display only, parser code kept")
            << u"standard"_s << u"symbolic"_s << u"C−"_s << QStringList() << u"UNKNOWN_CHORD"_s;
        // Two readings are not an error: both chords come back and the code stays empty.
        QTest::newRow("ambiguous")
            << u"standard"_s << u"shorthand"_s << u"C2"_s
            << QStringList{u"C|sus2||null"_s, u"C|add9||null"_s} << QString();
    }

    void parseInput()
    {
        QFETCH(QString, profile);
        QFETCH(QString, style);
        QFETCH(QString, text);
        QFETCH(QStringList, chords);
        QFETCH(QString, code);
        const CatalogParseResult result = builder(profile, style).parseInput(text);
        QCOMPARE(identities(result), chords);
        QCOMPARE(result.code().value_or(QString()), code);
    }

    void suggestsNotesForEmptyBracket()
    {
        const QStringList suggestions = describe(builder().suggestions(QString()));
        // Seven letters, each natural, sharp and flat, make 21.
        QCOMPARE(suggestions.size(), 21);
        QCOMPARE(suggestions.mid(0, 4), QStringList({u"C=C"_s, u"C#=C#"_s, u"Cb=Cb"_s, u"D=D"_s}));
        // The last entry is B flat, which German notation writes as B.
        QCOMPARE(describe(builder(u"german"_s).suggestions(QString())).last(), u"B=B"_s);
    }

    void suggestsNothingForUnknownStart()
    {
        QCOMPARE(describe(builder().suggestions(u"x"_s)), QStringList());
        // Note letters are matched by case, so a small c starts nothing.
        QCOMPARE(describe(builder().suggestions(u"c"_s)), QStringList());
        QCOMPARE(describe(builder().suggestions(u"|"_s)), QStringList());
    }

    void naturalNoteAlone()
    {
        const QStringList suggestions = describe(builder().suggestions(u"C"_s));
        QCOMPARE(suggestions.mid(0, 5),
                 QStringList({u"✓=C!*"_s, u"♯=C#*"_s, u"♭=Cb*"_s, u"m=Cm"_s, u"5=C5"_s}));
        // The chord already typed is offered only through the closing tick, not as a further step.
        QVERIFY(!suggestions.contains(u"C=C"_s));
        QVERIFY(!suggestions.contains(u"7alt=C7alt"_s));
        QCOMPARE(suggestions.last(), u"/=C/*"_s);
        // Three quick actions come first, then 27 ways to go on, then the slash for a bass note:
        // 31 in all.
        QCOMPARE(suggestions.size(), 3 + 27 + 1);
    }

    void modifierToggles()
    {
        const QStringList suggestions = describe(builder().suggestions(u"G7b9"_s));
        QCOMPARE(suggestions.first(), u"✓=G7b9!*"_s);
        // Removing b9 gives G7, already offered by its form in the same group.
        QVERIFY(suggestions.contains(u"7=G7"_s));
        QVERIFY(!suggestions.contains(u"b9=G7"_s));
        // Modifiers keep a fixed order in the new text, whatever was typed first: #11 goes after
        // b9, while b5 below goes before it.
        QVERIFY(suggestions.contains(u"#11=G7b9#11"_s));
        // b5 conflicts with nothing here, #5 with b5 only when both are present.
        QVERIFY(suggestions.contains(u"b5=G7b5b9"_s));
        QCOMPARE(suggestions.last(), u"/=G7b9/*"_s);
    }

    void typedAheadForms()
    {
        const QStringList suggestions = describe(builder().suggestions(u"Dsu"_s));
        // "Dsu" is not a chord yet, so there is no tick and no slash, only the forms that begin
        // this way.
        QCOMPARE(suggestions, QStringList({u"sus2=Dsus2"_s, u"sus4=Dsus4"_s}));
    }

    void ambiguousReadingsOnly()
    {
        // An ambiguous text can't be closed as it stands. The user must pick a reading, so the
        // labels spell out the whole chord.
        QCOMPARE(describe(builder().suggestions(u"C2"_s)),
                 QStringList({u"Csus2=Csus2"_s, u"Cadd9=Cadd9"_s}));
    }

    void bassNotes()
    {
        const QStringList suggestions = describe(builder().suggestions(u"G7/B"_s));
        QCOMPARE(suggestions.first(), u"✓=G7/B!*"_s);
        // After the slash the list ends with the bass notes that begin with the typed letter,
        // including the one already entered.
        QCOMPARE(suggestions.mid(suggestions.size() - 3),
                 QStringList({u"B=G7/B"_s, u"B#=G7/B#"_s, u"Bb=G7/Bb"_s}));
    }

    void suggestionIdsAreUnique_data()
    {
        QTest::addColumn<QString>("typed");
        for (const char *typed : {"", "C", "Cm", "Am7/", "F#m7b5", "E/G#", "H", "Bb9"})
            QTest::newRow(typed) << QString::fromUtf8(typed);
    }

    void suggestionIdsAreUnique()
    {
        QFETCH(QString, typed);
        // Ids have to be unique within one list only, so the set starts empty for each profile. A
        // repeated id would make it smaller than the list.
        for (const QString &profile : {u"standard"_s, u"german"_s}) {
            QSet<QString> ids;
            const QList<CatalogChordSuggestion> suggestions =
                builder(profile, u"symbolic"_s).suggestions(typed);
            for (const CatalogChordSuggestion &suggestion : suggestions)
                ids.insert(suggestion.id());
            QCOMPARE(ids.size(), suggestions.size());
        }
    }

    void lists()
    {
        const CatalogChordBuilder b = builder(u"german"_s, u"symbolic"_s);
        QCOMPARE(b.noteIds().size(), 21);
        // The label follows the profile while the id stays standard, so Bb is shown as B.
        QCOMPARE(b.noteLabel(u"Bb"_s), u"B"_s);
        QCOMPARE(b.formLabel(u"maj7"_s), u"Δ7"_s);
        QCOMPARE(b.modifierLabel(u"#11"_s), u"♯11"_s);
        QCOMPARE(b.forms().size(), 28);
        QCOMPARE(b.forms().first()->id, u"major"_s);
        QCOMPARE(b.groups().size(), 7);
        QCOMPARE(b.groups().first()->id, u"major"_s);
        QCOMPARE(b.sectionNames().mid(0, 4),
                 QStringList({u"Intro"_s, u"Verse"_s, u"Pre-chorus"_s, u"Chorus"_s}));
        // "Csus" has a single reading, so chord() can be dereferenced here. It is displayed under
        // its full form name, not as it was typed.
        QCOMPARE(b.display(*b.parseInput(u"Csus"_s).chord()), u"Csus4"_s);
    }
};

QTEST_GUILESS_MAIN(TestCatalogChordBuilder)
#include "test_catalog_chord_builder.moc"
