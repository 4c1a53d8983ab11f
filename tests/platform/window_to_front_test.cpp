/*
 * Puts a real window into a state, minimises or hides it, and checks that bringForward() returns
 * it to that state, visible and focused. Each step waits for the window system to confirm it
 * before the next, since state changes are asynchronous. A last test calls bringForward() after
 * the window has been destroyed.
 */
#include "single_instance/window_to_front.h"

#include <QGuiApplication>
#include <QTest>

using namespace melodeck;

// A later start brings the main window back in the state the user left it in.
class WindowToFrontTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void bringsTheWindowBackAsItWas_data()
    {
        QTest::addColumn<Qt::WindowState>("shown");
        QTest::addColumn<bool>("minimisedAfter");
        QTest::addColumn<bool>("hiddenAfter");
        // The flags type, because windowStates() is compared whole: a Minimized flag left beside
        // Maximized would fail the row.
        QTest::addColumn<Qt::WindowStates>("expected");
        QTest::newRow("normal") << Qt::WindowNoState << false << false
                                << Qt::WindowStates(Qt::WindowNoState);
        QTest::newRow("maximised")
            << Qt::WindowMaximized << false << false << Qt::WindowStates(Qt::WindowMaximized);
        QTest::newRow("minimised from normal")
            << Qt::WindowNoState << true << false << Qt::WindowStates(Qt::WindowNoState);
        QTest::newRow("minimised from maximised")
            << Qt::WindowMaximized << true << false << Qt::WindowStates(Qt::WindowMaximized);
        QTest::newRow("minimised from full screen")
            << Qt::WindowFullScreen << true << false << Qt::WindowStates(Qt::WindowFullScreen);
        QTest::newRow("hidden") << Qt::WindowNoState << false << true
                                << Qt::WindowStates(Qt::WindowNoState);
    }
    void bringsTheWindowBackAsItWas()
    {
        QFETCH(Qt::WindowState, shown);
        QFETCH(bool, minimisedAfter);
        QFETCH(bool, hiddenAfter);
        QFETCH(Qt::WindowStates, expected);

        QWindow window;
        // Made before the window is shown, so it exists through every state change that follows.
        WindowToFront toFront(window);
        window.resize(400, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.setWindowState(shown);
        // Without this wait the window could be minimised before it had reached the state that is
        // to be restored.
        QTRY_COMPARE(window.windowStates(), Qt::WindowStates(shown));
        if (minimisedAfter) {
            window.showMinimized();
            QTRY_VERIFY(window.windowStates().testFlag(Qt::WindowMinimized));
        }
        if (hiddenAfter)
            window.hide();

        toFront.bringForward();
        QTRY_COMPARE(window.windowStates(), expected);
        QVERIFY(window.isVisible());
        // Focus is granted by the window system later, so it is polled too.
        QTRY_COMPARE(QGuiApplication::focusWindow(), &window);
    }

    void aWindowGoneMeanwhileIsLeftAlone()
    {
        auto window = std::make_unique<QWindow>();
        WindowToFront toFront(*window);
        // Destroys the window while toFront still exists. The test has nothing to compare: it
        // passes if the call below returns without touching the dead window.
        window.reset();
        toFront.bringForward();
    }
};

QTEST_MAIN(WindowToFrontTest)
#include "window_to_front_test.moc"
