/*
 * Tests the logic behind the chord, key, range, transposition and notation pickers without showing
 * any widgets. Panel and grid layout are computed from plain sizes, while the musical choices are
 * small value objects read from text, changed and written back. Those choices take their names and
 * rules from the catalogue or its parser, so most expected spellings depend on the catalogue data.
 * Accidentals are passed as an index throughout: 0 is flat, 1 natural and 2 sharp.
 */
#include "chord_test_catalog.h"

#include "features/chords/chord_rendering.h"
#include "features/chords/pickers/advanced_chord_choice.h"
#include "features/chords/pickers/chord_notation_choices.h"
#include "features/chords/pickers/music_choice_grid_layout.h"
#include "features/chords/pickers/music_panel_placement.h"
#include "features/chords/pickers/natural_notes.h"
#include "features/chords/pickers/song_key_choice.h"
#include "features/chords/pickers/song_range_choice.h"
#include "features/chords/pickers/song_transpose_choice.h"

#include <QtTest>

#include <cmath>

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::test;

class TestChordPickers : public QObject
{
    Q_OBJECT

private slots:
    void panelOrSheetByScreenWidth()
    {
        QCOMPARE(MusicPanelPlacement::usesAnchoredPanel(600), false);
        QCOMPARE(MusicPanelPlacement::usesAnchoredPanel(601), true);
        // A width that is not a number counts as wide. A plain `width > 600` would give false
        // here, so the form of the comparison matters.
        QCOMPARE(MusicPanelPlacement::usesAnchoredPanel(std::nan("")), true);
    }

    void placesTheAnchoredPanel_data()
    {
        QTest::addColumn<QRectF>("anchor");
        QTest::addColumn<double>("contentHeight");
        QTest::addColumn<QRectF>("expected");

        // Screen 1000 × 700.
        QTest::newRow("centred under the anchor")
            << QRectF(400, 100, 200, 40) << 300.0 << QRectF(310, 148, 380, 300);
        // Below the anchor the panel would run from 648 to 948, past the lower margin at 684. It
        // goes above instead, with the same gap of 8: 600 - 8 - 300 = 292.
        QTest::newRow("near the bottom: above the anchor")
            << QRectF(400, 600, 200, 40) << 300.0 << QRectF(310, 292, 380, 300);
        // Centred on x = 30, the panel would start at -160, so it is moved to the margin.
        QTest::newRow("near the left: 16 from the edge")
            << QRectF(0, 100, 60, 40) << 300.0 << QRectF(16, 148, 380, 300);
        // Right margin: 1000 - 16 - 380 = 604.
        QTest::newRow("near the right: 16 from the edge")
            << QRectF(960, 100, 40, 40) << 300.0 << QRectF(604, 148, 380, 300);
        // The height is cut to the screen less both margins, 700 - 32 = 668.
        QTest::newRow("taller than the screen: kept inside")
            << QRectF(400, 100, 200, 40) << 900.0 << QRectF(310, 16, 380, 668);
        // Below, the panel would end at 848, and above it would start at -408. The top is then
        // held at 16 and the height stays 600, even though the panel covers its anchor.
        QTest::newRow("no room above either: clamped to the top margin")
            << QRectF(400, 200, 200, 40) << 600.0 << QRectF(310, 16, 380, 600);
    }
    void placesTheAnchoredPanel()
    {
        QFETCH(QRectF, anchor);
        QFETCH(double, contentHeight);
        QFETCH(QRectF, expected);
        // The first row shows the basic sums: the anchor's centre 500 less half of 380 gives x =
        // 310, and its lower edge 140 plus a gap of 8 gives y = 148.
        QCOMPARE(MusicPanelPlacement::panelRect(anchor, QSizeF(1000, 700), contentHeight),
                 expected);
    }

    void laysOutChoiceGrids_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<double>("buttonSize");
        QTest::addColumn<double>("gap");

        // Six gaps of 6 leave 312 for seven buttons, about 44.57 each. That lies between the
        // smallest size, 44, and the largest, 48, so one row is enough.
        QTest::newRow("seven in 348: one row") << 348.0 << 7 << 1 << 7 << 312.0 / 7 << 6.0;
        // One row of eight would leave 38.25 per button, or 41.75 with gaps of 2, both under 44.
        // The choices are split evenly over two rows, and the size stops at 48.
        QTest::newRow("eight in 348: two rows of four") << 348.0 << 8 << 2 << 4 << 48.0 << 6.0;
        // Gaps of 6 would leave about 40.6 per button. Gaps of 2 leave (320 - 12) / 7 = 44, just
        // enough for a single row.
        QTest::newRow("seven just fitting: narrow gaps") << 320.0 << 7 << 1 << 7 << 44.0 << 2.0;
        QTest::newRow("one choice") << 348.0 << 1 << 1 << 1 << 48.0 << 6.0;
        // The grid keeps one column and the smallest button size, so the buttons are wider than
        // the space given.
        QTest::newRow("narrower than one button") << 30.0 << 3 << 3 << 1 << 44.0 << 6.0;
        // No choices give zero rows and columns, with no division by the count, and the gap keeps
        // its normal value.
        QTest::newRow("none") << 348.0 << 0 << 0 << 0 << 0.0 << 6.0;
    }
    void laysOutChoiceGrids()
    {
        QFETCH(double, width);
        QFETCH(int, count);
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(double, buttonSize);
        QFETCH(double, gap);
        const MusicChoiceGridLayout layout = MusicChoiceGridLayout::compute(width, count);
        QCOMPARE(layout.rows, rows);
        QCOMPARE(layout.columns, columns);
        QCOMPARE(layout.buttonSize, buttonSize);
        QCOMPARE(layout.gap, gap);
        // There is one position per choice, including the case with none.
        QCOMPARE(layout.positions.size(), count);
    }

    void centresEachRowOfTheGrid()
    {
        // Seven in two rows of four: the last row of three is centred.
        const MusicChoiceGridLayout layout = MusicChoiceGridLayout::compute(300, 7);
        // Six buttons of 44 would fit in 300, but seven choices are split as four and three and
        // not as six and one.
        QCOMPARE(layout.rows, 2);
        QCOMPARE(layout.positions.at(0), QPointF((300 - (4 * 48 + 3 * 6)) / 2.0, 0));
        // The second row starts at 56, the button height 48 plus a row gap of 8, which is wider
        // than the gap of 6 between columns. The total height is 48 + 8 + 48 = 104.
        QCOMPARE(layout.positions.at(4), QPointF((300 - (3 * 48 + 2 * 6)) / 2.0, 56));
        QCOMPARE(layout.height, 104.0);
    }

    void readsRangeTones_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("pitch");

        // Pitch is octave times 12 plus the note, so A3 is 3 * 12 + 9 = 45. This lies 12 below the
        // usual MIDI number.
        QTest::newRow("A3") << u"A3"_s << u"A3"_s << 45;
        QTest::newRow("E5") << u"E5"_s << u"E5"_s << 64;
        // Outer spaces are dropped and the ♭ sign becomes a plain b in the value.
        QTest::newRow("flat sign") << u" E♭3 "_s << u"Eb3"_s << 39;
        QTest::newRow("sharp") << u"D#3"_s << u"D#3"_s << 39;
        // The value keeps the written name, while the pitch crosses into the next octave: 36 + 11
        // + 1 = 48.
        QTest::newRow("B#3 equals C4") << u"B#3"_s << u"B#3"_s << 48;
        QTest::newRow("negative octave") << u"C-1"_s << u"C-1"_s << -12;
        // The fallback replaces the whole tone: the 9 is dropped too, and the octave comes from
        // the caller's 4.
        QTest::newRow("unknown letter") << u"X9"_s << u"C4"_s << 48;
        // Range tones use standard names only, so H is not read as B.
        QTest::newRow("German H") << u"H3"_s << u"C4"_s << 48;
        QTest::newRow("lower case") << u"c4"_s << u"C4"_s << 48;
        QTest::newRow("empty") << QString() << u"C4"_s << 48;
        // An octave that does not fit an integer is treated as unreadable text.
        QTest::newRow("octave too large for an integer") << u"C99999999999"_s << u"C4"_s << 48;
    }
    void readsRangeTones()
    {
        QFETCH(QString, text);
        QFETCH(QString, value);
        QFETCH(int, pitch);
        const RangeTone tone = RangeTone::parse(text, 4, assetCatalog());
        QCOMPARE(tone.value(), value);
        QCOMPARE(tone.pitch(assetCatalog()), pitch);
    }

    void judgesRanges_data()
    {
        QTest::addColumn<QString>("low");
        QTest::addColumn<QString>("high");
        QTest::addColumn<bool>("valid");

        QTest::newRow("A3 to E5") << u"A3"_s << u"E5"_s << true;
        // Validity compares pitch, not spelling, and equal pitches are allowed: both tones are 39.
        QTest::newRow("equal pitch, other spelling") << u"Eb3"_s << u"D#3"_s << true;
        QTest::newRow("B#3 to C4") << u"B#3"_s << u"C4"_s << true;
        QTest::newRow("C4 to B3") << u"C4"_s << u"B3"_s << false;
        // Each side has its own fallback octave, 4 for low and 5 for high, so two unreadable texts
        // still make a valid range.
        QTest::newRow("unreadable: C4 to C5") << u"?"_s << u""_s << true;
    }
    void judgesRanges()
    {
        QFETCH(QString, low);
        QFETCH(QString, high);
        QFETCH(bool, valid);
        QCOMPARE(SongRangeChoice::fromTexts(low, high, assetCatalog()).isValid(assetCatalog()),
                 valid);
    }

    void editsOneSideOfTheRange()
    {
        SongRangeChoice choice = SongRangeChoice::fromTexts(u"A3"_s, u"E5"_s, assetCatalog());
        choice.editingHigh = true;
        QCOMPARE(choice.active().value(), u"E5"_s);
        // updated returns a changed copy, so the result must be assigned. It replaces only the
        // side selected by editingHigh; index 0 turns G into Gb.
        choice = choice.updated(u"G"_s, 0, 6);
        QCOMPARE(choice.high.value(), u"Gb6"_s);
        QCOMPARE(choice.low.value(), u"A3"_s);
        choice.editingHigh = false;
        QCOMPARE(choice.active().value(), u"A3"_s);
    }

    void offersTheActiveOctave()
    {
        SongRangeChoice choice = SongRangeChoice::fromTexts(u"C-1"_s, u"C5"_s, assetCatalog());
        // The usual choices are octaves 1 to 7. The octave of the tone being edited is added when
        // it lies outside them, so the current value can be shown as selected.
        QCOMPARE(choice.octaveChoices(), (QList<int>{-1, 1, 2, 3, 4, 5, 6, 7}));
        choice.editingHigh = true;
        // The high tone, C5, is active now, so the extra -1 of the low tone disappears.
        QCOMPARE(choice.octaveChoices(), (QList<int>{1, 2, 3, 4, 5, 6, 7}));
    }

    void readsAndWritesSongKeys_data()
    {
        QTest::addColumn<QString>("initial");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<int>("accidental");
        QTest::addColumn<bool>("minor");

        QTest::newRow("Eb") << u"Eb"_s << u"E"_s << 0 << false;
        QTest::newRow("Bbm") << u"Bbm"_s << u"B"_s << 0 << true;
        QTest::newRow("F#m") << u"F#m"_s << u"F"_s << 2 << true;
        // Only the plain minor form sets the minor flag. `Am7` keeps its root and is later written
        // back as `A`.
        QTest::newRow("another minor form opens as major") << u"Am7"_s << u"A"_s << 1 << false;
        QTest::newRow("empty") << QString() << u"C"_s << 1 << false;
        QTest::newRow("unreadable") << u"xyz"_s << u"C"_s << 1 << false;
    }
    void readsAndWritesSongKeys()
    {
        QFETCH(QString, initial);
        QFETCH(QString, letter);
        QFETCH(int, accidental);
        QFETCH(bool, minor);
        const SongKeyChoice choice = SongKeyChoice::fromKey(assetParser(), initial);
        QCOMPARE(choice, (SongKeyChoice{letter, accidental, minor}));
        // Saved without changes, a readable key comes back as it was.
        if (choice.letter != u"C"_s)
            QCOMPARE(choice.key(), initial == u"Am7"_s ? u"A"_s : initial);
    }

    void buildsKeysFromChoices()
    {
        QCOMPARE((SongKeyChoice{u"G"_s, 2, true}.key()), u"G#m"_s);
        QCOMPARE((SongKeyChoice{u"E"_s, 0, false}.key()), u"Eb"_s);
        // A default choice is C natural major, the same state that an unreadable key opens with.
        QCOMPARE(SongKeyChoice().key(), u"C"_s);
    }

    void transposesToTheChosenKey_data()
    {
        QTest::addColumn<QString>("original");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<int>("accidental");
        QTest::addColumn<int>("steps");
        QTest::addColumn<bool>("preferFlats");
        QTest::addColumn<QString>("key");

        QTest::newRow("D to E natural") << u"D"_s << u"E"_s << 1 << 2 << false << u"E"_s;
        QTest::newRow("G to B flat") << u"G"_s << u"B"_s << 0 << 3 << true << u"Bb"_s;
        // F has no accidental in its own name but is a flat key, so preferFlats is true even with
        // the natural chosen.
        QTest::newRow("C to F natural") << u"C"_s << u"F"_s << 1 << 5 << true << u"F"_s;
        // Half an octave stays at +6 and is not turned into -6.
        QTest::newRow("C to F sharp") << u"C"_s << u"F"_s << 2 << 6 << false << u"F#"_s;
        // B lies 11 semitones above C, so the shorter way down, -1, is expected.
        QTest::newRow("C to B natural") << u"C"_s << u"B"_s << 1 << -1 << false << u"B"_s;
        QTest::newRow("C to E natural: pitch class 4")
            << u"C"_s << u"E"_s << 1 << 4 << false << u"E"_s;
        // Only letter and accidental are chosen. Minor is taken from the original key, so the
        // result is `Cm`.
        QTest::newRow("the mode follows a minor original")
            << u"Am"_s << u"C"_s << 1 << 3 << false << u"Cm"_s;
        // `Am7` counts as minor for this purpose, though the resulting key is written in the plain
        // form `Dm`.
        QTest::newRow("any form of the minor family")
            << u"Am7"_s << u"D"_s << 1 << 5 << false << u"Dm"_s;
        // Without an original there is no distance to measure, so steps are 0, but the chosen key
        // is still returned.
        QTest::newRow("no original key: no steps")
            << QString() << u"E"_s << 1 << 0 << false << u"E"_s;
        QTest::newRow("B flat to C") << u"Bb"_s << u"C"_s << 1 << 2 << false << u"C"_s;
        QTest::newRow("B flat to D flat") << u"Bb"_s << u"D"_s << 0 << 3 << true << u"Db"_s;
        QTest::newRow("F sharp to G") << u"F#"_s << u"G"_s << 1 << 1 << false << u"G"_s;
        QTest::newRow("E to E flat") << u"E"_s << u"E"_s << 0 << -1 << true << u"Eb"_s;
        // C flat is one semitone above B flat. The returned key is spelled `B`, as transposed
        // chords would be, and so differs from the name that was picked.
        QTest::newRow("B flat to C flat: spelled as its chords")
            << u"Bb"_s << u"C"_s << 0 << 1 << true << u"B"_s;
    }
    void transposesToTheChosenKey()
    {
        QFETCH(QString, original);
        QFETCH(QString, letter);
        QFETCH(int, accidental);
        QFETCH(int, steps);
        QFETCH(bool, preferFlats);
        QFETCH(QString, key);
        const ChordRendering rendering(assetParser());
        const QStringList naturals = naturalNotes(assetCatalog());
        const SongTransposeSelection selection(rendering, naturals, original, original);
        // select takes an index into the naturals list and not a letter, so the same list must
        // serve both the selection and this lookup.
        const TransposeChoice choice = selection.select(int(naturals.indexOf(letter)), accidental);
        QCOMPARE(choice, (TransposeChoice{steps, preferFlats, key}));
    }

    void selectsTheShownKey_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<int>("accidental");

        QTest::newRow("Bb") << u"Bb"_s << u"B"_s << 0;
        QTest::newRow("F#m") << u"F#m"_s << u"F"_s << 2;
        QTest::newRow("G") << u"G"_s << u"G"_s << 1;
        QTest::newRow("unreadable: the first note") << u"?"_s << u"C"_s << 1;
    }
    void selectsTheShownKey()
    {
        QFETCH(QString, shown);
        QFETCH(QString, letter);
        QFETCH(int, accidental);
        const ChordRendering rendering(assetParser());
        const QStringList naturals = naturalNotes(assetCatalog());
        // The original stays C throughout, so the selected letter must come from the shown key.
        const SongTransposeSelection selection(rendering, naturals, u"C"_s, shown);
        // value() gives an empty string for an index outside the list, so a bad index fails the
        // comparison and does not stop the program.
        QCOMPARE(naturals.value(selection.letterIndex()), letter);
        QCOMPARE(selection.accidental(), accidental);
    }

    void assemblesChordsFromParts()
    {
        AdvancedChordChoice choice(
            CatalogChordBuilder(assetParser(), u"standard"_s, u"shorthand"_s));
        // A root alone is no chord yet, but the preview text already shows it.
        QVERIFY(!choice.chord());
        QCOMPARE(choice.chordText(), u"C"_s);

        // A family with one visible form chooses it and completes the chord.
        choice.chooseGroup(u"power"_s);
        QCOMPARE(choice.formsInGroup(), QStringList{u"5"_s});
        QCOMPARE(choice.formId(), std::optional<QString>(u"5"_s));
        QVERIFY(choice.chord());
        QCOMPARE(choice.chordText(), u"C5"_s);

        choice.chooseGroup(u"dominant"_s);
        QCOMPARE(choice.formId(), std::optional<QString>(u"7"_s));
        choice.chooseRoot(u"Bb"_s);
        choice.chooseBass(u"D"_s);
        choice.toggleModifier(u"b5"_s);
        // Root, form, modifier and bass are joined in this order, whatever the order of the taps.
        QCOMPARE(choice.chordText(), u"Bb7b5/D"_s);

        // A conflicting alteration, or a set the form forbids, changes nothing.
        QCOMPARE(choice.canAddModifier(u"#5"_s), false);
        // toggleModifier applies the same rules as canAddModifier, so a refused tap leaves `b5` as
        // the only modifier.
        choice.toggleModifier(u"#5"_s);
        choice.toggleModifier(u"#11"_s);
        QCOMPARE(choice.modifierIds(), QStringList{u"b5"_s});
        QCOMPARE(choice.canAddModifier(u"b9"_s), true);

        // Tapping the chosen bass again removes it.
        choice.chooseBass(u"D"_s);
        QCOMPARE(choice.bassId(), std::nullopt);

        // Changing the form drops the alterations and keeps a bass it allows.
        choice.chooseBass(u"F"_s);
        choice.chooseForm(u"9"_s);
        QCOMPARE(choice.modifierIds(), QStringList());
        QCOMPARE(choice.bassId(), std::optional<QString>(u"F"_s));
        // The power chord does not allow this bass, so changing the group clears it.
        choice.chooseGroup(u"power"_s);
        QCOMPARE(choice.bassId(), std::nullopt);

        choice.reset();
        // Reset goes back to the root C with no family chosen, the state of a new choice.
        QCOMPARE(choice.rootId(), u"C"_s);
        QCOMPARE(choice.groupId(), std::nullopt);
        QVERIFY(!choice.chord());
    }

    void insertedChordsReadBackInTheUsersNotation()
    {
        AdvancedChordChoice choice(CatalogChordBuilder(assetParser(), u"german"_s, u"symbolic"_s));
        // The root is given by its standard id, B, and not by the German name.
        choice.chooseRoot(u"B"_s);
        choice.chooseGroup(u"major"_s);
        choice.chooseForm(u"maj7"_s);
        const QString text = choice.chordText();
        const CatalogChordBuilder builder(assetParser(), u"german"_s, u"symbolic"_s);
        QCOMPARE(builder.parseInput(text).chord(), choice.chord());
        // The text must start with H, because a German reader, like parseInput above, would take a
        // B for B flat.
        QVERIFY(text.startsWith(u'H'));
    }

    void labelsNotationChoices()
    {
        // Without a catalogue the id itself serves as the label, as it does below for an id the
        // catalogue does not know.
        QCOMPARE(chordNotationLabel(nullptr, u"german"_s, false, u"en"_s), u"german"_s);
        QCOMPARE(chordNotationLabel(&assetCatalog(), u"german"_s, false, u"en"_s),
                 u"German names (H)"_s);
        QCOMPARE(chordNotationLabel(&assetCatalog(), u"german"_s, false, u"hr"_s),
                 u"Njemački nazivi (H)"_s);
        QCOMPARE(chordNotationLabel(&assetCatalog(), u"german"_s, false, u"fr"_s),
                 u"Noms allemands (H)"_s);
        // A language without its own label falls back to the English one.
        QCOMPARE(chordNotationLabel(&assetCatalog(), u"german"_s, false, u"ja"_s),
                 u"German names (H)"_s);
        QCOMPARE(chordNotationLabel(&assetCatalog(), u"solfege"_s, false, u"en"_s), u"solfege"_s);
        // The flag chooses the list to search: true for display styles, false for name systems.
        QCOMPARE(chordNotationLabel(&assetCatalog(), u"symbolic"_s, true, u"en"_s),
                 u"Symbols (Δ7, °)"_s);
    }

    void listsStylesByOrderAndProfilesAsGiven()
    {
        CatalogJson document = assetDocument();
        // Raises the order of the first style so that it has to move to the end. This must happen
        // before the catalogue is built from the document.
        patch(document, "/display_styles/0/order", 9);
        const ChordCatalog catalog = ChordCatalog::fromJson(document);
        const QList<ChordNotationEntry> styles =
            chordNotationEntries(catalog, true, u"en"_s, u"shorthand"_s);
        QCOMPARE(styles.size(), 2);
        QCOMPARE(styles.at(0), (ChordNotationEntry{u"symbolic"_s, u"Symbols (Δ7, °)"_s, false}));
        // `shorthand` comes last because of its order of 9, and being selected does not move it
        // forward.
        QCOMPARE(styles.at(1).id, u"shorthand"_s);
        QCOMPARE(styles.at(1).selected, true);
        const QList<ChordNotationEntry> profiles =
            chordNotationEntries(catalog, false, u"en"_s, u"german"_s);
        // Name systems are not sorted; `standard` stays ahead of `german` as the catalogue lists
        // them.
        QCOMPARE(profiles.at(0).id, u"standard"_s);
        QCOMPARE(profiles.at(1), (ChordNotationEntry{u"german"_s, u"German names (H)"_s, true}));
    }
};

QTEST_GUILESS_MAIN(TestChordPickers)
#include "test_chord_pickers.moc"
