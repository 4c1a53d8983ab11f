#pragma once

#include <QCoroTask>

namespace melodeck {

// Keeps the screen from sleeping while enabled (live sessions). A switch completes once the
// system has taken it, and fails when the system refused it.
class WakeLock
{
public:
    virtual ~WakeLock() = default;
    virtual QCoro::Task<void> setEnabled(bool enabled) = 0;
    virtual bool isEnabled() const = 0;
};

// Windows: the thread's execution state. Elsewhere without a screen saver service the request
// is only kept.
class SystemWakeLock final : public WakeLock
{
public:
    ~SystemWakeLock() override;
    QCoro::Task<void> setEnabled(bool enabled) override;
    bool isEnabled() const override { return m_enabled; }

private:
    void apply(bool enabled);

    bool m_enabled = false;
};

} // namespace melodeck
