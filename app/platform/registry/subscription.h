/*
 * Owns one release callback and runs it at most once, on reset, destruction or replacement by a
 * move; a default-constructed one does nothing.
 */
#pragma once

#include <functional>
#include <utility>

namespace melodeck {

// Ends a listen or a keep-alive when destroyed (or on reset()).
class Subscription
{
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> release) : m_release(std::move(release)) {}
    ~Subscription() { reset(); }
    // The source is emptied explicitly, because a moved-from std::function may still hold its
    // target and release twice.
    Subscription(Subscription &&other) noexcept : m_release(std::exchange(other.m_release, {})) {}
    Subscription &operator=(Subscription &&other) noexcept
    {
        if (this != &other) {
            reset();
            m_release = std::exchange(other.m_release, {});
        }
        return *this;
    }
    Subscription(const Subscription &) = delete;
    Subscription &operator=(const Subscription &) = delete;

    void reset()
    {
        // Emptied before the call, so a reset() from within the callback finds nothing to run.
        if (auto release = std::exchange(m_release, {}))
            release();
    }
    explicit operator bool() const { return static_cast<bool>(m_release); }

private:
    std::function<void()> m_release;
};

using KeepAliveLink = Subscription;

} // namespace melodeck
