#pragma once

#include <QHash>
#include <QList>

#include <optional>

namespace melodeck {

// A map that remembers the order in which keys were first inserted; replacing a value keeps
// its place. Small by design (a cache of touched songs), so removal is linear.
template <typename K, typename V> class InsertionOrderedMap
{
public:
    bool contains(const K &key) const { return m_values.contains(key); }
    std::optional<V> value(const K &key) const
    {
        const auto found = m_values.constFind(key);
        if (found == m_values.cend())
            return std::nullopt;
        return *found;
    }
    void insert(const K &key, V value)
    {
        if (!m_values.contains(key))
            m_order.append(key);
        m_values.insert(key, std::move(value));
    }
    std::optional<V> take(const K &key)
    {
        const auto found = m_values.find(key);
        if (found == m_values.end())
            return std::nullopt;
        V value = std::move(*found);
        m_values.erase(found);
        m_order.removeOne(key);
        return value;
    }
    void remove(const K &key) { static_cast<void>(take(key)); }
    void clear()
    {
        m_order.clear();
        m_values.clear();
    }
    bool isEmpty() const { return m_order.isEmpty(); }
    qsizetype size() const { return m_order.size(); }
    // Keys in insertion order.
    const QList<K> &keys() const { return m_order; }
    QList<V> values() const
    {
        QList<V> result;
        result.reserve(m_order.size());
        for (const K &key : m_order)
            result.append(m_values.value(key));
        return result;
    }

private:
    QList<K> m_order;
    QHash<K, V> m_values;
};

} // namespace melodeck
