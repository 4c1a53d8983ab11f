/*
 * Keeps a key choice beside a catalogue that may arrive late. Rebuilds refresh the status and the
 * note names, and the first one to reach "ready" also reads the initial key. After that only the
 * choose methods alter the choice, and what they accept is announced through the same changed()
 * signal.
 */
#include "features/chords/pickers/song_key_picker_model.h"

#include "features/chords/pickers/natural_notes.h"

using namespace Qt::StringLiterals;

namespace melodeck {

SongKeyPickerModel::SongKeyPickerModel(QObject *parent) : CatalogBoundObject(parent)
{
    connect(this, &SongKeyPickerModel::inputsChanged, this, [this] {
        if (container())
            rebuild();
    });
}

void SongKeyPickerModel::rebuild()
{
    // The first two branches set nothing but the status, so note names from an earlier "ready"
    // stay in place.
    const ChordCatalog *current = catalog();
    if (!current) {
        m_status = u"loading"_s;
    } else if (!current->profiles().contains(m_system) || !current->styles().contains(m_style)) {
        m_status = u"unavailable"_s;
    } else {
        m_status = u"ready"_s;
        m_naturals = naturalNotes(*current);
        m_labels = notesAsWritten(m_naturals, MusicalNotationSystem(m_system),
                                  ChordNotationStyle(m_style));
        // Later catalogues and notation changes keep what the user chose.
        if (!m_read) {
            // Waiting for this branch means an initial key set before the catalogue is there still
            // counts; one set after this read has no effect.
            m_choice = SongKeyChoice::fromKey(*rendering().parser(), m_initialKey);
            m_read = true;
        }
    }
    emit changed();
}

void SongKeyPickerModel::chooseLetter(int index)
{
    if (index < 0 || index >= m_naturals.size())
        return;
    m_choice.letter = m_naturals.at(index);
    emit changed();
}

void SongKeyPickerModel::chooseAccidental(int accidental)
{
    m_choice.accidental = std::clamp(accidental, 0, 2);
    emit changed();
}

void SongKeyPickerModel::chooseMinor(bool minor)
{
    m_choice.minor = minor;
    emit changed();
}

} // namespace melodeck
