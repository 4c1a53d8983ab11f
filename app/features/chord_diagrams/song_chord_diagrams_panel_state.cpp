/*
 * Picks one chord, resolves it to its possible readings and fills the fields for a guitar or piano
 * diagram. Setters and step methods only record what was asked for and then call rebuild, which
 * wipes the previous output, derives everything again and emits changed once. User picks live in
 * two hashes outside that wiped state, so rebuild can find them again.
 */
#include "features/chord_diagrams/song_chord_diagrams_panel_state.h"

#include "features/chord_diagrams/diagram_texts.h"
#include "features/chord_diagrams/external_guitar_notes.h"
#include "features/chord_diagrams/guitar_arpeggio_diagram.h"
#include "features/chord_diagrams/piano_keyboard_canvas.h"
#include "features/chords/song_diagram_providers.h"
#include "localization/translator.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace melodeck {

QVariant SongChordDiagramsPanelState::requestedChord() const
{
    return m_requestedChord ? QVariant(*m_requestedChord) : QVariant();
}

// An undefined or null value from QML becomes nullopt, which means no request and lets rebuild
// fall back to the first chord of the song. An empty string still counts as a request.
void SongChordDiagramsPanelState::setRequestedChord(const QVariant &chord)
{
    const std::optional<QString> next = chord.isValid() && !chord.isNull()
                                            ? std::optional<QString>(chord.toString())
                                            : std::nullopt;
    if (next == m_requestedChord)
        return;
    m_requestedChord = next;
    Q_EMIT inputsChanged();
    showRequested();
}

// Lets the same chord be requested again: setRequestedChord returns early when the chord is equal,
// while a new number still reaches showRequested. The number itself does not affect the output.
void SongChordDiagramsPanelState::setRequestNumber(int number)
{
    if (number == m_requestNumber)
        return;
    m_requestNumber = number;
    Q_EMIT inputsChanged();
    showRequested();
}

// Without a registry only the choice is stored, since rebuild has to read the query and song
// chords through it.
void SongChordDiagramsPanelState::showRequested()
{
    m_shownChord = m_requestedChord;
    if (registry())
        rebuild();
}

// Voicing picks are dropped for any query change, whether or not the text changed. Reading picks
// stay, because they are keyed by chord symbol.
void SongChordDiagramsPanelState::queryChanged(bool)
{
    m_voicingChoices.clear();
}

// The callback ignores the delivered values because rebuild reads the provider again. It captures
// this, so the subscription must not outlive the object.
Subscription SongChordDiagramsPanelState::watchQuery()
{
    return registry()->listen(songChordsProvider(query()),
                              [this](const auto &, const auto &) { rebuild(); });
}

// Help does not influence the diagram, so a notification is enough and no rebuild is needed.
void SongChordDiagramsPanelState::toggleHelp()
{
    m_helpOpen = !m_helpOpen;
    Q_EMIT changed();
}

void SongChordDiagramsPanelState::stepReading(int delta)
{
    // Stepping stops at the ends instead of wrapping: with 3 readings at index 2, a delta of 1
    // gives 3 and is ignored.
    const int next = m_readingIndex + delta;
    if (!m_hasChord || next < 0 || next >= m_readingCount)
        return;
    m_readingChoices.insert(m_shownSymbol, next);
    rebuild();
}

void SongChordDiagramsPanelState::stepVoicing(int delta)
{
    const int next = m_voicingIndex + delta;
    // Only the voicing detail has a valid reading identity and count to step through; in the other
    // states the pick would be stored under an empty key.
    if (m_detail != u"voicing"_s || next < 0 || next >= m_voicingCount)
        return;
    m_voicingChoices.insert(m_readingIdentity, next);
    rebuild();
}

// Guitar and piano each fill only some of these fields, so all are reset first; otherwise a switch
// of instrument would leave the old diagram behind.
void SongChordDiagramsPanelState::clearDetail()
{
    m_detail.clear();
    m_externalText.clear();
    m_voicing = {};
    m_arpeggio = {};
    m_pianoVoicing = {};
    m_diagramLabel.clear();
    m_readingIdentity.clear();
    m_voicingIndex = 0;
    m_voicingCount = 0;
    m_pianoLegend.clear();
}

void SongChordDiagramsPanelState::rebuild()
{
    if (!registry())
        return;
    clearDetail();
    m_hasChord = false;
    m_ambiguous = false;
    m_message.clear();
    m_readingIndex = 0;
    m_readingCount = 0;
    m_readingLabel.clear();
    m_noteNames.clear();

    std::optional<ChordFormula> formula;
    if (m_shownChord) {
        // The symbol is the key for reading picks, so it is set in both branches. A tapped chord
        // and the first chord of the song share a pick when their text is the same.
        m_shownSymbol = *m_shownChord;
        formula = ChordFormula::resolve(m_shownSymbol, parser(), query().preferFlats,
                                        query().transposeSteps);
    } else {
        const QList<SongDiagramChord> chords = registry()->read(songChordsProvider(query()));
        if (!chords.isEmpty()) {
            m_shownSymbol = chords.constFirst().token();
            formula = chords.constFirst().formula();
        }
    }
    // The title falls back to a general text here. The symbol may still be the previous one, but
    // hasChord is false, so stepReading will not use it.
    if (!formula) {
        m_title = Tr::t(u"chord_diagrams.title"_s);
        m_message = Tr::t(u"chord_diagrams.no_chords"_s);
        Q_EMIT changed();
        return;
    }
    m_hasChord = true;
    m_title = formula->label(system(), style());
    m_ambiguous = formula->status() == ChordDiagramStatus::ambiguous;
    const QList<ChordFormula> readings = formula->diagramInterpretations();
    m_readingCount = int(readings.size());
    // The chord keeps its title and hasChord stays true, but there is no diagram and detail
    // remains empty.
    if (readings.isEmpty()) {
        m_message =
            Tr::t(m_ambiguous ? u"chord_diagrams.ambiguous"_s : u"chord_diagrams.unsupported"_s);
        Q_EMIT changed();
        return;
    }
    // A stored pick may be too large if the symbol now has fewer readings: pick 3 with 2 readings
    // becomes 1. The return for an empty list above keeps the upper bound at 0 or more, as
    // std::clamp requires.
    m_readingIndex = std::clamp(m_readingChoices.value(m_shownSymbol, 0), 0, m_readingCount - 1);
    const ChordFormula &reading = readings[m_readingIndex];
    const QString readingLabel = reading.label(system(), style());
    m_readingLabel = readingLabel;
    m_noteNames = DiagramTexts::noteNames(reading, system(), u" · "_s);

    if (instrumentValue() == ChordDiagramInstrument::piano) {
        m_detail = u"piano"_s;
        m_pianoVoicing = QVariant::fromValue(PianoVoicing::fromChord(reading));
        m_diagramLabel = DiagramTexts::pianoDescription(m_title, reading, system());
        m_pianoLegend = Tr::t(u"chord_diagrams.piano_legend"_s,
                              {{u"root"_s, DiagramTexts::rootName(reading, system())},
                               {u"bass"_s, DiagramTexts::bassName(reading, system())}});
    } else {
        buildGuitar(reading, readingLabel);
    }
    Q_EMIT changed();
}

void SongChordDiagramsPanelState::buildGuitar(const ChordFormula &reading,
                                              const QString &readingLabel)
{
    const auto guitar = library();
    // The piano branch does not need this library, so loading and error can only appear for
    // guitar.
    if (!guitar) {
        m_detail = libraryStatus() == u"error"_s ? u"error"_s : u"loading"_s;
        return;
    }
    const GuitarChordSolution solution = guitar->variantSolutionFor(reading);
    if (solution.isArpeggio()) {
        m_detail = u"arpeggio"_s;
        m_arpeggio = QVariant::fromValue(GuitarArpeggio::fromChord(reading));
        m_diagramLabel = DiagramTexts::arpeggioDescription(readingLabel, reading, system());
        return;
    }
    m_detail = u"voicing"_s;
    // Voicing picks use the identity of the reading, not the chord symbol, so two readings of one
    // symbol each remember their own voicing.
    m_readingIdentity = reading.identity();
    m_voicingCount = int(solution.voicings.size());
    const auto chosen = m_voicingChoices.constFind(m_readingIdentity);
    // A pick by the user wins over variantIndex. The result is then clamped, so a pick of 4 with 3
    // voicings shows index 2.
    const int index = chosen != m_voicingChoices.constEnd()
                          ? *chosen
                          : variantIndex(m_readingIdentity, m_voicingCount);
    m_voicingIndex = std::clamp(index, 0, m_voicingCount - 1);
    const GuitarVoicing &voicing = solution.voicings[m_voicingIndex];
    m_voicing = QVariant::fromValue(voicing);
    m_diagramLabel = DiagramTexts::guitarDescription(readingLabel, voicing);
    if (solution.isEnsemble()) {
        m_externalText = Tr::t(u"chord_diagrams.external_help"_s,
                               {{u"notes"_s, externalGuitarNotes(reading, solution, system())}});
        // Puts the external notes before the fingering description, so the label starts with what
        // the shown shape leaves to others.
        m_diagramLabel = m_externalText + u". "_s + m_diagramLabel;
    }
}

} // namespace melodeck
