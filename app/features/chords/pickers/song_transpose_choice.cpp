/*
 * Works out what a transpose picker selects at first and what a pick means. The constructor reads
 * note and accidental from the shown key but the mode from the original key. select() then turns a
 * picked note into a step count, a flat or sharp preference and a key spelled to match.
 */
#include "features/chords/pickers/song_transpose_choice.h"

#include "features/chords/chord_rendering.h"
#include "features/chords/pickers/natural_notes.h"

using namespace Qt::StringLiterals;

namespace melodeck {

SongTransposeSelection::SongTransposeSelection(const ChordRendering &rendering,
                                               QStringList naturalNotes, QString originalKey,
                                               const QString &shownKey)
    : m_rendering(rendering), m_naturalNotes(std::move(naturalNotes)),
      m_originalKey(std::move(originalKey))
{
    // Without a parser the defaults stay: first note, natural, major.
    if (!rendering.parser())
        return;
    const CatalogChordParser &parser = *rendering.parser();
    const std::optional<CatalogChord> shown = parser.parse(shownKey).chord();
    const QString noteId = shown ? shown->noteId() : QString();
    // A letter missing from the list gives -1, which is raised to 0, the first note.
    if (!noteId.isEmpty())
        m_letterIndex = std::max(0, int(m_naturalNotes.indexOf(noteId.left(1))));
    if (noteId.size() > 1) {
        const int accidental = accidentalIndexOf(noteId.mid(1));
        m_accidental = accidental < 0 ? 1 : accidental;
    }
    if (const std::optional<CatalogChord> original = parser.parse(m_originalKey).chord()) {
        // The form's group is tested rather than its id, so every form filed under "minor" counts
        // as minor.
        const CatalogForm *form = parser.catalog().forms().find(original->formId());
        m_minor = form && form->groupId == u"minor"_s;
    }
}

TransposeChoice SongTransposeSelection::select(int letterIndex, int accidental) const
{
    const QString natural = m_naturalNotes.value(letterIndex);
    accidental = std::clamp(accidental, 0, 2);
    const QString key = natural + accidentalSuffixes().at(accidental) + (m_minor ? u"m"_s : u""_s);
    const int steps = m_rendering.getTransposeSteps(m_originalKey, key);
    // A flat always prefers flats and a sharp never does. Among naturals F always does, and for
    // the rest the rendering decides from the original key and the steps.
    bool preferFlats = accidental == 0;
    if (accidental == 1)
        preferFlats =
            natural == u"F"_s || m_rendering.preferFlatsForTranspose(m_originalKey, steps);
    // The key is spelled as its chords will be (C flat comes out as B with them), so a song
    // saved in the new key keeps one spelling.
    const std::optional<CatalogChord> original =
        m_rendering.parser() ? m_rendering.parser()->parse(m_originalKey).chord() : std::nullopt;
    if (!original)
        return {steps, preferFlats, key};
    // Only the root and the mode are transposed; other details of the original's form do not reach
    // the new key.
    const QString spelled = m_rendering.transposeStorage(
        original->noteId() + (m_minor ? u"m"_s : u""_s), steps, preferFlats);
    return {steps, preferFlats, spelled.isEmpty() ? key : spelled};
}

} // namespace melodeck
