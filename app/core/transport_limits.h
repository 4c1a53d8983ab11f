#pragma once

#include "async/clock.h"

#include <chrono>

namespace melodeck {

// How long a request may wait to be connected, and then for each part of its answer.
struct TransportLimits
{
    Milliseconds connect = std::chrono::seconds(15);
    Milliseconds receive = std::chrono::seconds(30);
};

} // namespace melodeck
