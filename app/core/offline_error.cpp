/*
 * Sorts failures into offline and other ones, and uses that to stop retries that the default
 * policy would otherwise decide on.
 */
#include "core/offline_error.h"

#include "registry/retry_policy.h"

#include "core/api_client_error.h"

namespace melodeck {

bool isOfflineError(std::exception_ptr failure)
{
    if (!failure)
        return false;
    // An exception_ptr can be looked into only by rethrowing it; something not derived from
    // std::exception counts as not offline.
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception &error) {
        return isOfflineError(error);
    } catch (...) {
    }
    return false;
}

bool isOfflineError(const std::exception &failure)
{
    const auto *error = dynamic_cast<const ApiClientError *>(&failure);
    if (!error)
        return false;
    // There is no default, so a compiler can point out a kind added later and not sorted here.
    switch (error->kind()) {
    case ApiErrorKind::ConnectionError:
    case ApiErrorKind::ConnectionTimeout:
    case ApiErrorKind::SendTimeout:
    case ApiErrorKind::ReceiveTimeout:
    case ApiErrorKind::Other:
        return true;
    case ApiErrorKind::BadResponse:
    case ApiErrorKind::Cancelled:
        break;
    }
    return false;
}

std::optional<Milliseconds> offlineAwareRetryPolicy(int retryCount, std::exception_ptr failure)
{
    if (isOfflineError(failure))
        return std::nullopt;
    return defaultRetryPolicy(retryCount, failure);
}

} // namespace melodeck
