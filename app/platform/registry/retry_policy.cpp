/*
 * Supplies the two ready-made answers to whether a failed build is tried again.
 */
#include "registry/retry_policy.h"

#include "registry/provider_errors.h"

#include <algorithm>

namespace melodeck {

std::optional<Milliseconds> defaultRetryPolicy(int retryCount, std::exception_ptr error)
{
    if (retryCount >= 10)
        return std::nullopt;
    try {
        // Rethrowing is how the exception's type is examined, so `error` must not be null.
        std::rethrow_exception(error);
    } catch (const ProgrammingError &) {
        return std::nullopt;
    } catch (const std::logic_error &) {
        return std::nullopt;
    } catch (...) {
    }
    // Count 0 waits 200 ms, count 3 waits 1600 ms, and from count 5 on the cap of 6400 ms holds.
    const qint64 delay = std::min<qint64>(200LL << std::min(retryCount, 10), 6400);
    return Milliseconds(delay);
}

std::optional<Milliseconds> neverRetryPolicy(int, std::exception_ptr)
{
    return std::nullopt;
}

} // namespace melodeck
