#pragma once

#include "async/clock.h"

#include <chrono>

namespace melodeck {

// How long a request may wait to be connected, then for each part of its answer, and how
// long it may take in all (a server that trickles a byte within each part's limit still
// ends there); and how long an answer's body may be, which is held whole to be read: the
// largest JSON any request of the service is answered with. Files are downloaded to disk by
// clients of their own.
struct TransportLimits
{
    Milliseconds connect = std::chrono::seconds(15);
    Milliseconds receive = std::chrono::seconds(30);
    Milliseconds total = std::chrono::minutes(2);
    qint64 replyBytes = 16 * 1024 * 1024;
};

// The overall limit of an upload or a download, whose size sets how long it takes.
inline constexpr Milliseconds transferDeadline = std::chrono::minutes(15);

} // namespace melodeck
