/*
 * Turns a song's chord sequence into the nested variant maps that a view can show: sections, their
 * rows, and chord or mark items. Input setters, fold toggles and the sequence listener all lead to
 * rebuild(), which reads the model, recreates the whole list and then emits changed(). tile() does
 * the work for one chord, picking a piano, guitar, arpeggio or status form. Nothing is built until
 * a registry is present.
 */
#include "features/chord_diagrams/song_chord_diagram_sequence_state.h"

#include "features/chord_diagrams/diagram_texts.h"
#include "features/chord_diagrams/external_guitar_notes.h"
#include "features/chord_diagrams/guitar_arpeggio_diagram.h"
#include "features/chord_diagrams/piano_keyboard_canvas.h"
#include "features/chord_diagrams/sequence_metrics.h"
#include "features/chords/song_diagram_providers.h"
#include "localization/translator.h"

using namespace Qt::StringLiterals;

namespace melodeck {

// Shared by the setters: an equal value does nothing, otherwise inputsChanged() goes out before
// the rebuild. Without a registry the value is just stored for the next rebuild to use.
void SongChordDiagramSequenceState::setInput(auto &field, auto value)
{
    if (field == value)
        return;
    field = value;
    Q_EMIT inputsChanged();
    if (registry())
        rebuild();
}

void SongChordDiagramSequenceState::setZoom(double zoom)
{
    setInput(m_zoom, zoom);
}
void SongChordDiagramSequenceState::setAvailableWidth(double width)
{
    setInput(m_width, width);
}
void SongChordDiagramSequenceState::setShowLyrics(bool show)
{
    setInput(m_showLyrics, show);
}
void SongChordDiagramSequenceState::setUppercaseLyrics(bool uppercase)
{
    setInput(m_uppercase, uppercase);
}

double SongChordDiagramSequenceState::scale() const
{
    // m_zoom keeps the raw input and is limited on reading, so a zoom of 3 gives a scale of 2.
    return SequenceMetrics::scaleFor(m_zoom);
}

double SongChordDiagramSequenceState::wrapWidth() const
{
    return SequenceMetrics::wrapWidth(m_width, scale(),
                                      instrumentValue() == ChordDiagramInstrument::guitar);
}

double SongChordDiagramSequenceState::statusHeight() const
{
    // The piano value equals the compact keyboard height in pianoNaturalSize(), so a status text
    // takes the same height as a keyboard.
    return (instrumentValue() == ChordDiagramInstrument::piano ? 42 : 66) * scale();
}

void SongChordDiagramSequenceState::toggleSection(const QString &sectionId)
{
    // remove() returns true if the id was folded, which has then unfolded it; otherwise the id is
    // added.
    if (!m_folded.remove(sectionId))
        m_folded.insert(sectionId);
    rebuild();
}

// Folds are stored by section id, so after a text change an old id could fold an unrelated
// section. Other query changes keep them.
void SongChordDiagramSequenceState::queryChanged(bool textChanged)
{
    if (textChanged)
        m_folded.clear();
}

Subscription SongChordDiagramSequenceState::watchQuery()
{
    return registry()->listen(songDiagramSequenceProvider(query()),
                              [this](const auto &, const auto &) { rebuild(); });
}

// Builds one chord's map. A null guitar library matters only for a supported chord on guitar,
// where the tile shows loading or error instead of a shape.
QVariantMap SongChordDiagramSequenceState::tile(const SongDiagramOccurrence &occurrence,
                                                const std::optional<QString> &title,
                                                const GuitarChordLibrary *guitar) const
{
    const ChordFormula &formula = occurrence.formula();
    const QList<ChordFormula> readings = formula.diagramInterpretations();
    // The diagram shows the first interpretation, or the formula itself if there is none; the
    // visible label keeps the formula as written.
    const ChordFormula reading = readings.isEmpty() ? formula : readings.constFirst();
    const QString label = formula.label(system(), style());
    const bool piano = instrumentValue() == ChordDiagramInstrument::piano;
    const double s = scale();

    QVariantMap tile{{u"kind"_s, u"chord"_s},
                     {u"id"_s, occurrence.id()},
                     {u"key"_s, occurrence.id()},
                     {u"token"_s, occurrence.token()},
                     {u"label"_s, label}};
    QStringList prefixes;
    // For an ambiguous chord, the spoken text names the reading that was chosen as the example.
    if (formula.status() == ChordDiagramStatus::ambiguous && !readings.isEmpty())
        prefixes.append(Tr::t(u"chord_diagrams.interpretation_example"_s,
                              {{u"chord"_s, reading.label(system(), style())}}));
    QString content;
    QString description;
    // Stays 0 for a status tile, for which pianoTileWidth() then assumes 8 keys.
    int whiteKeys = 0;
    if (!reading.isSupported()) {
        content = u"status"_s;
        description = Tr::t(formula.status() == ChordDiagramStatus::ambiguous
                                ? u"chord_diagrams.ambiguous"_s
                                : u"chord_diagrams.unsupported"_s);
    } else if (piano) {
        content = u"piano"_s;
        const PianoVoicing voicing = PianoVoicing::fromChord(reading);
        whiteKeys = voicing.whiteKeyCount();
        tile.insert(u"pianoVoicing"_s, QVariant::fromValue(voicing));
        description = DiagramTexts::pianoDescription(label, reading, system());
    } else if (!guitar) {
        const bool failed = libraryStatus() == u"error"_s;
        content = failed ? u"error"_s : u"loading"_s;
        description =
            Tr::t(failed ? u"chord_diagrams.load_error"_s : u"chord_diagrams.no_voicing"_s);
    } else {
        const GuitarChordSolution solution = guitar->variantSolutionFor(reading);
        if (solution.isArpeggio()) {
            content = u"arpeggio"_s;
            prefixes.append(Tr::t(u"chord_diagrams.arpeggio_short"_s));
            tile.insert(u"arpeggio"_s, QVariant::fromValue(GuitarArpeggio::fromChord(reading)));
            description = DiagramTexts::arpeggioDescription(reading.label(system(), style()),
                                                            reading, system());
        } else {
            content = u"guitar"_s;
            const int index =
                std::clamp(variantIndex(reading.identity(), int(solution.voicings.size())), 0,
                           int(solution.voicings.size()) - 1);
            const GuitarVoicing &voicing = solution.voicings[index];
            // Part of the chord is left to other players here, so the missing notes are named
            // before the description.
            if (solution.isEnsemble())
                prefixes.append(
                    Tr::t(u"chord_diagrams.external_short"_s,
                          {{u"notes"_s, externalGuitarNotes(reading, solution, system())}}));
            tile.insert(u"voicing"_s, QVariant::fromValue(voicing));
            description = DiagramTexts::guitarDescription(label, voicing);
        }
    }
    // The prefixes go only into accessibleName; semanticLabel below keeps the bare description.
    const QString full =
        prefixes.isEmpty() ? description : prefixes.join(u". "_s) + u". "_s + description;
    tile.insert(u"content"_s, content);
    tile.insert(u"semanticLabel"_s, description);
    tile.insert(u"accessibleName"_s,
                Tr::t(u"chord_diagrams.open_detail"_s, {{u"chord"_s, label}}) + u". "_s + full);
    // Depends on the instrument alone, so status, loading and error tiles take the same width rule
    // as real diagrams.
    tile.insert(u"width"_s, piano ? SequenceMetrics::pianoTileWidth(m_width, s, whiteKeys)
                                  : SequenceMetrics::guitarTileWidth(m_width, s));
    QStringList context;
    if (title)
        context.append(*title);
    // lineIndex() counts from 0, so index 0 is shown as row 1.
    context.append(Tr::t(u"chord_diagrams.source_row"_s, {{u"row"_s, occurrence.lineIndex() + 1}}));
    tile.insert(u"detailContext"_s, context.join(u" · "_s));
    return tile;
}

// Recreates everything on each call, with no partial update. changed() goes out once at the end,
// so listeners do not see a half-filled list.
void SongChordDiagramSequenceState::rebuild()
{
    if (!registry())
        return;
    const QList<SongDiagramSection> model = registry()->read(songDiagramSequenceProvider(query()));
    const auto guitar = library();
    m_hasChords = false;
    m_sections.clear();
    for (const SongDiagramSection &section : model) {
        // A section without a title is never folded, even if its id is in the set.
        const bool folded = section.title() && m_folded.contains(section.id());
        QVariantList rows;
        for (const SongDiagramRow &row : section.rows()) {
            // Counted before the fold test, so folding every section does not make the song look
            // as if it had no chords.
            m_hasChords = m_hasChords || !row.occurrences().isEmpty();
            // A folded section is still listed, with its title and an empty row list.
            if (folded)
                continue;
            QVariantList items;
            for (const SongDiagramItem *item : row.items()) {
                // The item's dynamic type decides the map's kind; an item that is neither an
                // occurrence nor a mark is left out.
                if (const auto *occurrence = dynamic_cast<const SongDiagramOccurrence *>(item)) {
                    items.append(tile(*occurrence, section.title(), guitar.get()));
                } else if (const auto *mark = dynamic_cast<const SongDiagramMark *>(item)) {
                    items.append(QVariantMap{{u"kind"_s, u"mark"_s},
                                             {u"id"_s, mark->id()},
                                             {u"key"_s, mark->id()},
                                             {u"label"_s, mark->label()}});
                }
            }
            QString lyric = row.text().trimmed();
            // Hiding lyrics empties the text but keeps the row, so its chords stay in place.
            if (!m_showLyrics)
                lyric.clear();
            else if (m_uppercase)
                lyric = lyric.toUpper();
            rows.append(QVariantMap{{u"id"_s, row.id()},
                                    {u"blank"_s, row.isBlank()},
                                    {u"lyric"_s, lyric},
                                    {u"items"_s, items}});
        }
        m_sections.append(QVariantMap{{u"id"_s, section.id()},
                                      {u"index"_s, section.index()},
                                      {u"title"_s, section.title().value_or(QString())},
                                      {u"hasTitle"_s, section.title().has_value()},
                                      {u"folded"_s, folded},
                                      {u"rows"_s, rows}});
    }
    Q_EMIT changed();
}

} // namespace melodeck
