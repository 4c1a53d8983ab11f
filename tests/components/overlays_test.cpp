/*
 * Opens dialogs, menus, toasts and the loading overlay on a QML page and checks what their callers
 * get back. Before each test a new registry and view are built. A test then usually invokes a
 * function on the page's root, sends keys, clicks or wheel events to the window, and reads the
 * outcome from root properties such as lastResult, settled and picked. Outcomes arrive through the
 * event loop, so they are awaited with the QTRY macros, while the time limits of toasts and the
 * loading overlay follow the registry's clock, which the tests advance by hand.
 */
#include "components/app_toast_notifier.h"
#include "components/deferred_loading_overlay_runner.h"
#include "idle_frames.h"
#include "localization/translator.h"
#include "qml_warnings.h"
#include "quick_items.h"
#include "screen_test_case.h"
#include "test_host_view.h"
#include "test_registry.h"

#include <QDir>
#include <QPointer>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

} // namespace

// Dialogs, menus, toasts and the loading overlay on a real window, offscreen.
class OverlaysTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setUpScreenTests(); }
    // Runs after the last cleanup(), which still reads the collected warnings.
    void cleanupTestCase() { uninstallQmlWarningCollector(); }

    // QtTest runs this before each test and each data row, so no open overlay or clock time
    // carries over. The warnings are cleared first, so that those given while the page loads count
    // against the test about to run.
    void init()
    {
        qmlWarnings().clear();
        m_registry = std::make_unique<TestRegistry>();
        m_view = showScreen(*m_registry->container,
                            QUrl::fromLocalFile(QStringLiteral(
                                MELODECK_SOURCE_DIR "/tests/components/OverlayPage.qml")));
        QVERIFY(m_view);
    }
    // The view goes before the registry, whose container it was given and may still use while it
    // is torn down. The warnings are compared last, so those raised by the destruction count too,
    // and joining them puts their text into the failure message.
    void cleanup()
    {
        m_view.reset();
        m_registry.reset();
        QCOMPARE(qmlWarnings().join(u'\n'), QString());
    }

    // Return gives the primary answer, true, and the dialog then has to leave the scene as well.
    void confirmationAnswersTrueOnEnter()
    {
        call("openConfirmation");
        QTRY_VERIFY(findVisibleItem(scene(), u"dialogPrimaryButton"_s));
        // Waits out the opening animation, so that the screenshot shows the dialog in its final
        // state.
        QVERIFY(waitUntilSettled(*m_view));
        saveScreenshot(m_view->grabWindow(), u"confirmation_dialog.png"_s);
        QTest::keyClick(m_view.get(), Qt::Key_Return);
        QTRY_COMPARE(root()->property("lastResult"), QVariant(true));
        QTRY_VERIFY(!findVisibleItem(scene(), u"dialogPrimaryButton"_s));
    }

    // Escape is an answer of its own, false, unlike a tap on the barrier, which gives no value.
    void confirmationAnswersFalseOnEscape()
    {
        call("openConfirmation");
        QTRY_VERIFY(findVisibleItem(scene(), u"dialogPrimaryButton"_s));
        QTest::keyClick(m_view.get(), Qt::Key_Escape);
        QTRY_COMPARE(root()->property("lastResult"), QVariant(false));
    }

    // No value reaches the test as an invalid QVariant. The settled counter shows that the caller
    // was answered at all, so it is awaited before lastResult is read.
    void barrierTapGivesNoValue()
    {
        call("openConfirmation");
        QTRY_VERIFY(findVisibleItem(scene(), u"dialogPrimaryButton"_s));
        QVERIFY(waitUntilSettled(*m_view));
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, QPoint(20, 20));
        QTRY_COMPARE(root()->property("settled").toInt(), 1);
        QCOMPARE(root()->property("lastResult"), QVariant());
    }

    // Both rows expect the same of the wheel and the right button; only the left click beside the
    // dialog differs.
    void backgroundScrollDialogLetsTheWheelThrough_data()
    {
        QTest::addColumn<bool>("dismissible");
        QTest::newRow("dismissible") << true;
        QTest::newRow("not dismissible") << false;
    }
    // Works through one open dialog in a fixed order: wheel, right click, left click. The left
    // click has to come last, as it ends the dismissible dialog.
    void backgroundScrollDialogLetsTheWheelThrough()
    {
        QFETCH(bool, dismissible);
        call("openScrollThroughConfirmation", dismissible);
        QTRY_VERIFY(findVisibleItem(scene(), u"dialogPrimaryButton"_s));
        QVERIFY(waitUntilSettled(*m_view));
        QQuickItem *scroller = findVisibleItem(scene(), u"backgroundScroller"_s);
        QVERIFY(scroller);
        const QPoint beside(40, 350);

        // Angle deltas count eighths of a degree, 120 to a usual wheel notch, so -360 is three
        // notches towards the user, which increases contentY.
        QWheelEvent wheel(beside, m_view->mapToGlobal(beside), {}, QPoint(0, -360), Qt::NoButton,
                          {}, Qt::NoScrollPhase, false);
        QGuiApplication::sendEvent(m_view.get(), &wheel);
        QTRY_VERIFY(scroller->property("contentY").toDouble() > 0);

        // A right click beside the dialog reaches nothing and keeps it open.
        QTest::mouseClick(m_view.get(), Qt::RightButton, {}, beside);
        // QTRY passes at the first match, so it cannot show that nothing happens. The event loop
        // is given time first, and only then is the result checked to be still pending.
        proveNothingHappensFor(50);
        QCOMPARE(root()->property("lastResult"), QVariant(u"pending"_s));

        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, beside);
        if (dismissible) {
            QTRY_COMPARE(root()->property("settled").toInt(), 1);
            QCOMPARE(root()->property("lastResult"), QVariant());
        } else {
            // Here the tap has to leave the question open, while Escape still ends it.
            proveNothingHappensFor(200);
            QCOMPARE(root()->property("lastResult"), QVariant(u"pending"_s));
            QTest::keyClick(m_view.get(), Qt::Key_Escape);
            QTRY_COMPARE(root()->property("settled").toInt(), 1);
        }
    }

    // A dialog that asks for its own transition grows from its first scale to full size.
    void dialogRouteRunsTheTransitionAskedFor()
    {
        // Nothing is awaited between this call and the first scale checks: the transition lasts
        // 240 ms, and the scale has to be read while it is still below 1.
        call("openGrowingConfirmation");
        auto *route = root()->property("lastRoute").value<QObject *>();
        QVERIFY(route);
        QCOMPARE(route->property("enterDuration").toInt(), 240);
        QCOMPARE(route->property("exitDuration").toInt(), 240);
        QVERIFY(route->property("easedTransition").toBool());
        auto *slot = route->property("slot").value<QQuickItem *>();
        QVERIFY(slot);
        QVERIFY(slot->scale() < 1.0);
        QVERIFY(slot->scale() >= 0.985);
        QTRY_COMPARE(slot->scale(), 1.0);
        QTest::keyClick(m_view.get(), Qt::Key_Escape);
        QTRY_VERIFY(!findVisibleItem(scene(), u"dialogPrimaryButton"_s));
    }

    // A second window of the program (the presentation's output) in front and active: a
    // question of the first window brings that window to the front and takes the keys there.
    void aDialogBringsItsWindowForward()
    {
        QWindow other;
        other.setGeometry(m_view->geometry());
        other.show();
        other.requestActivate();
        // Activation is asynchronous. Without this wait, the later check that the first window is
        // active could pass because it had never lost the activation.
        QTRY_VERIFY(other.isActive());
        QVERIFY(!m_view->isActive());
        call("openConfirmation");
        QTRY_VERIFY(findVisibleItem(scene(), u"dialogPrimaryButton"_s));
        // The dialog can be visible before its window is active, so both are awaited before the
        // key is sent.
        QTRY_VERIFY(m_view->isActive());
        QTest::keyClick(m_view.get(), Qt::Key_Return);
        QTRY_COMPARE(root()->property("lastResult"), QVariant(true));
    }

    // A dialog opened by file keeps working after the screen that opened it went, as the
    // song overlay does when the window switches to the phone layout.
    void dialogByFileOutlivesItsOpener()
    {
        call("openFromOpener", true);
        QTRY_VERIFY(findVisibleItem(scene(), u"dialogPrimaryButton"_s));
        call("dropOpener");
        m_view->resize(600, 700);
        // Looked up without a retry: the dialog has to be there still after the loss of its
        // opener, not come back later.
        auto *button = findVisibleItem(scene(), u"dialogPrimaryButton"_s);
        QVERIFY(button);
        // The button's right edge, in window coordinates, has to come within the new width of 600,
        // which shows that the dialog follows the resize.
        QTRY_VERIFY(button->mapToScene(QPointF(button->width(), 0)).x() <= 600);
        QTest::keyClick(m_view.get(), Qt::Key_Return);
        QTRY_COMPARE(root()->property("lastResult"), QVariant(true));
        QTRY_VERIFY(!findVisibleItem(scene(), u"dialogPrimaryButton"_s));
    }

    // Counterpart of backgroundScrollDialogLetsTheWheelThrough(): the same wheel event at the same
    // point, but an ordinary confirmation holds it back.
    void modalDialogKeepsTheWheel()
    {
        call("openConfirmation");
        QTRY_VERIFY(findVisibleItem(scene(), u"dialogPrimaryButton"_s));
        QVERIFY(waitUntilSettled(*m_view));
        const QPoint beside(40, 350);
        QWheelEvent wheel(beside, m_view->mapToGlobal(beside), {}, QPoint(0, -360), Qt::NoButton,
                          {}, Qt::NoScrollPhase, false);
        QGuiApplication::sendEvent(m_view.get(), &wheel);
        // Scrolling may take some frames to begin, so a position of 0 read at once would prove
        // nothing.
        proveNothingHappensFor(100);
        QCOMPARE(findItem(scene(), u"backgroundScroller"_s)->property("contentY").toDouble(), 0.0);
    }

    // A dialog's body taller than the window scrolls under the wheel, as by dragging.
    void dialogBodyScrollsUnderTheWheel()
    {
        call("openTallDialog");
        QTRY_VERIFY(root()->property("tallDialog").value<QQuickItem *>());
        // Settling comes before the geometry is read: during the opening transition the body could
        // still move, and the wheel event could miss it.
        QVERIFY(waitUntilSettled(*m_view));
        auto *dialog = root()->property("tallDialog").value<QQuickItem *>();
        auto *body = dialog->property("flickable").value<QQuickItem *>();
        QVERIFY(body);
        const QPoint over =
            body->mapToScene(QPointF(body->width() / 2, body->height() / 2)).toPoint();
        QWheelEvent wheel(over, m_view->mapToGlobal(over), {}, QPoint(0, -360), Qt::NoButton, {},
                          Qt::NoScrollPhase, false);
        QGuiApplication::sendEvent(m_view.get(), &wheel);
        QTRY_VERIFY(body->property("contentY").toDouble() > 0);
        QCOMPARE(findItem(scene(), u"backgroundScroller"_s)->property("contentY").toDouble(), 0.0);
    }

    // The operation fails with an error whose code is 7. Finding that field directly in lastError
    // shows that the overlay passes the error through without wrapping it.
    void loadingOverlayHandsTheOperationsErrorOnUnchanged()
    {
        call("startFailingOperation");
        // 10 ms is far short of the second after which the loading dialog appears, so this failure
        // comes before it would be shown.
        m_registry->clock.advance(std::chrono::milliseconds(10));
        QTRY_COMPARE(root()->property("settled").toInt(), 1);
        const QVariantMap error = root()->property("lastError").toMap();
        QCOMPARE(error.value(u"code"_s).toInt(), 7);
    }

    // QTest::qWait and nested loops sweep deferred deletions after each pass: the job must
    // report its end even when such a sweep comes before the rest of the queue.
    void loadingJobReportsItsEndBeforeItGoes()
    {
        DeferredLoadingOverlayRunner runner;
        // The job goes away after its end, so it is held by a QPointer, which turns null at that
        // moment. The spy has to be attached before fail() is called.
        QPointer<DeferredLoadingJob> job = runner.start(nullptr, {});
        QSignalSpy finished(job.data(), &DeferredLoadingJob::finished);
        job->fail(u"refused"_s);
        // processEvents() leaves deferred deletions alone, so they are flushed by hand after it.
        // The loop stops once the job is gone, and ten passes bound it if the job stays.
        for (int pass = 0; pass < 10 && job; ++pass) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QVERIFY(job.isNull());
        // The spy keeps its count after the sender is destroyed; exactly one means that the end
        // was reported before the deletion, and not twice.
        QCOMPARE(finished.count(), 1);
    }

    // Ticks the option first and confirms second, as the answer given on confirming has to include
    // the tick.
    void deleteOptionsReportsTheTick()
    {
        call("openDeleteOptions");
        QTRY_VERIFY(findVisibleItem(scene(), u"deleteOption"_s));
        QVERIFY(waitUntilSettled(*m_view));
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {},
                          centreOf(findVisibleItem(scene(), u"deleteOption"_s)));
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {},
                          centreOf(findVisibleItem(scene(), u"dialogPrimaryButton"_s)));
        QTRY_COMPARE(root()->property("settled").toInt(), 1);
        const QVariantMap result = root()->property("lastResult").toMap();
        QCOMPARE(result.value(u"confirmed"_s), QVariant(true));
        QCOMPARE(result.value(u"ticked"_s), QVariant(true));
    }

    // Shows an error toast padded with spaces, then a success toast with an action, and lets time
    // alone clear the screen.
    void toastShowsTrimmedTextAndLeavesByItself()
    {
        auto &toasts = m_registry->container->notifier(appToastProvider);
        toasts.showErrorToast(u"  Could not save the song  "_s);
        QTRY_VERIFY(findVisibleItem(scene(), u"toastMessage"_s));
        QCOMPARE(findVisibleItem(scene(), u"toastMessage"_s)->property("text").toString(),
                 u"Could not save the song"_s);
        QVERIFY(waitUntilSettled(*m_view));
        saveScreenshot(m_view->grabWindow(), u"toast_error.png"_s);
        // The callback is empty because the action is not pressed here; its label makes
        // toastAction appear, which tells this toast from the one before.
        toasts.showSuccessToast(u"Song copied"_s, u"Open"_s, [] {});
        QTRY_VERIFY(findVisibleItem(scene(), u"toastAction"_s));
        QVERIFY(waitUntilSettled(*m_view));
        saveScreenshot(m_view->grabWindow(), u"toast_success.png"_s);
        // Once 4 s and another 180 ms have passed, no toastMessage may be visible, so neither of
        // the two toasts may be left.
        m_registry->clock.advance(4s);
        m_registry->clock.advance(180ms);
        QTRY_VERIFY(!findVisibleItem(scene(), u"toastMessage"_s));
    }

    // A toast still drawn as its window closes goes with the window: Qt deletes a repeater's
    // delegate only later, and one whose animation ticked after its engine wrote into freed
    // memory.
    void toastOnScreenGoesWithItsWindow()
    {
        m_registry->container->notifier(appToastProvider).showErrorToast(u"Could not save"_s);
        QTRY_VERIFY(findVisibleItem(scene(), u"toastCard"_s));
        // Watches the card's parent item through a QPointer, which shows its destruction without
        // touching freed memory.
        const QPointer<QQuickItem> toast = findVisibleItem(scene(), u"toastCard"_s)->parentItem();
        QVERIFY(toast);
        // No event loop runs between this and the check, so a deletion merely scheduled for later
        // would fail. The reset in cleanup() then finds a null pointer and does nothing.
        m_view.reset();
        QVERIFY(!toast);
    }

    // The click has to land where the toast really covers the page's button, so the test works out
    // the area they share and clicks its centre.
    void errorToastLetsClicksThrough()
    {
        auto &toasts = m_registry->container->notifier(appToastProvider);
        toasts.showErrorToast(
            u"A message long enough to cover the page's button on the left side"_s);
        QTRY_VERIFY(findVisibleItem(scene(), u"toastCard"_s));
        QQuickItem *card = findVisibleItem(scene(), u"toastCard"_s);
        QQuickItem *button = findVisibleItem(scene(), u"pageButton"_s);
        const QRectF overlap = card->mapRectToScene(QRectF(0, 0, card->width(), card->height()))
                                   .intersected(button->mapRectToScene(
                                       QRectF(0, 0, button->width(), button->height())));
        // Guards the premise: without an overlap the click would say nothing about the toast.
        QVERIFY(!overlap.isEmpty());
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, overlap.center().toPoint());
        QTRY_COMPARE(root()->property("lastResult").toString(), u"page tapped"_s);
    }

    // Opens the menu by its anchor button and leaves it with Escape: the caller is answered once,
    // with no value, and the anchor stops being active.
    void actionMenuCompletesWithTheChosenValue()
    {
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {},
                          centreOf(findVisibleItem(scene(), u"moreButton"_s)));
        QTRY_VERIFY(findVisibleItem(scene(), u"menuOutsideTapLayer"_s));
        QVERIFY(waitUntilSettled(*m_view));
        saveScreenshot(m_view->grabWindow(), u"action_menu.png"_s);
        QQuickItem *more = findVisibleItem(scene(), u"moreButton"_s);
        // The anchor shows itself active while its menu is open.
        QCOMPARE(more->childItems().last()->property("active"), QVariant(true));
        QTest::keyClick(m_view.get(), Qt::Key_Escape);
        QTRY_COMPARE(root()->property("settled").toInt(), 1);
        QCOMPARE(root()->property("lastResult"), QVariant());
        QTRY_COMPARE(more->childItems().last()->property("active"), QVariant(false));
    }

    // A menu keeps its 244 px for short labels and widens for a language's longer one
    // rather than cutting it.
    void actionMenuWidensForALongLabel_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("wider");
        QTest::newRow("short labels") << u"openActionMenu"_s << u"Share"_s << false;
        QTest::newRow("a long label")
            << u"openLongActionMenu"_s << u"Adicionar a um próximo alinhamento"_s << true;
    }
    // Finds the label by its text, then climbs to the menu's box to measure it. A box of 244 px
    // counts as not wider; the long label needs one above 244.5 px, and 340 px is the limit for
    // both rows.
    void actionMenuWidensForALongLabel()
    {
        QFETCH(QString, function);
        QFETCH(QString, label);
        QFETCH(bool, wider);
        if (function == u"openActionMenu"_s)
            call("openActionMenu", u"below"_s);
        else
            call("openLongActionMenu");
        QTRY_VERIFY(findVisibleItem(scene(), u"menuOutsideTapLayer"_s));
        QVERIFY(waitUntilSettled(*m_view));
        QQuickItem *text = nullptr;
        // Walks the whole scene; if several visible items carry the text, the last one visited is
        // used.
        visitItems(scene(), [&](QQuickItem *item) {
            if (item->isVisible() && item->property("text").toString() == label)
                text = item;
        });
        QVERIFY(text);
        QVERIFY2(!text->property("truncated").toBool(), qPrintable(label));
        QQuickItem *box = text->parentItem();
        // Stops at the first ancestor at least 243.5 px wide, the half pixel allowing for
        // rounding. A null box afterwards means that no ancestor was wide enough.
        while (box && box->width() < 244 - 0.5)
            box = box->parentItem();
        QVERIFY(box);
        QCOMPARE(box->width() > 244.5, wider);
        QVERIFY(box->width() <= 340);
        QTest::keyClick(m_view.get(), Qt::Key_Escape);
        QTRY_COMPARE(root()->property("settled").toInt(), 1);
    }

    // The tap lands 5 px left of the sort button, outside it but near enough to count, so a single
    // tap closes the open menu and opens the button's own.
    void tapNearASwitchTargetOpensItsMenu()
    {
        QVERIFY(QMetaObject::invokeMethod(root(), "openActionMenu", Q_ARG(QVariant, u"above"_s)));
        QTRY_VERIFY(findVisibleItem(scene(), u"menuOutsideTapLayer"_s));
        QVERIFY(waitUntilSettled(*m_view));
        QQuickItem *sort = findVisibleItem(scene(), u"sortButton"_s);
        const QPointF left = sort->mapToScene(QPointF(-5, sort->height() / 2));
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, left.toPoint());
        QTRY_COMPARE(root()->property("settled").toInt(), 1);       // the first menu gave nothing
        QTRY_VERIFY(findVisibleItem(scene(), u"selectionApply"_s)); // and the target's menu opened
        QCOMPARE(root()->property("lastResult").toString(), u"pending"_s);
    }

    // 8 px below the button is already out of reach: the tap closes the menu and nothing opens in
    // its place.
    void tapAwayFromSwitchTargetsOnlyCloses()
    {
        QVERIFY(QMetaObject::invokeMethod(root(), "openActionMenu", Q_ARG(QVariant, u"above"_s)));
        QTRY_VERIFY(findVisibleItem(scene(), u"menuOutsideTapLayer"_s));
        QVERIFY(waitUntilSettled(*m_view));
        QQuickItem *sort = findVisibleItem(scene(), u"sortButton"_s);
        const QPointF below = sort->mapToScene(QPointF(sort->width() / 2, sort->height() + 8));
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, below.toPoint());
        QTRY_COMPARE(root()->property("settled").toInt(), 1);
        // A second menu might appear only after the first has answered, so time is given before
        // its absence is checked.
        proveNothingHappensFor(100);
        QVERIFY(!findVisibleItem(scene(), u"selectionApply"_s));
        QVERIFY(!findVisibleItem(scene(), u"menuOutsideTapLayer"_s));
    }

    // A click on an option only marks it; the choice reaches the caller when Apply is clicked.
    void selectionMenuAppliesThePendingChoice()
    {
        call("openSelectionMenu");
        QTRY_VERIFY(findVisibleItem(scene(), u"selectionApply"_s));
        QVERIFY(waitUntilSettled(*m_view));
        saveScreenshot(m_view->grabWindow(), u"selection_menu.png"_s);
        // Options are 40 px high, 8 px apart, under the 28 px title.
        QQuickItem *apply = findVisibleItem(scene(), u"selectionApply"_s);
        const QPointF applyCentre =
            apply->mapToScene(QPointF(apply->width() / 2, apply->height() / 2));
        QQuickItem *entry = apply->parentItem()->parentItem()->parentItem();
        const QPointF entryTop = entry->mapToScene(QPointF(entry->width() / 2, 0));
        // Aims at the second option's centre, 110 px below the entry's top: 14 px at the top, 28
        // for the title, 48 for the first option and its gap, and 20 for half of the second
        // option.
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {},
                          QPoint(int(entryTop.x()), int(entryTop.y() + 14 + 28 + 48 + 20)));
        QCOMPARE(root()->property("lastResult").toString(), u"pending"_s);
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, applyCentre.toPoint());
        QTRY_COMPARE(root()->property("lastResult").toString(), u"recent"_s);
    }

    // Checks both time limits of the overlay: hidden at 999 ms and shown at 1000 ms, then kept for
    // a further second even when the work ends sooner.
    void loadingDialogShowsAfterOneSecondAndClosesWithTheOperation()
    {
        call("startOperation");
        m_registry->clock.advance(999ms);
        proveNothingHappensFor(50);
        QVERIFY(!findVisibleItem(scene(), u"loadingLabel"_s));
        m_registry->clock.advance(1ms);
        QTRY_VERIFY(findVisibleItem(scene(), u"loadingLabel"_s));
        QCOMPARE(findVisibleItem(scene(), u"loadingLabel"_s)->property("text").toString(),
                 u"Copying songs"_s);
        QVERIFY(waitUntilSettled(*m_view));
        saveScreenshot(m_view->grabWindow(), u"loading_dialog.png"_s);
        // Escape does not close it, and the caller going away does not keep it.
        QTest::keyClick(m_view.get(), Qt::Key_Escape);
        call("dropCaller");
        // The page hands out its operation's completion as a JavaScript function; calling it with
        // 7 ends the operation at a moment the test chooses.
        QJSValue finish = root()->property("finishOperation").value<QJSValue>();
        QVERIFY(finish.isCallable());
        finish.call({QJSValue(7)});
        proveNothingHappensFor(50);
        QVERIFY(findVisibleItem(scene(), u"loadingLabel"_s)); // kept for its minimum second
        // The clock has not been advanced since the dialog appeared, so its minimum time has yet
        // to run, and the 7 is held back until the dialog may close.
        QCOMPARE(root()->property("lastResult").toString(), u"pending"_s);
        m_registry->clock.advance(1s);
        QTRY_VERIFY(!findVisibleItem(scene(), u"loadingLabel"_s));
        QTRY_COMPARE(root()->property("lastResult"), QVariant(7));
    }

    // Takes an 800 by 600 picture through the crop dialog and expects two parts back, separated by
    // a space: a file name and a number above 1000.
    void pickedImageIsCroppedInTheDialog()
    {
        // Removes itself and its contents at the end of the scope, so the picture stays available
        // while the dialog is open.
        QTemporaryDir dir;
        const QString path = dir.filePath(u"photo.png"_s);
        QImage image(800, 600, QImage::Format_RGB32);
        image.fill(QColor(0x30, 0x3C, 0xFB));
        QVERIFY(image.save(path));
        // The file to be treated as chosen has to be set before pickImage runs.
        root()->setProperty("pickedFile", QUrl::fromLocalFile(path).toString());
        QVERIFY(QMetaObject::invokeMethod(root(), "pickImage", Q_ARG(QVariant, 0)));
        QTRY_VERIFY(findVisibleItem(scene(), u"cropView"_s));
        QVERIFY(waitUntilSettled(*m_view));
        saveScreenshot(m_view->grabWindow(), u"crop_dialog.png"_s);
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {},
                          centreOf(findVisibleItem(scene(), u"dialogPrimaryButton"_s)));
        QTRY_VERIFY(root()->property("picked").toString() != u"pending"_s);
        const QStringList picked = root()->property("picked").toString().split(u' ');
        QCOMPARE(picked.size(), 2);
        QVERIFY(picked[0].startsWith(u"avatar_"_s) && picked[0].endsWith(u".jpg"_s));
        QVERIFY(picked[1].toInt() > 1000);
        QTRY_VERIFY(!findVisibleItem(scene(), u"cropView"_s));
    }

    // Source 1 ends with a null result and a toast. The expected text comes from the translator,
    // so the check does not depend on the language in use.
    void cameraShowsTheUnsupportedToast()
    {
        QVERIFY(QMetaObject::invokeMethod(root(), "pickImage", Q_ARG(QVariant, 1)));
        QTRY_VERIFY(root()->property("picked").isNull());
        QTRY_VERIFY(findVisibleItem(scene(), u"toastMessage"_s));
        QCOMPARE(findVisibleItem(scene(), u"toastMessage"_s)->property("text").toString(),
                 Translator::instance().text(u"settings.camera_unsupported"_s));
    }

    // Giving up the choice also ends in a null result, but unlike the camera it may not raise a
    // toast.
    void cancelledFileDialogGivesNothingAndNoToast()
    {
        root()->setProperty("pickedFile", QString());
        QVERIFY(QMetaObject::invokeMethod(root(), "pickImage", Q_ARG(QVariant, 0)));
        QTRY_VERIFY(root()->property("picked").isNull());
        proveNothingHappensFor(50);
        QVERIFY(!findVisibleItem(scene(), u"toastMessage"_s));
    }

private:
    QQuickItem *root() const { return m_view->rootObject(); }
    // Searches start at the window's content item, the parent of the page's root, so overlays
    // placed beside the page are found too.
    QQuickItem *scene() const { return m_view->contentItem(); }
    // QVERIFY returns from this helper only: a failed invocation is recorded as a failure, and the
    // calling test goes on to its next step.
    void call(const char *function) { QVERIFY(QMetaObject::invokeMethod(root(), function)); }
    void call(const char *function, const QVariant &argument)
    {
        QVERIFY(QMetaObject::invokeMethod(root(), function, Q_ARG(QVariant, argument)));
    }

    // Declared ahead of the view, so that by default too the view is destroyed first.
    std::unique_ptr<TestRegistry> m_registry;
    std::unique_ptr<QQuickView> m_view;
};

// Sets up a GUI application, which the windows and input events need. The .moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(OverlaysTest)
#include "overlays_test.moc"
