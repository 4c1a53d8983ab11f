/*
 * Searches the labels in one pass: a match for the language returns at once, while the first
 * English text is remembered in case none follows.
 */
#include "features/chords/pickers/catalog_label.h"

using namespace Qt::StringLiterals;

namespace melodeck {

QString catalogLabel(const CatalogLabels &labels, const QString &language, const QString &id)
{
    const QString *english = nullptr;
    for (const auto &[code, text] : labels) {
        if (code == language)
            return text;
        if (code == u"en"_s && !english)
            english = &text;
    }
    return english ? *english : id;
}

} // namespace melodeck
