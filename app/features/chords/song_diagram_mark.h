#pragma once

#include "features/chords/song_diagram_item.h"

#include <QString>

namespace melodeck {

// A special token (annotation, bar line, rhythm slashes) shown as text in a row.
class SongDiagramMark : public SongDiagramItem
{
public:
    SongDiagramMark(QString id, int chordIndex, QString label)
        : m_id(std::move(id)), m_chordIndex(chordIndex), m_label(std::move(label))
    {
    }

    QString id() const override { return m_id; }
    int chordIndex() const override { return m_chordIndex; }
    const QString &label() const { return m_label; }

private:
    QString m_id;
    int m_chordIndex = 0;
    QString m_label;
};

} // namespace melodeck
