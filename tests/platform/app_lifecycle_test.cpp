/*
 * Minimises, restores and hides a real window and checks that the lifecycle state of the watched
 * window goes to Hidden and back to Resumed.
 */
#include "lifecycle/app_lifecycle.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

using namespace melodeck;
using State = AppLifecycle::State;

// Desktop platforms report only active and inactive: hidden comes from the main window.
class AppLifecycleTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void aMinimisedWindowIsHiddenUntilRestored()
    {
        QWindow window;
        window.resize(400, 300);
        window.show();
        window.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QtAppLifecycle lifecycle;
        lifecycle.watchWindow(&window);
        QTRY_COMPARE(lifecycle.state(), State::Resumed);
        // Both spies start after the first Resumed, so the one resumed signal counted below
        // belongs to the restoring.
        QSignalSpy changes(&lifecycle, &AppLifecycle::stateChanged);
        QSignalSpy resumed(&lifecycle, &AppLifecycle::resumed);

        window.showMinimized();
        QTRY_COMPARE(lifecycle.state(), State::Hidden);
        window.showNormal();
        window.requestActivate();
        QTRY_COMPARE(lifecycle.state(), State::Resumed);
        // Only the first and the last change are compared, which leaves room for other states in
        // between.
        QCOMPARE(changes.first().first().value<State>(), State::Hidden);
        QCOMPARE(changes.last().first().value<State>(), State::Resumed);
        QCOMPARE(resumed.size(), 1);

        window.hide();
        QTRY_COMPARE(lifecycle.state(), State::Hidden);
    }
};

// A real window needs a QGuiApplication, which the guiless main would not create.
QTEST_MAIN(AppLifecycleTest)
#include "app_lifecycle_test.moc"
