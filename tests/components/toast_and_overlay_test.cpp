/*
 * Runs the toast notifier, the popup menu anchor and the deferred loading overlay on a fake clock,
 * so delays are checked to the millisecond without waiting. The overlay tests start an operation
 * with startOperation, move the clock with advanceInSteps, and then compare what
 * RecordingPresenter saw of the dialog with what OverlayOutcome got back from the call. Times in
 * both are counted from the presenter's construction, so the clock must not move between that and
 * the start. A toast test has to call attachHost before it can show anything.
 */
#include "components/app_toast_notifier.h"
#include "components/deferred_loading_run.h"
#include "components/open_action_popup_menu_anchor_notifier.h"
#include "test_registry.h"

#include <QTest>

// Lets the openedAt column of deferredOverlayTiming_data hold an optional, since test data is
// stored by meta type.
Q_DECLARE_METATYPE(std::optional<qint64>)

using namespace melodeck;
using namespace melodeck::test;
using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

// Records when the loading dialog opened and closed, on the fake clock.
class RecordingPresenter : public LoadingDialogPresenter
{
public:
    struct Record
    {
        // Stays empty if no dialog opens, which differs from one opened at 0 ms.
        std::optional<qint64> openedAt;
        std::optional<qint64> closedAt;
        QStringList labels;
    };

    explicit RecordingPresenter(FakeClock &clock) : m_clock(clock), m_start(clock.now()) {}

    bool callerShown() const override { return shown; }
    // The controller is also the connection's context object, so the connection ends with it and
    // the captured reference cannot outlive it. The presenter must outlive both, as the lambda and
    // the dialog write into its record.
    std::unique_ptr<Dialog> open(DeferredLoadingOverlayController &controller) override
    {
        record.openedAt = elapsed();
        record.labels.append(controller.label());
        QObject::connect(&controller, &DeferredLoadingOverlayController::labelChanged, &controller,
                         [this, &controller] { record.labels.append(controller.label()); });
        return std::make_unique<RecordedDialog>(*this);
    }

    qint64 elapsed() const { return m_start.msecsTo(m_clock.now()); }

    bool shown = true;
    Record record;

private:
    class RecordedDialog : public Dialog
    {
    public:
        explicit RecordedDialog(RecordingPresenter &presenter) : m_presenter(presenter) {}
        // Ends without suspending, so closing takes no fake time and closedAt can equal
        // returnedAt.
        QCoro::Task<> close() override
        {
            m_presenter.record.closedAt = m_presenter.elapsed();
            co_return;
        }

    private:
        RecordingPresenter &m_presenter;
    };

    FakeClock &m_clock;
    QDateTime m_start;
};

// result or error is filled in first and returnedAt last, so a set returnedAt means the call is
// over.
struct OverlayOutcome
{
    std::optional<qint64> returnedAt;
    std::optional<int> result;
    QString error;
};

// Starts an operation of `duration` under the overlay; the outcome fills in as the clock moves.
void startOperation(FakeClock &clock, RecordingPresenter &presenter, Milliseconds duration,
                    bool fails, OverlayOutcome &outcome, QList<DeferredLoadingMessage> messages)
{
    // The lambda captures nothing: parameters live in the coroutine's frame, while captures would
    // go with the lambda object at the end of this statement. Clock, presenter and outcome are
    // references and must outlive the operation. The task is dropped, as a QCoro coroutine starts
    // at once and runs on without it.
    [](FakeClock &clock, RecordingPresenter &presenter, Milliseconds duration, bool fails,
       OverlayOutcome &outcome, QList<DeferredLoadingMessage> messages) -> QCoro::Task<> {
        try {
            outcome.result = co_await runWithDeferredLoadingOverlay<int>(
                clock, presenter,
                [&clock, duration, fails]() -> QCoro::Task<int> {
                    co_await clock.sleep(duration);
                    if (fails)
                        throw std::runtime_error("copy failed");
                    co_return 42;
                },
                std::move(messages));
        } catch (const std::runtime_error &error) {
            outcome.error = QString::fromUtf8(error.what());
        }
        outcome.returnedAt = presenter.elapsed();
    }(clock, presenter, duration, fails, outcome, std::move(messages));
}

// Small steps let a coroutine resumed in one step start its next timer before the clock moves on.
// The total is rounded up to whole steps: 1100 ms makes 11, while 250 ms would make 3.
void advanceInSteps(FakeClock &clock, Milliseconds total)
{
    for (Milliseconds step = 0ms; step < total; step += 100ms)
        clock.advance(100ms);
}

QList<DeferredLoadingMessage> standardMessages()
{
    return standardDeferredLoadingMessages(u"Copying"_s, u"Still working"_s, u"Almost there"_s,
                                           u"Finishing"_s, u"Taking longer"_s);
}

} // namespace

class ToastAndOverlayTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Texts are trimmed, and three blanks trim to nothing. Such a call must neither clear the
    // shown toast nor turn its kind from error to success.
    void blankToastShowsNothingAndKeepsTheShownOne()
    {
        TestRegistry registry;
        auto &toasts = registry.container->notifier(appToastProvider);
        toasts.attachHost();
        toasts.showErrorToast(u"  Could not save  "_s);
        QCOMPARE(toasts.message(), u"Could not save"_s);
        toasts.showSuccessToast(u"   "_s);
        QCOMPARE(toasts.message(), u"Could not save"_s);
        QCOMPARE(toasts.kind(), int(AppToast::Error));
    }

    // The second toast appears at 1 s, so its exit begins at 1 + 6 = 7 s and it is gone at 7.18 s.
    // A timer left from the first toast would fire at 4 s and fail the check made at 6.999 s.
    void secondToastReplacesTheFirstAtOnce()
    {
        TestRegistry registry;
        auto &toasts = registry.container->notifier(appToastProvider);
        toasts.attachHost();
        toasts.showErrorToast(u"First"_s);
        const int first = toasts.toastId();
        registry.clock.advance(1s);
        toasts.showNotificationToast(u"Second"_s);
        QCOMPARE(toasts.message(), u"Second"_s);
        QVERIFY(toasts.toastId() != first);
        QCOMPARE(toasts.dismissing(), false);
        // The second one's own 6 s count, not what was left of the first one's 4 s.
        registry.clock.advance(5999ms);
        QCOMPARE(toasts.dismissing(), false);
        registry.clock.advance(1ms);
        QCOMPARE(toasts.dismissing(), true);
        registry.clock.advance(180ms);
        QCOMPARE(toasts.visible(), false);
    }

    void nothingIsShownWithoutTheRootNavigator()
    {
        TestRegistry registry;
        auto &toasts = registry.container->notifier(appToastProvider);
        // attachHost was not called, so the toast is dropped.
        toasts.showErrorToast(u"Lost"_s);
        QCOMPARE(toasts.visible(), false);
    }

    // The handler waits for the 180 ms exit that the first trigger starts. The second trigger
    // falls into that exit and must not queue another run; the last 10 s would reveal a late one.
    void actionRunsOnceAfterTheExit()
    {
        TestRegistry registry;
        auto &toasts = registry.container->notifier(appToastProvider);
        toasts.attachHost();
        int runs = 0;
        toasts.showSuccessToast(u"Song copied"_s, u"Open"_s, [&runs] { ++runs; });
        QCOMPARE(toasts.hasAction(), true);
        toasts.triggerAction();
        toasts.triggerAction();
        QCOMPARE(toasts.dismissing(), true);
        registry.clock.advance(179ms);
        QCOMPARE(runs, 0);
        registry.clock.advance(1ms);
        QCOMPARE(runs, 1);
        QCOMPARE(toasts.visible(), false);
        registry.clock.advance(10s);
        QCOMPARE(runs, 1);
    }

    void actionNeedsLabelAndHandler()
    {
        TestRegistry registry;
        auto &toasts = registry.container->notifier(appToastProvider);
        toasts.attachHost();
        toasts.showSuccessToast(u"Saved"_s, u"Open"_s);
        QCOMPARE(toasts.hasAction(), false);
        toasts.showSuccessToast(u"Saved"_s, QString(), [] {});
        QCOMPARE(toasts.hasAction(), false);
        QCOMPARE(toasts.tappable(), false);
    }

    // A tap handler runs at once, while the exit has only begun; an action's handler waits for the
    // exit to end.
    void tapRunsTheHandlerAndLeaves()
    {
        TestRegistry registry;
        auto &toasts = registry.container->notifier(appToastProvider);
        toasts.attachHost();
        int taps = 0;
        toasts.showNotificationToast(u"New message"_s, [&taps] { ++taps; });
        QCOMPARE(toasts.tappable(), true);
        toasts.tap();
        QCOMPARE(taps, 1);
        QCOMPARE(toasts.dismissing(), true);
    }

    // A closing menu names the anchor it was opened for, and only a match clears. An unconditional
    // clear would let A's late completion drop the anchor of B.
    void openAnchorSurvivesASwitch()
    {
        TestRegistry registry;
        auto &anchors = registry.container->notifier(openActionPopupMenuAnchorProvider);
        QObject a;
        QObject b;
        anchors.open(&a);
        anchors.open(&b); // the switched-to menu opens before A's completion runs
        anchors.clearIfOpen(&a);
        QCOMPARE(anchors.anchor(), &b);
        anchors.clearIfOpen(&b);
        QCOMPARE(anchors.anchor(), nullptr);
    }

    // The dialog opens at 1000 ms and then stays for at least 1000 ms. An operation of 900 ms ends
    // before the opening, one of 1200 ms is held back by 800 ms to 2000 ms, and one of 3000 ms is
    // past the minimum and gets no extra delay. A failure is held back like a result.
    void deferredOverlayTiming_data()
    {
        QTest::addColumn<int>("operationMs");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<std::optional<qint64>>("openedAt");
        QTest::addColumn<qint64>("returnedAt");
        QTest::newRow("0.9 s: no dialog") << 900 << false << std::optional<qint64>() << qint64(900);
        QTest::newRow("1.2 s: shown at 1.0 s, back at 2.0 s")
            << 1200 << false << std::optional<qint64>(1000) << qint64(2000);
        QTest::newRow("1.2 s and fails: the error after 2.0 s")
            << 1200 << true << std::optional<qint64>(1000) << qint64(2000);
        QTest::newRow("3 s: the dialog goes with the operation")
            << 3000 << false << std::optional<qint64>(1000) << qint64(3000);
    }
    void deferredOverlayTiming()
    {
        QFETCH(int, operationMs);
        QFETCH(bool, fails);
        QFETCH(std::optional<qint64>, openedAt);
        QFETCH(qint64, returnedAt);
        FakeClock clock;
        RecordingPresenter presenter(clock);
        OverlayOutcome outcome;
        startOperation(clock, presenter, Milliseconds(operationMs), fails, outcome,
                       {{0ms, u"Copying"_s}});
        advanceInSteps(clock, 4s);
        QCOMPARE(presenter.record.openedAt, openedAt);
        QCOMPARE(outcome.returnedAt, std::optional(returnedAt));
        if (openedAt)
            QCOMPARE(presenter.record.closedAt, std::optional(returnedAt));
        QCOMPARE(outcome.error, fails ? u"copy failed"_s : QString());
        QCOMPARE(outcome.result, fails ? std::optional<int>() : std::optional(42));
        // The opening delay, the minimum showing time and the label schedule must leave no timer
        // behind, whether the operation succeeded or failed.
        QCOMPARE(clock.pendingTimers(), 0);
    }

    void dialogClosesEvenWhenTheCallerHasGone()
    {
        FakeClock clock;
        RecordingPresenter presenter(clock);
        OverlayOutcome outcome;
        startOperation(clock, presenter, 5s, false, outcome, {{0ms, u"Deleting"_s}});
        advanceInSteps(clock, 1100ms);
        QCOMPARE(presenter.record.openedAt, std::optional<qint64>(1000));
        // The caller goes at 1.1 s, after the opening at 1.0 s. From here on its absence must not
        // keep the dialog from closing when the operation ends.
        presenter.shown = false;
        advanceInSteps(clock, 5s);
        QCOMPARE(presenter.record.closedAt, std::optional<qint64>(5000));
        QCOMPARE(outcome.result, std::optional(42));
    }

    void noDialogForACallerThatIsGone()
    {
        FakeClock clock;
        RecordingPresenter presenter(clock);
        presenter.shown = false;
        OverlayOutcome outcome;
        startOperation(clock, presenter, 2s, false, outcome, {{0ms, u"Deleting"_s}});
        advanceInSteps(clock, 3s);
        QCOMPARE(presenter.record.openedAt, std::optional<qint64>());
        // With no dialog there is no minimum showing time, so the call returns as soon as the
        // operation ends.
        QCOMPARE(outcome.returnedAt, std::optional<qint64>(2000));
    }

    void standardScheduleDuringTenSeconds()
    {
        FakeClock clock;
        RecordingPresenter presenter(clock);
        OverlayOutcome outcome;
        QList<DeferredLoadingMessage> messages = standardMessages();
        std::reverse(messages.begin(), messages.end()); // order of delay, not of the list
        startOperation(clock, presenter, 10s, false, outcome, messages);
        // The extra second after the operation shows that its end stops the remaining three
        // labels.
        advanceInSteps(clock, 11s);
        QCOMPARE(presenter.record.labels, (QStringList{u"Copying"_s, u"Still working"_s}));
    }

    void setLabelStopsTheSchedule()
    {
        FakeClock clock;
        DeferredLoadingOverlayController controller(clock);
        controller.showMessages(standardMessages());
        // A label set by hand cancels the schedule, so none of the standard labels replaces it in
        // the next 40 s.
        controller.setLabel(u"Moving songs"_s);
        clock.advance(40s);
        QCOMPARE(controller.label(), u"Moving songs"_s);
        // Starts a new schedule. Messages due at 0 ms apply without the clock moving, and of two
        // with the same delay the later in the list wins. complete() then keeps "Three", due at 5
        // s, from appearing.
        controller.showMessages({{0ms, u"One"_s}, {0ms, u"Two"_s}, {5s, u"Three"_s}});
        QCOMPARE(controller.label(), u"Two"_s);
        controller.complete();
        clock.advance(10s);
        QCOMPARE(controller.label(), u"Two"_s);
    }
};

QTEST_GUILESS_MAIN(ToastAndOverlayTest)
#include "toast_and_overlay_test.moc"
