/*
 * Keeps a map from id to a heap-allocated single-shot QTimer for each pending callback. An entry
 * leaves the map when its timer fires or is cancelled, and the destructor deletes what is left, so
 * those callbacks never run.
 */
#include "async/clock.h"

#include <QTimer>

#include <unordered_map>

namespace melodeck {

struct SystemClock::Impl
{
    // Starts at 1, so no timer gets 0, which ClockTimer reads as "not running".
    TimerId nextId = 1;
    std::unordered_map<TimerId, QTimer *> timers;
};

SystemClock::SystemClock() : d(std::make_unique<Impl>()) {}

SystemClock::~SystemClock()
{
    for (auto &[id, timer] : d->timers)
        delete timer;
}

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTimeUtc();
}

qint64 SystemClock::nowMicroseconds() const
{
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

Clock::TimerId SystemClock::schedule(Milliseconds delay, std::function<void()> callback)
{
    const TimerId id = d->nextId++;
    auto *timer = new QTimer;
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer, &QTimer::timeout, timer, [this, id, callback = std::move(callback)] {
        if (auto it = d->timers.find(id); it != d->timers.end()) {
            // This lambda runs inside the timer's own signal and is owned by that connection, so
            // deleting the timer here directly would destroy the running callback.
            it->second->deleteLater();
            d->timers.erase(it);
        }
        callback();
    });
    d->timers.emplace(id, timer);
    timer->start(delay);
    return id;
}

void SystemClock::cancel(TimerId id)
{
    // An id that has fired, was cancelled or never existed is ignored.
    if (auto it = d->timers.find(id); it != d->timers.end()) {
        it->second->stop();
        it->second->deleteLater();
        d->timers.erase(it);
    }
}

SystemClock &SystemClock::instance()
{
    static SystemClock clock;
    return clock;
}

} // namespace melodeck
