/*
 * Connects the range choice to the catalogue and to the picker's inputs. The range texts are read
 * in the first rebuild that reaches "ready"; from then on the setter and the choose methods
 * replace the choice, and changed() makes every displayed property be read again.
 */
#include "features/chords/pickers/song_range_picker_model.h"

#include "features/chords/pickers/natural_notes.h"

using namespace Qt::StringLiterals;

namespace melodeck {

SongRangePickerModel::SongRangePickerModel(QObject *parent) : CatalogBoundObject(parent)
{
    connect(this, &SongRangePickerModel::inputsChanged, this, [this] {
        if (container())
            rebuild();
    });
}

void SongRangePickerModel::rebuild()
{
    const ChordCatalog *current = catalog();
    if (!current) {
        m_status = u"loading"_s;
    } else if (!current->profiles().contains(m_system)) {
        m_status = u"unavailable"_s;
    } else {
        m_status = u"ready"_s;
        m_naturals = naturalNotes(*current);
        // Labels depend on the notation system, so they are made anew in each ready rebuild, while
        // the choice below is kept.
        m_labels = notesAsWritten(m_naturals, MusicalNotationSystem(m_system));
        if (!m_read) {
            m_choice = SongRangeChoice::fromTexts(m_lowText, m_highText, *current);
            m_read = true;
        }
    }
    emit changed();
}

QString SongRangePickerModel::display(const RangeTone &tone) const
{
    // Only the note name goes through the notation; the octave is appended as a plain number.
    return rendering().format(tone.root(), MusicalNotationSystem(m_system)) +
           QString::number(tone.octave);
}

QStringList SongRangePickerModel::octaveLabels() const
{
    QStringList labels;
    for (int octave : m_choice.octaveChoices())
        labels.append(QString::number(octave));
    return labels;
}

void SongRangePickerModel::setEditingHigh(bool high)
{
    if (high == m_choice.editingHigh)
        return;
    m_choice.editingHigh = high;
    emit changed();
}

void SongRangePickerModel::chooseLetter(int index)
{
    if (index < 0 || index >= m_naturals.size())
        return;
    m_choice = m_choice.updated(m_naturals.at(index), std::nullopt, std::nullopt);
    emit changed();
}

void SongRangePickerModel::chooseAccidental(int accidental)
{
    m_choice = m_choice.updated(std::nullopt, accidental, std::nullopt);
    emit changed();
}

void SongRangePickerModel::chooseOctave(int index)
{
    // The index counts within the list for the current tone. With octave -1 active, index 0 is -1
    // and index 1 is octave 1; once octave 1 is chosen, -1 drops out of the list and index 0 is
    // octave 1.
    const QList<int> octaves = m_choice.octaveChoices();
    if (index < 0 || index >= octaves.size())
        return;
    m_choice = m_choice.updated(std::nullopt, std::nullopt, octaves.at(index));
    emit changed();
}

} // namespace melodeck
