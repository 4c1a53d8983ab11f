/*
 * Joins a chord and its formula with a position in the song, so one object serves both as chord
 * data and as an item that a row can sort by chord index.
 */
#pragma once

#include "features/chords/song_diagram_chord.h"
#include "features/chords/song_diagram_item.h"

namespace melodeck {

// One place in the song where a chord stands.
class SongDiagramOccurrence : public SongDiagramChord, public SongDiagramItem
{
public:
    SongDiagramOccurrence(int sectionIndex, int lineIndex, int chordIndex, QString token,
                          ChordFormula formula)
        : SongDiagramChord(std::move(token), std::move(formula)), m_sectionIndex(sectionIndex),
          m_lineIndex(lineIndex), m_chordIndex(chordIndex)
    {
    }

    int sectionIndex() const { return m_sectionIndex; }
    int lineIndex() const { return m_lineIndex; }
    int chordIndex() const override { return m_chordIndex; }
    QString id() const override
    {
        return QString::number(m_sectionIndex) + u'-' + QString::number(m_lineIndex) + u'-' +
               QString::number(m_chordIndex);
    }

private:
    int m_sectionIndex = 0;
    int m_lineIndex = 0;
    int m_chordIndex = 0;
};

} // namespace melodeck
