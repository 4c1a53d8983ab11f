#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

namespace melodeck {

class TranslationTableError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// One locale's texts by dotted key. In the JSON file nested objects make the key's parts
// ({"nav": {"home": "Home"}} is "nav.home"); an object whose keys are plural categories
// (zero, one, two, few, many, other, with "other" present) is one plural text.
class TranslationTable
{
public:
    TranslationTable() = default;
    // Throws TranslationTableError when the text is not a table.
    static TranslationTable fromJson(const QByteArray &json);
    // A locale's files in `directory`: "<tag>.json" and, so that each area keeps its own
    // file, every "<tag>/*.json" beside it; those that exist, in that order.
    static QStringList files(const QString &directory, const QString &tag);
    // All of them as one table; throws TranslationTableError when one cannot be read.
    static TranslationTable load(const QString &directory, const QString &tag);
    // Adds another file's texts of the same locale; a key both define keeps the other's text.
    void merge(const TranslationTable &other);

    std::optional<QString> text(const QString &key) const;
    // The form of the plural category, else the "other" form; none when the key is no plural.
    std::optional<QString> pluralForm(const QString &key, const QString &category) const;
    bool contains(const QString &key) const;
    bool isPlural(const QString &key) const { return m_plurals.contains(key); }
    // The forms of a plural text by category; empty for a key that is no plural.
    QHash<QString, QString> pluralForms(const QString &key) const { return m_plurals.value(key); }
    QStringList keys() const;
    bool isEmpty() const { return m_texts.isEmpty() && m_plurals.isEmpty(); }

private:
    QHash<QString, QString> m_texts;
    QHash<QString, QHash<QString, QString>> m_plurals;
    friend class TranslationTableReader;
};

} // namespace melodeck
