/*
 * Runs ScreenSaverWakeLock against a fake screen saver service on the session bus and compares the
 * calls the fake has recorded. The fake's object is registered once in initTestCase; serve() and
 * unserve() then only take and give up the service name, which is how a test chooses whether the
 * service exists. The recorded calls are cleared by serve(), but the cookie counter runs on
 * through all tests, so their order matters.
 */
#include "wake_lock/screen_saver_wake_lock.h"

#include "await.h"
#include "log_capture.h"
#include "test_registry.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;

namespace {

// The desktop's screen saver service, on a bus connection of its own; it records each call.
class FakeScreenSaver : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    QStringList calls;
    // Raised before it is returned, so the first Inhibit of the run gets 42. serve() does not
    // reset it, and inhibitsWhileEnabled expects 42, so no earlier test may inhibit.
    uint nextCookie = 41;

public Q_SLOTS:
    // Slots are exported under their C++ names, so the capitals are part of the D-Bus interface.
    uint Inhibit(const QString &application, const QString &reason)
    {
        calls.append(u"Inhibit %1 | %2"_s.arg(application, reason));
        return ++nextCookie;
    }
    void UnInhibit(uint cookie) { calls.append(u"UnInhibit %1"_s.arg(cookie)); }
};

} // namespace

class ScreenSaverWakeLockTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void inhibitsWhileEnabled();
    void failsWithoutTheService();
    void withoutABusKeepsTheRequestAndSaysSoOnce();
    void destroyedWhileEnabledUninhibits();

private:
    bool serve();
    void unserve();

    FakeScreenSaver m_screenSaver;
    // QDBusConnection has no default constructor; initTestCase replaces this value with the real
    // connection.
    QDBusConnection m_serviceBus{QString()};
};

void ScreenSaverWakeLockTest::initTestCase()
{
    QVERIFY2(QDBusConnection::sessionBus().isConnected(), "runs inside dbus-run-session");
    // A named connection separate from sessionBus(), so the fake is a peer of its own on the bus.
    m_serviceBus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"screen-saver"_s);
    QVERIFY(m_serviceBus.isConnected());
    QVERIFY(m_serviceBus.registerObject(u"/org/freedesktop/ScreenSaver"_s, &m_screenSaver,
                                        QDBusConnection::ExportAllSlots));
}

bool ScreenSaverWakeLockTest::serve()
{
    m_screenSaver.calls.clear();
    return m_serviceBus.registerService(u"org.freedesktop.ScreenSaver"_s);
}

void ScreenSaverWakeLockTest::unserve()
{
    m_serviceBus.unregisterService(u"org.freedesktop.ScreenSaver"_s);
}

void ScreenSaverWakeLockTest::inhibitsWhileEnabled()
{
    QVERIFY(serve());
    ScreenSaverWakeLock lock;
    await(lock.setEnabled(true));
    QVERIFY(lock.isEnabled());
    // Enabling twice, and disabling twice below, must send nothing more: the five awaited requests
    // leave three calls.
    await(lock.setEnabled(true));
    await(lock.setEnabled(false));
    QVERIFY(!lock.isEnabled());
    await(lock.setEnabled(false));
    await(lock.setEnabled(true));
    // UnInhibit carries the 42 that the first Inhibit returned; the second Inhibit gets 43, which
    // shows only in the release that follows this check.
    QCOMPARE(m_screenSaver.calls,
             (QStringList{u"Inhibit Melodeck | A live session is running"_s, u"UnInhibit 42"_s,
                          u"Inhibit Melodeck | A live session is running"_s}));
    await(lock.setEnabled(false));
    unserve();
}

void ScreenSaverWakeLockTest::failsWithoutTheService()
{
    // Gives up the name whatever ran before; if it is not held, this changes nothing.
    unserve();
    ScreenSaverWakeLock lock;
    bool failed = false;
    try {
        await(lock.setEnabled(true));
    } catch (const std::runtime_error &error) {
        // The message must carry the D-Bus error name, so another runtime_error does not pass for
        // a missing service.
        failed = QString::fromUtf8(error.what()).contains(u"ServiceUnknown"_s);
    }
    QVERIFY(failed);
}

void ScreenSaverWakeLockTest::withoutABusKeepsTheRequestAndSaysSoOnce()
{
    // Made before the lock, so a message written while the lock is constructed is counted too.
    LogCapture log;
    ScreenSaverWakeLock lock(
        QDBusConnection::connectToBus(u"unix:path=/nonexistent/bus"_s, u"no-bus"_s));
    await(lock.setEnabled(true));
    await(lock.setEnabled(false));
    await(lock.setEnabled(true));
    // The request is kept as state even though there was no bus to send it to.
    QVERIFY(lock.isEnabled());
    QCOMPARE(log.count(u"No session bus"_s), 1);
}

void ScreenSaverWakeLockTest::destroyedWhileEnabledUninhibits()
{
    QVERIFY(serve());
    {
        ScreenSaverWakeLock lock;
        await(lock.setEnabled(true));
    }
    // A destructor cannot be awaited, so the second call is waited for here.
    QTRY_COMPARE(m_screenSaver.calls.size(), 2);
    // Only the prefix is compared, as the cookie depends on the tests before: 44 in a full run, 42
    // when this one runs alone.
    QVERIFY(m_screenSaver.calls.last().startsWith(u"UnInhibit "_s));
    unserve();
}

// D-Bus needs an event loop but no display, so a core application is enough.
QTEST_GUILESS_MAIN(ScreenSaverWakeLockTest)
#include "screen_saver_wake_lock_test.moc"
