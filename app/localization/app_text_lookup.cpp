/*
 * Wraps the translator's plain and plural lookups in a TextLookup; the text is fetched when a
 * lookup is called, not here.
 */
#include "localization/app_text_lookup.h"

#include "localization/translator.h"

namespace melodeck {

TextLookup appTextLookup()
{
    return TextLookup{[](const QString &key, const QVariantMap &args) { return Tr::t(key, args); },
                      [](const QString &key, double count, const QVariantMap &args) {
                          return Tr::plural(key, count, args);
                      }};
}

} // namespace melodeck
