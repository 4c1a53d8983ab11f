#pragma once

#include <QByteArray>

#include <sys/resource.h>

namespace melodeck::test {

// The depth of the deep values the tests send: far past any bound a reader could keep, and
// past what an 8 MB stack survives in a recursive parse.
inline constexpr int kDeepJson = 200'000;

// `depth` lists, one inside the other.
inline QByteArray nestedLists(int depth = kDeepJson)
{
    return QByteArray(depth, '[') + QByteArray(depth, ']');
}

// Holds the main thread's stack to 1 MB, what a Windows program's main thread gets, while it
// lives: growing past it faults, so a recursion over a deep value overflows here at the depth
// a set-list frame can carry (about 32,000) already.
class SmallStack
{
public:
    SmallStack()
    {
        getrlimit(RLIMIT_STACK, &m_previous);
        rlimit limit = m_previous;
        limit.rlim_cur = 1024 * 1024;
        setrlimit(RLIMIT_STACK, &limit);
    }
    ~SmallStack() { setrlimit(RLIMIT_STACK, &m_previous); }
    SmallStack(const SmallStack &) = delete;
    SmallStack &operator=(const SmallStack &) = delete;

private:
    rlimit m_previous{};
};

} // namespace melodeck::test
