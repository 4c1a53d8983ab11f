/*
 * Looks the key up and takes getting the key itself back as having no translation.
 */
#include "features/editor/text_fallback.h"

#include "localization/translator.h"

namespace melodeck {

QString trFallback(const QString &key, const QString &fallback)
{
    const QString text = Tr::t(key);
    return text == key ? fallback : text;
}

} // namespace melodeck
