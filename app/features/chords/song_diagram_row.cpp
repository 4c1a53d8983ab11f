/*
 * Stores one line's chords and marks in separate lists and merges them by position on request.
 */
#include "features/chords/song_diagram_row.h"

#include <algorithm>

namespace melodeck {

SongDiagramRow::SongDiagramRow(QString id, QString text, bool isBlank,
                               QList<SongDiagramOccurrence> occurrences,
                               QList<SongDiagramMark> marks)
    : m_id(std::move(id)), m_text(std::move(text)), m_isBlank(isBlank),
      m_occurrences(std::move(occurrences)), m_marks(std::move(marks))
{
}

QList<const SongDiagramItem *> SongDiagramRow::items() const
{
    // The pointers lead into this row's own lists and own nothing.
    QList<const SongDiagramItem *> items;
    for (const SongDiagramOccurrence &occurrence : m_occurrences)
        items.append(&occurrence);
    for (const SongDiagramMark &mark : m_marks)
        items.append(&mark);
    // Being stable, the sort keeps an occurrence before a mark with the same chord index, as
    // occurrences were appended first.
    std::stable_sort(items.begin(), items.end(), [](const auto *a, const auto *b) {
        return a->chordIndex() < b->chordIndex();
    });
    return items;
}

} // namespace melodeck
