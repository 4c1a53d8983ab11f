#pragma once

#include "async/clock.h"

#include <exception>
#include <functional>
#include <optional>

namespace melodeck {

// Decides whether a failed provider is built again, and after how long.
// `retryCount` is the number of retries already made.
using RetryPolicy =
    std::function<std::optional<Milliseconds>(int retryCount, std::exception_ptr error)>;

// Up to 10 retries after 200 ms doubled each time and capped at 6.4 s; never
// for programming errors. (Errors passed on from another provider are filtered
// by the registry before the policy is asked.)
std::optional<Milliseconds> defaultRetryPolicy(int retryCount, std::exception_ptr error);

// Declines every retry: for providers that only a screen's refresh asks again.
std::optional<Milliseconds> neverRetryPolicy(int retryCount, std::exception_ptr error);

} // namespace melodeck
