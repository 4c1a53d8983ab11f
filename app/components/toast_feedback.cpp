/*
 * Turns an action's outcome into a translated toast on the container's notifier: a failure goes
 * through buildApiErrorMessage() with the translated fallback, while a success key is translated
 * and shown as it is.
 */
#include "components/toast_feedback.h"

#include "components/app_toast_notifier.h"
#include "core/api_error_message.h"
#include "localization/app_text_lookup.h"
#include "localization/translator.h"

namespace melodeck {

void showFailureToast(ProviderContainer &container, std::exception_ptr failure,
                      const QString &fallbackKey)
{
    container.notifier(appToastProvider)
        .showErrorToast(buildApiErrorMessage(failure, Tr::t(fallbackKey), appTextLookup()));
}

void showSuccessKey(ProviderContainer &container, const QString &key)
{
    container.notifier(appToastProvider).showSuccessToast(Tr::t(key));
}

} // namespace melodeck
