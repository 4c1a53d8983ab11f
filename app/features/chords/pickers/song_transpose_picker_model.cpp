/*
 * Shows the current key in the transpose picker and reports picks. Each rebuild derives the
 * indexes from the input keys. A pick is only emitted through transposed(); the displayed indexes
 * move when the inputs change and rebuild() runs again.
 */
#include "features/chords/pickers/song_transpose_picker_model.h"

#include "features/chords/pickers/natural_notes.h"
#include "features/chords/pickers/song_transpose_choice.h"

namespace melodeck {

SongTransposePickerModel::SongTransposePickerModel(QObject *parent) : CatalogBoundObject(parent)
{
    connect(this, &SongTransposePickerModel::inputsChanged, this, [this] {
        if (container())
            rebuild();
    });
}

void SongTransposePickerModel::rebuild()
{
    // Cleared first, so without a catalogue the lists are empty and select() rejects every index.
    m_naturals.clear();
    m_labels.clear();
    if (const ChordCatalog *current = catalog()) {
        m_naturals = naturalNotes(*current);
        m_labels = notesAsWritten(m_naturals, MusicalNotationSystem(m_system));
        const SongTransposeSelection selection(rendering(), m_naturals, m_originalKey, m_shownKey);
        m_letterIndex = selection.letterIndex();
        m_accidental = selection.accidental();
    }
    emit changed();
}

void SongTransposePickerModel::select(int letterIndex, int accidental)
{
    if (!catalog() || letterIndex < 0 || letterIndex >= m_naturals.size())
        return;
    // Built anew from the present inputs, so the steps count from the current original key.
    const TransposeChoice choice =
        SongTransposeSelection(rendering(), m_naturals, m_originalKey, m_shownKey)
            .select(letterIndex, accidental);
    emit transposed(choice.steps, choice.preferFlats, choice.key);
}

} // namespace melodeck
