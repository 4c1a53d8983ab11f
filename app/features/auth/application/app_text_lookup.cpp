/*
 * Gives sign-in code displayable text: failures are worded by buildApiErrorMessage from the app's
 * texts, and single keys are looked up before they are translated.
 */
#include "features/auth/application/app_text_lookup.h"

#include "core/api_error_message.h"
#include "localization/translator.h"

using namespace Qt::StringLiterals;

namespace melodeck {

QString apiFailureMessage(std::exception_ptr failure)
{
    return buildApiErrorMessage(failure, Tr::t(u"api_errors.generic"_s), appTextLookup());
}

QString authText(const QString &key, const QString &fallback)
{
    return Translator::instance().hasKey(key) ? Tr::t(key) : fallback;
}

} // namespace melodeck
