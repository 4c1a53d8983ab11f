#pragma once

#include <atomic>

namespace melodeck {

// Marks what the program awaits from outside its main thread while it runs: a request out to
// the service, work on the thread pool. Tests wait until none is left before they check what
// the answers changed (tests/support's settleRegistry).
class WorkInFlight
{
public:
    WorkInFlight() { s_count.fetch_add(1, std::memory_order_relaxed); }
    ~WorkInFlight() { s_count.fetch_sub(1, std::memory_order_relaxed); }
    WorkInFlight(const WorkInFlight &) = delete;
    WorkInFlight &operator=(const WorkInFlight &) = delete;

    static int count() { return s_count.load(std::memory_order_relaxed); }

private:
    static inline std::atomic<int> s_count{0};
};

} // namespace melodeck
