/*
 * Stores rows in a list and finds them by id through a hash from id to list position. As insert
 * only appends and nothing removes or reorders rows, a stored position stays right, and the rows,
 * ids and index remain in step.
 */
#pragma once

#include "features/chords/catalog_text_hash.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <unordered_map>

namespace melodeck {

// Rows keyed by id, kept in document order; read-only once built.
template <typename Row> class CatalogTable
{
public:
    // Returns false when the id is empty or already present.
    bool insert(const QString &id, Row row)
    {
        if (id.isEmpty() || m_index.contains(id))
            return false;
        m_index.emplace(id, m_rows.size());
        m_ids.append(id);
        m_rows.append(std::move(row));
        return true;
    }

    // The pointer aims into m_rows, so it must not be kept across a later insert, which may move
    // the rows. An unknown id gives null.
    const Row *find(const QString &id) const
    {
        const auto it = m_index.find(id);
        return it == m_index.end() ? nullptr : &m_rows.at(it->second);
    }

    bool contains(const QString &id) const { return m_index.contains(id); }
    qsizetype indexOf(const QString &id) const
    {
        const auto it = m_index.find(id);
        return it == m_index.end() ? -1 : it->second;
    }
    qsizetype size() const { return m_rows.size(); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    const Row &at(qsizetype i) const { return m_rows.at(i); }
    const QStringList &ids() const { return m_ids; }
    const QList<Row> &rows() const { return m_rows; }
    auto begin() const { return m_rows.cbegin(); }
    auto end() const { return m_rows.cend(); }

private:
    QList<Row> m_rows;
    QStringList m_ids;
    std::unordered_map<QString, qsizetype, CatalogTextHash> m_index;
};

} // namespace melodeck
