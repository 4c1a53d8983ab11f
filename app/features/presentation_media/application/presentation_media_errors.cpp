/*
 * Turns a failed media operation into what the operator sees. presentationMediaErrorMessage picks
 * the text, showPresentationMediaError puts it in a toast, and showingPresentationMediaError wraps
 * a running task so that its failure ends there. Each takes the failure as a std::exception_ptr,
 * which must not be null because it gets rethrown.
 */
#include "features/presentation_media/application/presentation_media_errors.h"

#include "components/app_toast_notifier.h"
#include "core/api_error_message.h"
#include "features/auth/application/app_text_lookup.h"
#include "features/presentation_media/data/presentation_media_files.h"
#include "features/presentation_media/platform/presentation_image_preparation.h"
#include "registry/provider_container.h"

using namespace Qt::StringLiterals;

namespace melodeck {

std::optional<QString> presentationMediaErrorMessage(std::exception_ptr failure,
                                                     const TextLookup &lookup)
{
    // Rethrowing is how the type held by the pointer is found. Other types fall through with the
    // pointer unchanged, so the code lookup below can still inspect it.
    try {
        std::rethrow_exception(failure);
    } catch (const PresentationMediaUploadException &error) {
        return lookup.text(error.messageKey(), {});
    } catch (const PresentationBackgroundImageCompressionException &error) {
        return lookup.text(error.messageKey(), {});
    } catch (...) {
    }
    const std::optional<QString> code = apiErrorCode(failure);
    if (code == u"SETLIST_MEDIA_INVALID_ITEM"_s)
        return std::nullopt;
    if (code == u"ORG_INSUFFICIENT_PERMISSIONS"_s)
        return lookup.text(u"presentation.media_read_only"_s, {});
    return buildApiErrorMessage(failure, lookup.text(u"presentation.media_request_failed"_s, {}),
                                lookup);
}

void showPresentationMediaError(ProviderContainer &container, std::exception_ptr failure)
{
    const std::optional<QString> message = presentationMediaErrorMessage(failure, appTextLookup());
    if (message)
        container.notifier(appToastProvider).showErrorToast(*message);
}

QCoro::Task<void> showingPresentationMediaError(QPointer<ProviderContainer> container,
                                                QCoro::Task<void> operation)
{
    try {
        co_await operation;
    } catch (...) {
        // The registry may have gone during the await. The failure is then dropped, and the
        // returned task completes normally either way.
        if (container)
            showPresentationMediaError(*container, std::current_exception());
    }
}

} // namespace melodeck
