/*
 * Checks the two notation values, style and name system, which are compared by id, and the
 * provider that hands them to the rest of the program. The provider gives defaults until a
 * registry overrides it, and an id unknown to the catalogue leaves chord text as stored.
 */
#include "chord_test_catalog.h"

#include "features/chords/chord_notation_provider.h"
#include "features/chords/chord_rendering.h"
#include "test_registry.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::test;

class TestChordNotation : public QObject
{
    Q_OBJECT

private slots:
    void valuesCompareById()
    {
        // Joined at run time, so the two ids are separate strings and equality has to compare
        // their content.
        const QString built = u"symbol"_s + u"ic"_s;
        QCOMPARE(ChordNotationStyle(u"symbolic"_s) == ChordNotationStyle(built), true);
        QCOMPARE(ChordNotationStyle().id(), u"shorthand"_s);
        QCOMPARE(MusicalNotationSystem().id(), u"standard"_s);
        QCOMPARE(MusicalNotationSystem(u"german"_s) == MusicalNotationSystem(), false);
    }

    void unknownChoiceShowsStoredText()
    {
        // An id the catalogue does not know is kept; chords then show as stored.
        const MusicalNotationSystem unknown(u"solfege"_s);
        QCOMPARE(unknown.id(), u"solfege"_s);
        // German names would change this chord to start with a plain B, so unchanged text shows
        // that no fallback profile was applied.
        QCOMPARE(ChordRendering(assetParser()).format(u"Bbm7"_s, unknown), u"Bbm7"_s);
    }

    void defaultsUntilSettingsFillIt()
    {
        TestRegistry plain;
        const ChordNotation defaults = plain.container->read(chordNotationProvider);
        QCOMPARE(defaults.style.id(), u"shorthand"_s);
        QCOMPARE(defaults.system.id(), u"standard"_s);

        const ChordNotation chosen{ChordNotationStyle(u"symbolic"_s),
                                   MusicalNotationSystem(u"german"_s)};
        // The override belongs to this second registry; the defaults above were read from one
        // without it.
        TestRegistry filled({chordNotationProvider.overrideWithValue(chosen)});
        const ChordNotation read = filled.container->read(chordNotationProvider);
        QCOMPARE(read.style.id(), u"symbolic"_s);
        QCOMPARE(read.system.id(), u"german"_s);
    }
};

QTEST_GUILESS_MAIN(TestChordNotation)
#include "test_chord_notation.moc"
