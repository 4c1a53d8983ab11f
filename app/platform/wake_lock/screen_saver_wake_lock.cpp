/*
 * Turns the wake lock into D-Bus calls to the screen saver service. The cookie from a successful
 * Inhibit is both the proof that an inhibition is held and the argument needed to lift it.
 */
#include "wake_lock/screen_saver_wake_lock.h"

#include <QCoroDBusPendingCall>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QLoggingCategory>

#include <stdexcept>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcWakeLock, "melodeck.platform.wake_lock", QtInfoMsg)

namespace melodeck {

namespace {

const QString service = u"org.freedesktop.ScreenSaver"_s;
const QString path = u"/org/freedesktop/ScreenSaver"_s;

QDBusMessage screenSaverCall(const QString &method, const QVariantList &arguments)
{
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, service, method);
    message.setArguments(arguments);
    return message;
}

} // namespace

ScreenSaverWakeLock::ScreenSaverWakeLock(QDBusConnection bus) : m_bus(std::move(bus)) {}

ScreenSaverWakeLock::~ScreenSaverWakeLock()
{
    // The service also lifts an inhibition when its caller leaves the bus.
    if (m_cookie)
        m_bus.asyncCall(screenSaverCall(u"UnInhibit"_s, {*m_cookie}));
}

QCoro::Task<void> ScreenSaverWakeLock::setEnabled(bool enabled)
{
    // Set before anything can fail, so isEnabled() tells what was last asked for, even if the
    // service refused it.
    m_enabled = enabled;
    if (!m_bus.isConnected()) {
        if (!m_toldNoBus) {
            m_toldNoBus = true;
            qCInfo(lcWakeLock) << "No session bus: the screen may sleep during live sessions";
        }
        co_return;
    }
    // Compares with the cookie, not the last request: after a failed Inhibit there is none, so
    // enabling again retries. It also guarantees a cookie for the UnInhibit call below.
    if (enabled == m_cookie.has_value())
        co_return;
    const QDBusMessage call =
        enabled ? screenSaverCall(u"Inhibit"_s, {u"Melodeck"_s, u"A live session is running"_s})
                : screenSaverCall(u"UnInhibit"_s, {*m_cookie});
    // Dropped once the call holds its value and before the await, so neither a second disable nor
    // the destructor releases the same cookie twice while the reply is pending.
    if (!enabled)
        m_cookie.reset();
    QDBusPendingCall pending = m_bus.asyncCall(call);
    const QDBusMessage reply = co_await pending;
    if (reply.type() == QDBusMessage::ErrorMessage)
        throw std::runtime_error(
            (reply.errorName() + u": "_s + reply.errorMessage()).toStdString());
    if (enabled) {
        if (reply.arguments().isEmpty())
            throw std::runtime_error("The screen saver gave no cookie");
        m_cookie = reply.arguments().constFirst().toUInt();
    }
}

} // namespace melodeck
