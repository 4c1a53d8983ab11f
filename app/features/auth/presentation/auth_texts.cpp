/*
 * Gives QML the translator's key test and a text lookup with a fallback, keeping no state of its
 * own.
 */
#include "features/auth/presentation/auth_texts.h"

#include "features/auth/application/app_text_lookup.h"
#include "localization/translator.h"

namespace melodeck {

bool AuthTexts::has(const QString &key) const
{
    return Translator::instance().hasKey(key);
}

QString AuthTexts::text(const QString &key, const QString &fallback) const
{
    return authText(key, fallback);
}

} // namespace melodeck
