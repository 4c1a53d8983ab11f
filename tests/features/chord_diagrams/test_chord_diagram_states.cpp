/*
 * Tests the state objects behind the chord panel and the diagram sequence without any QML, along
 * with the stored instrument choice and the tile size arithmetic. A typical case fills a state
 * with song text, attaches it to a registry's container and reads the properties back; later
 * changes to the state or to a provider must show in the same object. Where a result depends on
 * asynchronous work, the case awaits the future or settles the registry before it compares.
 */
#include "diagram_registry.h"
#include "features/auth/application/auth_notifier.h"
#include "features/chord_diagrams/chord_diagram_preferences.h"
#include "features/chord_diagrams/guitar_library_providers.h"
#include "features/chord_diagrams/guitar_voicing.h"
#include "features/chord_diagrams/sequence_metrics.h"
#include "features/chord_diagrams/song_chord_diagram_sequence_state.h"
#include "features/chord_diagrams/song_chord_diagrams_panel_state.h"
#include "localization/translator.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace melodeck::test {

// The instrument choice, the chord panel's and the sequence's state over the shipped data.
class ChordDiagramStatesTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Titles, messages and labels are compared as literal English text, so the locale is fixed for
    // all the cases.
    void initTestCase() { Translator::instance().setLocale(AppLocale::english()); }

    void instrumentIsRememberedPerUserOnTheDevice()
    {
        TestRegistry registry;
        auto &auth = registry.container->notifier(authProvider);
        // The initial sign-in state has to be resolved before the first login changes it. Until
        // then the instrument reads as the default, guitar.
        await(auth.future());
        QCOMPARE(registry.container->read(chordDiagramInstrumentProvider),
                 ChordDiagramInstrument::guitar);

        await(auth.login(u"a-token"_s, u"a@example.com"_s, u"a-refresh"_s));
        registry.settle();
        await(registry.container->notifier(chordDiagramInstrumentProvider)
                  .select(ChordDiagramInstrument::piano));
        QCOMPARE(registry.container->read(chordDiagramInstrumentProvider),
                 ChordDiagramInstrument::piano);
        // The key carries the account with its @ percent-encoded, then a device part, then the
        // setting's name. Only the two ends are checked, as the device part is not known here.
        const QString key = registry.container->notifier(chordDiagramInstrumentProvider).key();
        QVERIFY2(key.startsWith(u"settings:a%40example.com:device:"_s), qPrintable(key));
        QVERIFY(key.endsWith(u":chord_diagram_instrument"_s));
        QCOMPARE(registry.preferences->getString(key), u"piano"_s);

        // A second account on the same device must start from the default and not inherit the
        // first one's piano.
        await(auth.login(u"b-token"_s, u"b@example.com"_s, u"b-refresh"_s));
        registry.settle();
        QCOMPARE(registry.container->read(chordDiagramInstrumentProvider),
                 ChordDiagramInstrument::guitar);

        // The first account again with different capitals: finding piano shows that the address is
        // matched without regard to case.
        await(auth.login(u"a-token"_s, u"A@Example.com"_s, u"a-refresh"_s));
        registry.settle();
        QCOMPARE(registry.container->read(chordDiagramInstrumentProvider),
                 ChordDiagramInstrument::piano);
    }

    void anyOtherStoredWordIsGuitar()
    {
        TestRegistry registry;
        const QString key = registry.container->notifier(chordDiagramInstrumentProvider).key();
        registry.preferences->setString(key, u"ukulele"_s);
        // The word was written straight to the preferences, past the notifier, so the provider is
        // invalidated to make the next read load it again.
        registry.container->invalidate(chordDiagramInstrumentProvider);
        QCOMPARE(registry.container->read(chordDiagramInstrumentProvider),
                 ChordDiagramInstrument::guitar);
    }

    // The tuning legend names its strings as the diagrams do, whatever the language writes.
    void tuningLegendFollowsTheNoteNames_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("legend");
        QTest::newRow("standard names") << u"standard"_s << u"Standard tuning: E A D G B E"_s;
        // German note names write H for the note that is B in the standard names, so just the
        // fifth string differs.
        QTest::newRow("German names") << u"german"_s << u"Standard tuning: E A D G H E"_s;
    }

    void tuningLegendFollowsTheNoteNames()
    {
        QFETCH(QString, system);
        QFETCH(QString, legend);
        TestRegistry registry(withLoadedCatalog());
        SongChordDiagramsPanelState panel;
        panel.setContent(u"[C]"_s);
        panel.setNotationSystem(system);
        panel.attach(*registry.container);
        registry.settle();
        QCOMPARE(panel.tuningLegend(), legend);
    }

    void singleVoicingDisablesBothSteps()
    {
        // A library with one shape for C.
        TestRegistry registry(withLoadedCatalog(
            {guitarAssetReaderProvider.overrideWithValue([](const QString &path) -> QByteArray {
                // Only the hand-made file holds a shape; the generated one is empty, so C has
                // exactly one voicing and G none.
                return path.endsWith(u"guitar_voicings.json"_s)
                           ? QByteArray(R"({"tuning": [40,45,50,55,59,64], "positions": [
                                 {"frets": [-1,3,2,0,1,0], "fingers": [0,3,2,0,1,0], "barres": []}]})")
                           : QByteArray(R"({"version": 1, "tuning": [40,45,50,55,59,64],
                                            "positions": [], "solutions": {}})");
            })}));
        SongChordDiagramsPanelState panel;
        panel.setContent(u"[C] [G]"_s);
        panel.attach(*registry.container);
        registry.settle();
        // With nothing requested, the panel shows the first chord of the text.
        QCOMPARE(panel.title(), u"C"_s);
        QCOMPARE(panel.detail(), u"voicing"_s);
        QCOMPARE(panel.voicingIndex(), 0);
        QCOMPARE(panel.voicingCount(), 1);
        // With a count of 1 a step has nowhere to go, so the index must stay at 0.
        panel.nextVoicing();
        QCOMPARE(panel.voicingIndex(), 0);
        // The label writes the muted string, -1 in the file, as X.
        QCOMPARE(panel.diagramLabel(),
                 u"Guitar diagram of C, strings from low to high: X · 3 · 2 · 0 · 1 · 0"_s);
        // G has no shape here: its notes one after another.
        panel.setRequestedChord(u"G"_s);
        QCOMPARE(panel.detail(), u"arpeggio"_s);
    }

    void changingTheDifficultyDropsAStep()
    {
        // Replaces the random choice of the starting shape with the lower bound it is given, so
        // the indexes below are the same on each run.
        TestRegistry registry(withLoadedCatalog(
            {guitarVariantRandomProvider.overrideWithValue([](int first, int) { return first; })}));
        // The case does not settle the registry after attaching, so the library has to be loaded
        // beforehand.
        await(registry.container->notifier(guitarLibraryProvider).future());
        SongChordDiagramsPanelState panel;
        panel.setContent(u"[G] [C]"_s);
        panel.attach(*registry.container);
        // At least four shapes are needed for three steps from 0 to reach index 3.
        QVERIFY(panel.voicingCount() > 3);
        QCOMPARE(panel.voicingIndex(), 0);
        panel.nextVoicing();
        panel.nextVoicing();
        panel.nextVoicing();
        QCOMPARE(panel.voicingIndex(), 3);
        // If the three steps were kept, the index would not fall back to 1. They are dropped, and
        // the index becomes the starting shape of the new difficulty: 1 for difficulty 2, and 2
        // for difficulty 3 below.
        panel.setGuitarDifficulty(2);
        QCOMPARE(panel.voicingIndex(), 1);
        panel.setGuitarDifficulty(3);
        QCOMPARE(panel.voicingIndex(), 2);
        // A new transposition drops the steps as well.
        panel.nextVoicing();
        // G raised by two semitones is A. The index had moved one past 2 and returns to 2, the
        // start for difficulty 3, which itself stays in force.
        panel.setTransposeSteps(2);
        QCOMPARE(panel.title(), u"A"_s);
        QCOMPARE(panel.voicingIndex(), 2);
    }

    void readingsAreKeptPerChordSymbol()
    {
        TestRegistry registry(withLoadedCatalog());
        SongChordDiagramsPanelState panel;
        panel.setContent(u"[C7alt] [G]"_s);
        panel.attach(*registry.container);
        QCOMPARE(panel.showsReadings(), true);
        // Together with the check after the step this fixes the number of readings at two: nothing
        // before the first, and nothing after one step forward.
        QCOMPARE(panel.canPreviousReading(), false);
        QCOMPARE(panel.canNextReading(), true);
        const QString first = panel.readingLabel();
        panel.nextReading();
        const QString second = panel.readingLabel();
        QVERIFY(first != second);
        QCOMPARE(panel.canNextReading(), false);
        panel.setRequestedChord(u"G"_s);
        QCOMPARE(panel.showsReadings(), false);
        // Coming back from G must find the second reading still chosen, so the choice belongs to
        // the symbol and not to the panel as a whole.
        panel.setRequestedChord(u"C7alt"_s);
        QCOMPARE(panel.readingLabel(), second);

        // Piano shows the piano detail of the same reading.
        await(registry.container->notifier(chordDiagramInstrumentProvider)
                  .select(ChordDiagramInstrument::piano));
        registry.settle();
        QCOMPARE(panel.detail(), u"piano"_s);
        QCOMPARE(panel.readingLabel(), second);
        QVERIFY(panel.pianoLegend().contains(u"the root, C"_s));
    }

    // An invalid QVariant means that no chord is requested, so the panel goes by the text alone.
    // The last row requests a symbol that does not occur in the text, and it is still used as the
    // title.
    void messagesWithoutADiagram_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QVariant>("requested");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::newRow("no chords")
            << u"la la"_s << QVariant() << u"Chord diagrams"_s << u"This song has no chords."_s;
        QTest::newRow("ambiguous without readings")
            << u"[C2]"_s << QVariant() << u"C2"_s
            << u"This chord symbol has more than one reading, and none of them can be drawn."_s;
        QTest::newRow("not a chord") << u"[C]"_s << QVariant(u"Xq"_s) << u"Xq"_s
                                     << u"No diagram is available for this chord."_s;
    }
    void messagesWithoutADiagram()
    {
        QFETCH(QString, content);
        QFETCH(QVariant, requested);
        QFETCH(QString, title);
        QFETCH(QString, message);
        TestRegistry registry(withLoadedCatalog());
        SongChordDiagramsPanelState panel;
        panel.setContent(content);
        panel.setRequestedChord(requested);
        panel.attach(*registry.container);
        QCOMPARE(panel.title(), title);
        QCOMPARE(panel.message(), message);
        // An empty detail goes with a message: the panel has either a drawing or an explanation.
        QCOMPARE(panel.detail(), QString());
    }

    void sequenceMetrics()
    {
        // The zoom is limited to the range 0.5 to 2.0, so 3.0 gives 2.0 and 0.2 gives 0.5.
        QCOMPARE(SequenceMetrics::scaleFor(3.0), 2.0);
        QCOMPARE(SequenceMetrics::scaleFor(0.2), 0.5);
        // At 600 px three guitar tiles a line at most, at 601 the whole width at 90 × s.
        QCOMPARE(SequenceMetrics::guitarTileWidth(600, 1.5), 88 * 1.5);
        // Three tiles of 132 and two gaps of 6 make 408, though 600 is available. The line below
        // checks that four tiles with three gaps, 364 at scale 1, would not fit.
        QCOMPARE(SequenceMetrics::wrapWidth(600, 1.5, true), 3 * 88 * 1.5 + 8 * 1.5);
        QVERIFY(SequenceMetrics::wrapWidth(600, 1.0, true) < 4 * 88 + 3 * 4);
        QCOMPARE(SequenceMetrics::guitarTileWidth(601, 1.5), 90 * 1.5);
        QCOMPARE(SequenceMetrics::wrapWidth(601, 1.5, true), 601.0);
        // The limit on the line's width applies to guitar alone; with the flag false the full 600
        // remains.
        QCOMPARE(SequenceMetrics::wrapWidth(600, 1.5, false), 600.0);
        // Ten white keys at 13 each plus 8 make 138 before scaling. With no keys the same sum
        // would be 8, and 112 is used instead.
        QCOMPARE(SequenceMetrics::pianoTileWidth(1000, 1.5, 10), 138 * 1.5);
        QCOMPARE(SequenceMetrics::pianoTileWidth(1000, 1.5, 0), 112 * 1.5);
        // A tile is never wider than the space available, here 50 instead of 88.
        QCOMPARE(SequenceMetrics::guitarTileWidth(50, 1), 50.0);
    }

    void sequenceTilesFollowZoomAndInstrument()
    {
        TestRegistry registry(withLoadedCatalog());
        await(registry.container->notifier(guitarLibraryProvider).future());
        SongChordDiagramSequenceState sequence;
        // One row with three kinds of entry: a chord that can be drawn, a symbol that is not a
        // chord, and a mark.
        sequence.setContent(u"[Verse]\n[C]la [Xq]li [|]\n"_s);
        sequence.setZoom(3.0);
        sequence.setAvailableWidth(800);
        sequence.attach(*registry.container);
        QCOMPARE(sequence.scale(), 2.0);
        const QVariantList items = firstRowItems(sequence);
        // Also guards the indexing below, since a failed comparison leaves the function.
        QCOMPARE(items.size(), 3);
        QCOMPARE(items[0].toMap().value(u"content"_s).toString(), u"guitar"_s);
        // 800 is above the 600 limit, so the tile is 90 wide, times the scale of 2.0.
        QCOMPARE(items[0].toMap().value(u"width"_s).toDouble(), 180.0);
        QCOMPARE(items[0].toMap().value(u"detailContext"_s).toString(), u"VERSE · Row 1"_s);
        QCOMPARE(items[1].toMap().value(u"content"_s).toString(), u"status"_s);
        QCOMPARE(items[2].toMap().value(u"kind"_s).toString(), u"mark"_s);
        QCOMPARE(sequence.statusHeight(), 132.0);

        await(registry.container->notifier(chordDiagramInstrumentProvider)
                  .select(ChordDiagramInstrument::piano));
        registry.settle();
        const QVariantList piano = firstRowItems(sequence);
        // C from C3 draws A2 to B3: nine white keys.
        QCOMPARE(piano[0].toMap().value(u"width"_s).toDouble(), (9 * 13 + 8) * 2.0);
        QCOMPARE(piano[1].toMap().value(u"width"_s).toDouble(), 112 * 2.0);
        QCOMPARE(sequence.statusHeight(), 84.0);
    }

    void foldsSurviveTranspositionNotEdits()
    {
        TestRegistry registry(withLoadedCatalog());
        SongChordDiagramSequenceState sequence;
        // Both sections have the same heading, so their ids cannot rest on the heading alone.
        sequence.setContent(u"[Chorus]\n[C]a\n[Chorus]\n[G]b\n"_s);
        sequence.attach(*registry.container);
        const QString first = sequence.sections().value(0).toMap().value(u"id"_s).toString();
        const QString second = sequence.sections().value(1).toMap().value(u"id"_s).toString();
        QVERIFY(first != second);
        sequence.toggleSection(first);
        QCOMPARE(sequence.isFolded(first), true);
        QCOMPARE(sequence.isFolded(second), false);
        // A folded section stays in the list but hands out no rows.
        QCOMPARE(sequence.sections().value(0).toMap().value(u"rows"_s).toList().size(), 0);
        sequence.setTransposeSteps(3);
        QCOMPARE(sequence.isFolded(first), true);
        // Only the lyrics of the first section change, by one character, and that is enough to
        // drop its fold; the chords and headings are the same.
        sequence.setContent(u"[Chorus]\n[C]a!\n[Chorus]\n[G]b\n"_s);
        QCOMPARE(sequence.isFolded(first), false);
    }

private:
    // Each value() call yields an empty default when its entry is missing, so a sequence without
    // sections or rows gives an empty list instead of an out-of-range access.
    static QVariantList firstRowItems(const SongChordDiagramSequenceState &sequence)
    {
        return sequence.sections()
            .value(0)
            .toMap()
            .value(u"rows"_s)
            .toList()
            .value(0)
            .toMap()
            .value(u"items"_s)
            .toList();
    }
};

} // namespace melodeck::test

QTEST_MAIN(melodeck::test::ChordDiagramStatesTest)
#include "test_chord_diagram_states.moc"
