#pragma once

#include "features/chords/song_diagram_mark.h"
#include "features/chords/song_diagram_occurrence.h"

#include <QList>
#include <QString>

namespace melodeck {

// One line of the song retold as diagrams.
class SongDiagramRow
{
public:
    SongDiagramRow(QString id, QString text, bool isBlank, QList<SongDiagramOccurrence> occurrences,
                   QList<SongDiagramMark> marks);

    const QString &id() const { return m_id; }
    const QString &text() const { return m_text; }
    bool isBlank() const { return m_isBlank; }
    const QList<SongDiagramOccurrence> &occurrences() const { return m_occurrences; }
    const QList<SongDiagramMark> &marks() const { return m_marks; }
    // Occurrences and marks together, left to right; valid while the row lives.
    QList<const SongDiagramItem *> items() const;

private:
    QString m_id;
    QString m_text;
    bool m_isBlank = false;
    QList<SongDiagramOccurrence> m_occurrences;
    QList<SongDiagramMark> m_marks;
};

} // namespace melodeck
