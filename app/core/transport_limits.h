#pragma once

#include "async/clock.h"

#include <chrono>

namespace melodeck {

// How long a request may wait to be connected, then for each part of its answer, and how
// long it may take in all (a server that trickles a byte within each part's limit still
// ends there).
struct TransportLimits
{
    Milliseconds connect = std::chrono::seconds(15);
    Milliseconds receive = std::chrono::seconds(30);
    Milliseconds total = std::chrono::minutes(2);
};

// The overall limit of an upload or a download, whose size sets how long it takes.
inline constexpr Milliseconds transferDeadline = std::chrono::minutes(15);

} // namespace melodeck
