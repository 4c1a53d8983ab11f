#pragma once

#include <exception>

namespace melodeck {

// True for a client error of kind connection error, a time-out, or an unclassified
// transport failure; false for every other failure (bad responses and cancellations
// included). The registry does not retry a provider after one.
bool isOfflineError(std::exception_ptr failure);
bool isOfflineError(const std::exception &failure);

} // namespace melodeck
