/*
 * Reads catalogue JSON into Qt types and raises CatalogTypeError when a value has the wrong kind.
 * records() and member() hand out pointers and references into the JSON they are given, so that
 * JSON must outlive them and stay unchanged, while the text readers return their own copies.
 */
#include "features/chords/catalog_json.h"

#include "features/chords/catalog_type_error.h"

namespace melodeck {

QList<const CatalogJson *> records(const CatalogJson &value)
{
    // Checked before the loop because the library also lets other kinds be iterated: null would
    // pass as an empty list and an object would yield its values.
    if (!value.is_array())
        throw CatalogTypeError("expected a list of objects, got " + std::string(value.type_name()));
    QList<const CatalogJson *> result;
    result.reserve(qsizetype(value.size()));
    for (const CatalogJson &item : value) {
        if (!item.is_object())
            throw CatalogTypeError("expected an object in a list, got " +
                                   std::string(item.type_name()));
        result.append(&item);
    }
    return result;
}

QStringList strings(const CatalogJson &value)
{
    if (!value.is_array())
        throw CatalogTypeError("expected a list of texts, got " + std::string(value.type_name()));
    QStringList result;
    result.reserve(qsizetype(value.size()));
    // text() checks every item, so one that is not a text fails the whole list.
    for (const CatalogJson &item : value)
        result.append(text(item));
    return result;
}

const CatalogJson &member(const CatalogJson &object, const char *key)
{
    if (!object.is_object())
        throw CatalogTypeError("expected an object, got " + std::string(object.type_name()));
    // Looked up with find() so that a missing key becomes an error naming that key.
    const auto it = object.find(key);
    if (it == object.end())
        throw CatalogTypeError(std::string("missing key \"") + key + "\"");
    return *it;
}

QString text(const CatalogJson &value)
{
    if (!value.is_string())
        throw CatalogTypeError("expected a text, got " + std::string(value.type_name()));
    return QString::fromStdString(value.get_ref<const std::string &>());
}

QString jsonValueText(const CatalogJson &value)
{
    if (value.is_string())
        return QString::fromStdString(value.get_ref<const std::string &>());
    // Other kinds are written as JSON, so the number 7 and the text "7" both give 7, without
    // quotes.
    return QString::fromStdString(value.dump());
}

} // namespace melodeck
