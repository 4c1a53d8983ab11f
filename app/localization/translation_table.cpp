/*
 * Turns a locale's JSON files into two flat hashes, one of plain texts and one of plural forms,
 * both by dotted key. load takes the paths from files, parses each with fromJson and merges the
 * results in that order. fromJson checks the root and leaves the nesting to
 * TranslationTableReader, which recurses and writes straight into the table's hashes.
 */
#include "localization/translation_table.h"

#include "json/bounded_json.h"

#include <QDir>
#include <QFile>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {
using Json = nlohmann::ordered_json;

const QStringList &pluralCategories()
{
    static const QStringList categories{u"zero"_s, u"one"_s,  u"two"_s,
                                        u"few"_s,  u"many"_s, u"other"_s};
    return categories;
}

// "other" is required because text and pluralForm fall back to it. One foreign name or one value
// that is no text makes the object a group: {"one": "a", "other": "b"} is a plural, while
// {"other": "b", "title": "c"} gives two keys ending in ".other" and ".title".
bool isPluralObject(const Json &value)
{
    if (!value.is_object() || !value.contains("other"))
        return false;
    for (const auto &[name, form] : value.items()) {
        if (!form.is_string() || !pluralCategories().contains(QString::fromStdString(name)))
            return false;
    }
    return true;
}

} // namespace

class TranslationTableReader
{
public:
    explicit TranslationTableReader(TranslationTable &table) : m_table(table) {}

    void read(const Json &node, const QString &prefix)
    {
        for (const auto &[name, value] : node.items()) {
            // The top level has an empty prefix and gets no leading dot.
            const QString key = prefix.isEmpty() ? QString::fromStdString(name)
                                                 : prefix + u'.' + QString::fromStdString(name);
            if (value.is_string()) {
                m_table.m_texts.insert(key, QString::fromStdString(value.get<std::string>()));
            } else if (isPluralObject(value)) {
                QHash<QString, QString> forms;
                for (const auto &[category, form] : value.items())
                    forms.insert(QString::fromStdString(category),
                                 QString::fromStdString(form.get<std::string>()));
                m_table.m_plurals.insert(key, forms);
            } else if (value.is_object()) {
                read(value, key);
            } else {
                // A number, boolean, null or array ends the whole read. The table being filled is
                // local to fromJson, so no half-read table gets out.
                throw TranslationTableError("translation " + key.toStdString() +
                                            " is neither a text nor a group");
            }
        }
    }

private:
    TranslationTable &m_table;
};

TranslationTable TranslationTable::fromJson(const QByteArray &json)
{
    Json root;
    try {
        root = parseJson(json);
    } catch (const Json::parse_error &error) {
        // The parser's error changes type here because Translator::switchLocale catches
        // TranslationTableError to keep the previous language.
        throw TranslationTableError(error.what());
    }
    if (!root.is_object())
        throw TranslationTableError("a translation table is a JSON object");
    TranslationTable table;
    TranslationTableReader(table).read(root, {});
    return table;
}

QStringList TranslationTable::files(const QString &directory, const QString &tag)
{
    QStringList paths;
    if (QFile::exists(directory + u'/' + tag + u".json"_s))
        paths.append(directory + u'/' + tag + u".json"_s);
    const QDir areaFolder(directory + u'/' + tag);
    // Sorting by name fixes which file wins when two define the same key. A folder that does not
    // exist lists nothing, so a locale without files loads as an empty table.
    for (const QString &name : areaFolder.entryList({u"*.json"_s}, QDir::Files, QDir::Name))
        paths.append(areaFolder.filePath(name));
    return paths;
}

TranslationTable TranslationTable::load(const QString &directory, const QString &tag)
{
    TranslationTable table;
    for (const QString &path : files(directory, tag)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw TranslationTableError("cannot open " + path.toStdString());
        table.merge(fromJson(file.readAll()));
    }
    return table;
}

void TranslationTable::merge(const TranslationTable &other)
{
    m_texts.insert(other.m_texts);
    m_plurals.insert(other.m_plurals);
}

std::optional<QString> TranslationTable::text(const QString &key) const
{
    if (auto it = m_texts.constFind(key); it != m_texts.constEnd())
        return *it;
    // A plural asked for as a plain text gives its "other" form.
    if (auto it = m_plurals.constFind(key); it != m_plurals.constEnd())
        return it->value(u"other"_s);
    return std::nullopt;
}

std::optional<QString> TranslationTable::pluralForm(const QString &key,
                                                    const QString &category) const
{
    auto it = m_plurals.constFind(key);
    if (it == m_plurals.constEnd())
        return std::nullopt;
    // A text with "one" and "other" that is asked for "few" gives "other".
    return it->contains(category) ? it->value(category) : it->value(u"other"_s);
}

bool TranslationTable::contains(const QString &key) const
{
    return m_texts.contains(key) || m_plurals.contains(key);
}

QStringList TranslationTable::keys() const
{
    QStringList all = m_texts.keys() + m_plurals.keys();
    // A hash has no stable order, so the list is sorted.
    all.sort();
    return all;
}

} // namespace melodeck
