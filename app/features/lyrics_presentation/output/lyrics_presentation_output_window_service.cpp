/*
 * Opens, feeds and closes the presentation's output window from the control side, holding at most
 * one current window. open() creates the window, waits for its ready notice, places it and sends
 * the snapshot; update() sends later ones, and handleCall() takes the notices coming back.
 * m_currentWindowId decides whose notices count, m_sendGeneration lets a newer snapshot overtake
 * an older one, and m_discarding marks a window that failed and still has to be closed. Since the
 * service can be destroyed during a wait, the coroutines that touch its members afterwards hold a
 * copy of m_alive and check it first.
 */
#include "features/lyrics_presentation/output/lyrics_presentation_output_window_service.h"

#include "async/background_work.h"
#include "core/with_timeout.h"
#include "features/lyrics_presentation/output/lyrics_presentation_output_payload.h"
#include "features/lyrics_presentation/presentation_enumerations.h"
#include "features/lyrics_presentation/presentation_preference_keys.h"
#include "models/api/record_format_error.h"
#include "multi_window/process_multi_window.h"
#include "platform_providers.h"

#include <QJsonDocument>
#include <QVariantMap>
#include <QWindow>

#include <coroutine>
#include <exception>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace melodeck {

// Completed by the ready notice of the window being started; a cleared waiter ends its wait as
// cancelled, so no frame is left suspended.
struct LyricsPresentationOutputWindowService::ReadyWaiter
{
    // Has a meaning only once settled is true: true for a ready window, false for a wait that was
    // cancelled.
    bool ready = false;
    bool settled = false;
    std::coroutine_handle<> handle;

    void settle(bool isReady)
    {
        // The first outcome stands: after settle(true), the settle(false) from a later
        // clearState() changes nothing.
        if (settled)
            return;
        settled = true;
        ready = isReady;
        // The handle is taken out before resuming, because the resumed coroutine can run on and
        // let go of this waiter.
        if (auto waiting = std::exchange(handle, {}))
            waiting.resume();
    }
};

namespace {

// The coroutine's own shared_ptr keeps the waiter alive behind the raw pointer in Awaiter, even
// after open() has given up on it. There is room for one handle, so a waiter serves a single wait.
template <typename W> QCoro::Task<bool> waitUntilSettled(std::shared_ptr<W> waiter)
{
    struct Awaiter
    {
        W *waiter;
        // A window that reported early has settled the waiter already, and the wait then ends
        // without suspending.
        bool await_ready() const noexcept { return waiter->settled; }
        void await_suspend(std::coroutine_handle<> handle) { waiter->handle = handle; }
        void await_resume() const noexcept {}
    };
    co_await Awaiter{waiter.get()};
    co_return waiter->ready;
}

bool isInteger(const QVariant &value)
{
    return value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong;
}

QString errorText(const std::exception_ptr &error)
{
    try {
        // Rethrowing is the way to reach the text inside an exception_ptr; the pointer must not be
        // null.
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return u"unknown error"_s;
    }
}

// A mismatching id in a notice's argument: another window claiming to be the output.
bool namesAnotherWindow(const QVariant &argument, qint64 sender)
{
    // An argument that is missing or not an integer is no contradiction, and the sender's id alone
    // decides. For sender 3, the argument 4 gives true, while 3 or nothing gives false.
    return isInteger(argument) && argument.toLongLong() != sender;
}

} // namespace

LyricsPresentationOutputWindowService::LyricsPresentationOutputWindowService(
    std::shared_ptr<MultiWindow> windows, Clock &clock, Discover discover)
    : m_windows(std::move(windows)), m_clock(clock), m_discover(std::move(discover))
{
}

LyricsPresentationOutputWindowService::~LyricsPresentationOutputWindowService()
{
    *m_alive = false;
    // The flag above is cleared first because settling the waiter can resume open() at once, and
    // open() must then see that the service is going. The handler captures this object, so it is
    // removed, but only if it was installed here.
    if (m_handlerInstalled)
        m_windows->setMethodHandler({});
    if (m_readyWaiter)
        m_readyWaiter->settle(false);
}

QString LyricsPresentationOutputWindowService::logPrefix(qint64 window) const
{
    return u"[melodeck.presentation.output] window=%1"_s.arg(window);
}

void LyricsPresentationOutputWindowService::ensureMethodHandler()
{
    if (m_handlerInstalled)
        return;
    m_handlerInstalled = true;
    m_windows->setMethodHandler(
        [this](WindowMethodCall call) { return handleCall(std::move(call)); });
}

// Goes by the window the call came from and uses an id in the argument just to reject a mismatch.
// Known notices are answered with true even when they are ignored; an unknown method gets an empty
// value.
QCoro::Task<QVariant> LyricsPresentationOutputWindowService::handleCall(WindowMethodCall call)
{
    const qint64 sender = call.fromWindowId;
    if (call.method == "presentationOutputClosed"_L1 || call.method == "windowClosed"_L1) {
        if (!namesAnotherWindow(call.argument, sender))
            handleWindowClosed(sender);
        co_return true;
    }
    if (call.method == "presentationOutputHidden"_L1)
        co_return true;
    if (call.method == "presentationOutputReady"_L1) {
        if (namesAnotherWindow(call.argument, sender))
            co_return true;
        // The ready notice can overtake the return of create(), when the new id is not known yet.
        // The sender is noted instead: if window 2 reports first, the set holds 2 and open() finds
        // it there once create() returns 2.
        if (m_readyWaiter && !m_currentWindowId)
            m_earlyReadyWindowIds.insert(sender);
        else if (m_readyWaiter && m_currentWindowId == sender)
            m_readyWaiter->settle(true);
        co_return true;
    }
    if (call.method == "presentationOutputNavigate"_L1) {
        const QVariantMap arguments = call.argument.toMap();
        const QVariant named = arguments.value(u"windowId"_s);
        // With no current window the comparison fails for each sender, so late key presses from a
        // closed window do not move the slides.
        if (namesAnotherWindow(named, sender) || m_currentWindowId != sender)
            co_return true;
        const QString direction = arguments.value(u"direction"_s).toString();
        if (m_onNavigate && direction == "next"_L1)
            m_onNavigate(1);
        else if (m_onNavigate && direction == "previous"_L1)
            m_onNavigate(-1);
        co_return true;
    }
    if (call.method == "presentationOutputVideoStatus"_L1) {
        const QVariantMap arguments = call.argument.toMap();
        if (namesAnotherWindow(arguments.value(u"windowId"_s), sender) ||
            m_currentWindowId != sender)
            co_return true;
        try {
            const auto status = LyricsPresentationVideoPlaybackStatus::decode(
                arguments.value(u"status"_s).toString());
            // A repeated status is dropped here, so the callback runs on changes only.
            if (status == m_videoPlaybackStatus)
                co_return true;
            m_videoPlaybackStatus = status;
            if (m_onVideoPlaybackStatus)
                m_onVideoPlaybackStatus(status);
        } catch (const RecordFormatError &) {
            // An unreadable status is logged and the last good one stays; the window's call still
            // succeeds.
            qCWarning(lcPresentation).noquote()
                << logPrefix(sender) + u" ignored an unreadable video status"_s;
        }
        co_return true;
    }
    co_return QVariant();
}

void LyricsPresentationOutputWindowService::handleWindowClosed(qint64 id)
{
    // A late notice from an earlier window must not clear the state of the one that replaced it.
    if (m_currentWindowId == id)
        markClosed();
}

// Both the window's own notice and discardFailedWindow() can end here for the same window; the
// check lets the callback run for the first alone. The state is cleared before the callback, which
// therefore finds no window open.
void LyricsPresentationOutputWindowService::markClosed()
{
    if (!m_currentWindowId)
        return;
    clearState();
    m_earlyReadyWindowIds.clear();
    if (m_onOutputClosed)
        m_onOutputClosed();
}

void LyricsPresentationOutputWindowService::clearState()
{
    // The id goes first: settling the waiter below can resume open(), whose clean-up then finds
    // that its window is no longer current and leaves it alone.
    m_currentWindowId.reset();
    m_lastFrameAspectRatioId.reset();
    m_videoPlaybackStatus.reset();
    if (auto waiter = std::exchange(m_readyWaiter, {}))
        waiter->settle(false);
    m_placedOnDisplay = false;
    m_discarding = false;
}

// Returns true with the window open and false only if the service was destroyed meanwhile; other
// failures are thrown. It first finishes off a failed window, then reuses a current one, and
// otherwise starts a new one.
QCoro::Task<bool>
LyricsPresentationOutputWindowService::open(LyricsPresentationOutputSnapshot snapshot,
                                            std::optional<PresentationOutputDisplay> target)
{
    ensureMethodHandler();
    const auto alive = m_alive;
    if (m_discarding && m_currentWindowId) {
        auto discarding = discardFailedWindow(*m_currentWindowId);
        co_await discarding;
        if (!*alive)
            co_return false;
        // discardFailedWindow() logs a failed close instead of throwing, so the flag tells the
        // outcome: a successful close has reset it through clearState().
        if (m_discarding)
            throw std::runtime_error("Previous presentation window could not be closed");
    }

    if (m_currentWindowId) {
        const qint64 window = *m_currentWindowId;
        // Set before syncWindowFrame(), which leaves a window placed on a display alone.
        m_placedOnDisplay = target.has_value();
        if (!target) {
            // The window leaves full screen before it gets its frame. The frame is forced because
            // the aspect ratio may be unchanged since the window was last framed.
            auto resetting =
                invokeWindowMethod(window, u"resetPresentationOutputWindow"_s, {}, kCallTimeout);
            co_await resetting;
            syncWindowFrame(snapshot.style, true);
            m_windows->show(window);
        } else {
            auto configuring = configureOutputWindow(window, *target);
            co_await configuring;
        }
        auto sending = sendSnapshot(window, snapshot);
        co_await sending;
        co_return true;
    }

    // Registered before create(), since handleCall() notes an early ready notice only while a
    // waiter exists.
    const auto waiter = std::make_shared<ReadyWaiter>();
    m_readyWaiter = waiter;
    m_earlyReadyWindowIds.clear();
    qint64 window = 0;
    {
        std::exception_ptr failure;
        try {
            const QString argument =
                LyricsPresentationOutputPayload::fromSnapshot(snapshot).encode();
            auto creating = m_windows->create(argument);
            window = co_await creating;
        } catch (...) {
            failure = std::current_exception();
        }
        if (!*alive)
            co_return false;
        if (failure) {
            // Only this call's own waiter is removed; another open() may have put a new one in its
            // place.
            if (m_readyWaiter == waiter)
                m_readyWaiter.reset();
            m_earlyReadyWindowIds.clear();
            std::rethrow_exception(failure);
        }
    }
    m_currentWindowId = window;
    // If close() ran during create(), it has settled this waiter with false already, so this has
    // no effect and the start ends below as closed.
    if (m_earlyReadyWindowIds.contains(window))
        waiter->settle(true);
    m_earlyReadyWindowIds.clear();
    m_placedOnDisplay = target.has_value();

    // Kept outside the try block because C++ does not allow co_await inside a catch handler, and
    // the clean-up below has to wait.
    std::exception_ptr failure;
    try {
        m_windows->setTitle(window, kWindowTitle);
        // Without a target the window appears before it is ready; with one it stays unshown until
        // it has been configured for its display.
        if (!target) {
            syncWindowFrame(snapshot.style, true);
            m_windows->center(window);
            m_windows->show(window);
        }
        auto settling = waitUntilSettled(waiter);
        auto waiting = withTimeout(m_clock, kReadyWait, std::move(settling));
        // Has three outcomes: empty when the time ran out, false when the window closed or was
        // cancelled, true when it reported ready.
        const std::optional<bool> ready = co_await waiting;
        if (!*alive)
            co_return false;
        if (!ready)
            throw std::runtime_error("The presentation window did not report ready in time");
        if (!*ready)
            throw std::runtime_error("The presentation window closed while starting");
        qCInfo(lcPresentation).noquote() << logPrefix(window) + u" ready"_s;
        if (target) {
            auto configuring = configureOutputWindow(window, *target);
            co_await configuring;
        }
        auto sending = sendSnapshot(window, snapshot);
        co_await sending;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!*alive)
        co_return false;
    if (failure) {
        qCWarning(lcPresentation).noquote()
            << logPrefix(window) + u" startup failed: "_s + errorText(failure);
        // Does nothing if a timed-out call has already closed the window. The original failure is
        // rethrown afterwards, whatever becomes of the clean-up.
        auto discarding = discardFailedWindow(window);
        co_await discarding;
        if (*alive && m_readyWaiter == waiter)
            m_readyWaiter.reset();
        std::rethrow_exception(failure);
    }
    if (m_readyWaiter == waiter)
        m_readyWaiter.reset();
    resendLater(window, snapshot);
    co_return true;
}

void LyricsPresentationOutputWindowService::resendLater(
    qint64 window, const LyricsPresentationOutputSnapshot &snapshot)
{
    // A window that started while the control side changed again catches up once; a newer
    // snapshot sent meanwhile is never replaced by this older one.
    const std::weak_ptr<bool> alive = m_alive;
    // Each send raises the counter. With 5 remembered here, an update sent before the timer fires
    // makes it 6, and the resend is dropped.
    const quint64 sent = m_sendGeneration;
    m_clock.schedule(kResendDelay, [this, alive, window, snapshot, sent] {
        if (alive.expired() || m_currentWindowId != window || m_sendGeneration != sent)
            return;
        // The task can be dropped because update() catches and logs the failure of its send.
        auto updating = update(snapshot);
        Q_UNUSED(updating);
    });
}

QCoro::Task<>
LyricsPresentationOutputWindowService::update(LyricsPresentationOutputSnapshot snapshot)
{
    // Having no window is not an error, and a window being discarded gets no more content.
    if (!m_currentWindowId || m_discarding)
        co_return;
    const qint64 window = *m_currentWindowId;
    std::exception_ptr failure;
    try {
        auto sending = sendSnapshot(window, snapshot);
        co_await sending;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure)
        qCWarning(lcPresentation).noquote()
            << logPrefix(window) + u" update failed: "_s + errorText(failure);
}

// Any failure while sending costs the window: it is discarded and the error passed on. Being
// overtaken by a newer snapshot counts as success.
QCoro::Task<>
LyricsPresentationOutputWindowService::sendSnapshot(qint64 window,
                                                    LyricsPresentationOutputSnapshot snapshot)
{
    const auto alive = m_alive;
    // Of two quick sends numbered 7 and 8, number 7 finds the counter at 8 after its encoding and
    // returns without sending.
    const quint64 generation = ++m_sendGeneration;
    std::exception_ptr failure;
    try {
        syncWindowFrame(snapshot.style, false);
        // Pages of several megabytes encode away from the UI thread; a newer snapshot wins.
        auto encode = [snapshot] {
            return LyricsPresentationOutputPayload::fromSnapshot(snapshot).encode();
        };
        auto encoding = runInBackground(encode);
        const QString text = co_await encoding;
        if (!*alive || generation != m_sendGeneration)
            co_return;
        auto sending =
            invokeWindowMethod(window, u"updatePresentationOutput"_s, text, kCallTimeout);
        co_await sending;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure || !*alive)
        co_return;
    auto discarding = discardFailedWindow(window);
    co_await discarding;
    std::rethrow_exception(failure);
}

void LyricsPresentationOutputWindowService::syncWindowFrame(const LyricsPresentationStyle &style,
                                                            bool force)
{
    if (!m_currentWindowId || m_placedOnDisplay)
        return;
    const QString id = presentationId(style.aspectRatio());
    // While the aspect ratio stays the same, a window the operator has moved or resized keeps its
    // frame.
    if (!force && m_lastFrameAspectRatioId == id)
        return;
    m_lastFrameAspectRatioId = id;
    const double ratio = aspectRatioValue(style.aspectRatio());
    // The height is fixed and the width follows the ratio: 1.5 gives 1200 by 800.
    m_windows->setFrame(*m_currentWindowId, QRectF(80, 80, 800 * ratio, 800));
}

QCoro::Task<QVariant>
LyricsPresentationOutputWindowService::invokeWindowMethod(qint64 window, QString method,
                                                          QVariant argument, Milliseconds timeout)
{
    auto invoking = m_windows->invoke(window, method, argument);
    auto calling = withTimeout(m_clock, timeout, std::move(invoking));
    std::optional<QVariant> reply = co_await calling;
    // An empty value is still an answer; only a missing one means that the time ran out. An error
    // from the call itself passes straight through, without the discard below.
    if (reply)
        co_return *reply;
    auto discarding = discardFailedWindow(window);
    co_await discarding;
    throw std::runtime_error(
        (method + u" timed out after %1 ms"_s.arg(timeout.count())).toStdString());
}

QCoro::Task<>
LyricsPresentationOutputWindowService::configureOutputWindow(qint64 window,
                                                             PresentationOutputDisplay target)
{
    // The displays are looked up afresh and matched by id, so the window gets the present bounds
    // rather than those stored in the target, and a display that has gone is noticed.
    const PresentationOutputDisplays found = m_discover();
    const QList<PresentationOutputDisplay> outputs = found.outputDisplays();
    const auto match = std::find_if(outputs.cbegin(), outputs.cend(),
                                    [&](const auto &display) { return display.id == target.id; });
    if (match == outputs.cend())
        throw std::runtime_error("Presentation display is no longer available");
    // Passes through Qt's JSON to become the nested QVariant that the window reads as a map.
    const QByteArray json = QByteArray::fromStdString(match->toJson().dump());
    auto configuring = invokeWindowMethod(window, u"configurePresentationOutputWindow"_s,
                                          QJsonDocument::fromJson(json).toVariant(), kCallTimeout);
    co_await configuring;
    qCInfo(lcPresentation).noquote()
        << logPrefix(window) + u" display="_s + target.id + u" configured"_s;
}

QCoro::Task<> LyricsPresentationOutputWindowService::discardFailedWindow(qint64 window)
{
    if (m_currentWindowId != window)
        co_return;
    // Stops update() from sending during the close. If the close fails the flag stays set along
    // with the id, and the next open() tries again.
    m_discarding = true;
    const auto alive = m_alive;
    std::exception_ptr failure;
    try {
        auto closing = m_windows->close(window);
        co_await closing;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!*alive)
        co_return;
    if (failure) {
        qCWarning(lcPresentation).noquote()
            << logPrefix(window) + u" cleanup failed: "_s + errorText(failure);
        co_return;
    }
    // The window's closed notice may have arrived during the wait and done this already, or
    // another window may have become current.
    if (m_currentWindowId == window)
        markClosed();
}

QCoro::Task<> LyricsPresentationOutputWindowService::close()
{
    const auto alive = m_alive;
    std::exception_ptr failure;
    if (m_currentWindowId) {
        const qint64 window = *m_currentWindowId;
        // Invoked directly and not through invokeWindowMethod(), whose timeout would discard the
        // window and throw. Here a timeout or an error just leads on to closing it from this side.
        auto invoking = m_windows->invoke(window, u"forceClosePresentationOutput"_s, QVariant());
        auto notifying = withTimeout(m_clock, kForceCloseTimeout, std::move(invoking));
        bool answered = false;
        try {
            const std::optional<QVariant> reply = co_await notifying;
            answered = reply.has_value();
        } catch (...) {
            answered = false;
        }
        if (!*alive)
            co_return;
        if (!answered) {
            try {
                auto closing = m_windows->close(window);
                co_await closing;
            } catch (...) {
                failure = std::current_exception();
            }
        }
    }
    if (!*alive)
        co_return;
    // If the close failed and the window is still current, its state is kept so that close() can
    // be called again.
    if (failure && m_currentWindowId)
        std::rethrow_exception(failure);
    // Runs without a current window too: that settles the waiter of an open() still waiting in
    // create(), which then ends as closed while starting.
    clearState();
    if (failure)
        std::rethrow_exception(failure);
}

QCoro::Task<> LyricsPresentationOutputWindowService::bringToFront()
{
    if (!m_currentWindowId)
        co_return;
    auto invoking = m_windows->invoke(*m_currentWindowId, u"raisePresentationOutputWindow"_s, {});
    auto raising = withTimeout(m_clock, kCallTimeout, std::move(invoking));
    try {
        // The result is not looked at, so a window that is slow to answer is neither discarded nor
        // reported.
        co_await raising;
    } catch (const std::exception &) {
        // Gone meanwhile: its closed notice tells the control screen.
    }
}

const Provider<std::function<PresentationControlWindowBounds()>>
    presentationControlWindowBoundsProvider{
        u"presentationControlWindowBoundsProvider"_s,
        [](Ref &) -> std::function<PresentationControlWindowBounds()> {
            // Provides a function rather than a value, so the geometry, ratio and desktop are read
            // at each call and follow the window as it moves.
            return [] {
                QWindow *main = MultiWindowHub::instance().window(0);
                if (main == nullptr)
                    return PresentationControlWindowBounds{};
                return PresentationControlWindowBounds{QRectF(main->geometry()),
                                                       main->devicePixelRatio(),
                                                       displayDesktop(main->screen())};
            };
        }};

const Provider<std::shared_ptr<LyricsPresentationOutputWindowService>>
    lyricsPresentationOutputWindowServiceProvider{
        u"lyricsPresentationOutputWindowServiceProvider"_s, [](Ref &ref) {
            auto displays = ref.read(presentationOutputDisplayServiceProvider);
            auto bounds = ref.read(presentationControlWindowBoundsProvider);
            return std::make_shared<LyricsPresentationOutputWindowService>(
                ref.read(multiWindowProvider), ref.clock(), [displays, bounds] {
                    // Asked again at every discovery, so the displays are judged against the
                    // control window's position at that moment.
                    const PresentationControlWindowBounds control = bounds();
                    return displays->discover(control.bounds, control.devicePixelRatio,
                                              control.desktop);
                });
        }};

} // namespace melodeck
