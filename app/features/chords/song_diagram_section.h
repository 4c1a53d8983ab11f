/*
 * Holds one section of chord diagrams as a read-only value: its position, an optional title and
 * its rows.
 */
#pragma once

#include "features/chords/song_diagram_row.h"

#include <QList>
#include <QString>

#include <optional>

namespace melodeck {

class SongDiagramSection
{
public:
    SongDiagramSection(int index, std::optional<QString> title, QList<SongDiagramRow> rows)
        : m_index(index), m_title(std::move(title)), m_rows(std::move(rows))
    {
    }

    int index() const { return m_index; }
    const std::optional<QString> &title() const { return m_title; }
    const QList<SongDiagramRow> &rows() const { return m_rows; }
    // The index keeps sections with equal titles apart: index 2 titled "Verse" gives "2:Verse", an
    // untitled one "2:null".
    QString id() const
    {
        return QString::number(m_index) + u':' + m_title.value_or(QStringLiteral("null"));
    }

private:
    int m_index = 0;
    std::optional<QString> m_title;
    QList<SongDiagramRow> m_rows;
};

} // namespace melodeck
