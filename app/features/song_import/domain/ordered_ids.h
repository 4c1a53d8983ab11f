/*
 * Keeps ids in order of first arrival; both the list constructor and the list add go through the
 * single add, which alone keeps repeats out.
 */
#pragma once

#include <QList>
#include <QSet>

#include <algorithm>

namespace melodeck {

// Song ids without repeats, in the order they were first added.
class OrderedIds
{
public:
    OrderedIds() = default;
    explicit OrderedIds(const QList<qint64> &ids) { add(ids); }

    const QList<qint64> &values() const { return m_ids; }
    bool contains(qint64 id) const { return m_ids.contains(id); }
    qsizetype size() const { return m_ids.size(); }
    bool isEmpty() const { return m_ids.isEmpty(); }

    void add(qint64 id)
    {
        // Adding 5, 3, 5 leaves 5, 3. The search is linear, so long lists get slow to fill.
        if (!m_ids.contains(id))
            m_ids.append(id);
    }
    void add(const QList<qint64> &ids)
    {
        for (const qint64 id : ids)
            add(id);
    }
    // True when something went.
    bool remove(const QSet<qint64> &ids)
    {
        return m_ids.removeIf([&ids](qint64 id) { return ids.contains(id); }) > 0;
    }
    bool remove(qint64 id) { return m_ids.removeAll(id) > 0; }

    // Order counts: 1, 2 and 2, 1 are not equal.
    bool operator==(const OrderedIds &) const = default;

private:
    QList<qint64> m_ids;
};

} // namespace melodeck
