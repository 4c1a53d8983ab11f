/*
 * Rebuilds a JSON value recursively with sorted object keys and dumps the result without
 * whitespace. Arrays keep their order, so documents that differ in list order give different
 * texts.
 */
#include "features/chords/chord_catalog_canonical_text.h"

#include <QString>

#include <algorithm>
#include <vector>

namespace melodeck {

namespace {

CatalogJson sortedKeys(const CatalogJson &value)
{
    if (value.is_array()) {
        CatalogJson array = CatalogJson::array();
        for (const CatalogJson &item : value)
            array.push_back(sortedKeys(item));
        return array;
    }
    if (!value.is_object())
        return value;
    std::vector<std::string> keys;
    for (auto it = value.begin(); it != value.end(); ++it)
        keys.push_back(it.key());
    // Comparing the UTF-8 bytes would give another order: U+FF5E comes before U+1F600 there, but
    // after it in UTF-16, where the latter starts with D83D.
    std::sort(keys.begin(), keys.end(), [](const std::string &a, const std::string &b) {
        return QString::fromStdString(a) < QString::fromStdString(b);
    });
    CatalogJson object = CatalogJson::object();
    for (const std::string &key : keys)
        object[key] = sortedKeys(value.at(key));
    return object;
}

} // namespace

std::string chordCatalogCanonicalText(const CatalogJson &document)
{
    return sortedKeys(document).dump();
}

} // namespace melodeck
