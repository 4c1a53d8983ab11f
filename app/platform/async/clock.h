#pragma once

#include <QDateTime>
#include <QObject>

#include <chrono>
#include <coroutine>
#include <functional>
#include <memory>

namespace melodeck {

using Milliseconds = std::chrono::milliseconds;

// Time and timers behind one interface, so debounces, back-offs and polls are
// tested by advancing a fake clock instead of sleeping.
class Clock
{
public:
    using TimerId = quint64;

    Clock() = default;
    virtual ~Clock() = default;
    Clock(const Clock &) = delete;
    Clock &operator=(const Clock &) = delete;

    virtual QDateTime now() const = 0;
    // Microseconds since the epoch; clocks without finer time than now() give its
    // milliseconds × 1000.
    virtual qint64 nowMicroseconds() const { return now().toMSecsSinceEpoch() * 1000; }
    // Runs `callback` once after `delay`; the id cancels it.
    virtual TimerId schedule(Milliseconds delay, std::function<void()> callback) = 0;
    virtual void cancel(TimerId id) = 0;

    // `co_await clock.sleep(d)` resumes the coroutine after `d`.
    auto sleep(Milliseconds delay)
    {
        struct Awaiter
        {
            Clock *clock;
            Milliseconds delay;
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<> handle)
            {
                clock->schedule(delay, [handle] { handle.resume(); });
            }
            void await_resume() const noexcept {}
        };
        return Awaiter{this, delay};
    }

    // Expires when the clock is destroyed: timers that outlive it (a request still in
    // flight after its registry is gone) then leave it alone.
    std::weak_ptr<const void> lifetime() const { return m_lifetime; }
    // Emits `destroyed` when the clock goes (after lifetime() expired), so work that waits
    // on the clock's timers can end instead of waiting for ever.
    const QObject *endSignal() const { return m_lifetime.get(); }

private:
    std::shared_ptr<QObject> m_lifetime = std::make_shared<QObject>();
};

// The real clock: wall time and QTimer single shots on the current thread.
class SystemClock final : public Clock
{
public:
    SystemClock();
    ~SystemClock() override;

    QDateTime now() const override;
    qint64 nowMicroseconds() const override;
    TimerId schedule(Milliseconds delay, std::function<void()> callback) override;
    void cancel(TimerId id) override;

    static SystemClock &instance();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace melodeck
