#pragma once

#include "async/clock.h"

#include <exception>
#include <optional>

namespace melodeck {

// True for a client error of kind connection error, a time-out, or an unclassified
// transport failure; false for every other failure (bad responses and cancellations
// included). The registry does not retry a provider after one.
bool isOfflineError(std::exception_ptr failure);
bool isOfflineError(const std::exception &failure);

// The registry's retry policy in every engine instance that talks to the service:
// nothing after an offline failure, the default back-off otherwise.
std::optional<Milliseconds> offlineAwareRetryPolicy(int retryCount, std::exception_ptr failure);

} // namespace melodeck
