#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <optional>

namespace melodeck {

// Request or response header fields in the order they were set. Names compare
// without regard to case, as HTTP has it; setting a name again replaces its value.
class ApiHeaders
{
public:
    using Entry = QPair<QString, QString>;

    ApiHeaders() = default;
    ApiHeaders(std::initializer_list<Entry> entries)
    {
        for (const Entry &entry : entries)
            set(entry.first, entry.second);
    }

    void set(const QString &name, const QString &value)
    {
        for (Entry &entry : m_entries) {
            if (entry.first.compare(name, Qt::CaseInsensitive) == 0) {
                entry.second = value;
                return;
            }
        }
        m_entries.append({name, value});
    }

    void remove(const QString &name)
    {
        m_entries.removeIf([&](const Entry &entry) {
            return entry.first.compare(name, Qt::CaseInsensitive) == 0;
        });
    }

    std::optional<QString> value(const QString &name) const
    {
        for (const Entry &entry : m_entries) {
            if (entry.first.compare(name, Qt::CaseInsensitive) == 0)
                return entry.second;
        }
        return std::nullopt;
    }

    bool contains(const QString &name) const { return value(name).has_value(); }
    const QList<Entry> &entries() const { return m_entries; }
    bool isEmpty() const { return m_entries.isEmpty(); }

    bool operator==(const ApiHeaders &other) const = default;

private:
    QList<Entry> m_entries;
};

} // namespace melodeck
