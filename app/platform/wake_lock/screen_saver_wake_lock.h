#pragma once

#include "wake_lock/wake_lock.h"

#include <QDBusConnection>

#include <optional>

namespace melodeck {

// The desktop's screen saver service (org.freedesktop.ScreenSaver on the session bus): Inhibit
// while enabled, UnInhibit with its cookie when disabled or destroyed. Without a session bus
// the request is only kept, and that is logged once.
class ScreenSaverWakeLock final : public WakeLock
{
public:
    explicit ScreenSaverWakeLock(QDBusConnection bus = QDBusConnection::sessionBus());
    ~ScreenSaverWakeLock() override;

    // Fails when the service answers with an error (or is not there).
    QCoro::Task<void> setEnabled(bool enabled) override;
    bool isEnabled() const override { return m_enabled; }

private:
    QDBusConnection m_bus;
    std::optional<uint> m_cookie;
    bool m_enabled = false;
    bool m_toldNoBus = false;
};

} // namespace melodeck
