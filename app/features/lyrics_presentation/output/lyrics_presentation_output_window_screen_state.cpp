/*
 * Runs the output window's side of the exchange with the control window, which is window 0.
 * attach() ties this object to the window and its method handler and then reports ready; from
 * there handleWindowMethodCall() carries out the control window's calls, and eventFilter() turns
 * keys and close events into notices, full-screen changes or the close question. Closing passes
 * through two flags: m_closeDialogOpen while the question stands, and m_closing once it is
 * settled, after which close events are let through. Notices are sent without waiting, and the
 * last one goes out from the destructor.
 */
#include "features/lyrics_presentation/output/lyrics_presentation_output_window_screen_state.h"

#include "async/background_work.h"
#include "features/lyrics_presentation/lyrics_presentation_video_playback_status.h"
#include "features/lyrics_presentation/output/presentation_keys.h"
#include "features/lyrics_presentation/presentation_output_displays.h"

#include <QCoroSignal>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickWindow>
#include <QScreen>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// A notice to the control window; nobody waits for its answer.
QCoro::Task<> sendNotice(std::shared_ptr<MultiWindow> windows, QString method, QVariant argument)
{
    try {
        // The coroutine owns its arguments, the shared MultiWindow among them, so a notice begun
        // in the destructor can finish after the screen object has gone.
        auto sending = windows->invoke(0, std::move(method), std::move(argument));
        co_await sending;
    } catch (const std::exception &) {
        // The control window has gone: nobody is left to tell.
    }
}

} // namespace

LyricsPresentationOutputWindowScreenState::LyricsPresentationOutputWindowScreenState(
    qint64 windowId, LyricsPresentationOutputPayload payload, std::shared_ptr<MultiWindow> windows,
    QObject *parent)
    : QObject(parent), m_windowId(windowId), m_payload(std::move(payload)),
      m_windows(std::move(windows))
{
}

// The filter and the handler both point at this object, so they are taken away before it goes. The
// window may have been destroyed first, in which case the QPointer is null and there is no filter
// left to remove.
LyricsPresentationOutputWindowScreenState::~LyricsPresentationOutputWindowScreenState()
{
    if (m_window)
        m_window->removeEventFilter(this);
    m_windows->setMethodHandler({});
    sendNotice(m_windows, u"presentationOutputClosed"_s, m_windowId);
}

void LyricsPresentationOutputWindowScreenState::attach(QQuickWindow *window)
{
    m_window = window;
    // Keys reach this filter before any focused control, and the window's own close button
    // asks first.
    window->installEventFilter(this);
    // Catches full-screen changes that did not come from setFullscreen(), such as those made by
    // the window system.
    connect(window, &QWindow::visibilityChanged, this, [this] { readFullScreen(); });
    readFullScreen();
    // Installed before the ready notice: the control side may configure or update the window as
    // soon as it hears that notice, and the call needs a handler by then.
    m_windows->setMethodHandler(
        [this](WindowMethodCall call) { return handleWindowMethodCall(std::move(call)); });
    sendNotice(m_windows, u"presentationOutputReady"_s, m_windowId);
}

QVariant LyricsPresentationOutputWindowScreenState::snapshot() const
{
    return QVariant::fromValue(
        LyricsPresentationOutputSnapshot{m_payload.presentationSlide(), m_payload.style()});
}

void LyricsPresentationOutputWindowScreenState::readFullScreen()
{
    // Without a window the state counts as not full screen. The signal goes out just on a real
    // change, so calling this again after every request costs nothing.
    const bool fullScreen = m_window && m_window->visibility() == QWindow::FullScreen;
    if (fullScreen == m_fullScreen)
        return;
    m_fullScreen = fullScreen;
    Q_EMIT fullScreenChanged();
}

void LyricsPresentationOutputWindowScreenState::setFullscreen(bool fullScreen)
{
    if (!m_window)
        return;
    if (fullScreen)
        m_window->showFullScreen();
    else
        m_window->showNormal();
    // Reads the state back from the window instead of assuming the request worked; a window system
    // that changes it later is picked up by visibilityChanged.
    readFullScreen();
}

void LyricsPresentationOutputWindowScreenState::toggleFullscreen()
{
    setFullscreen(!m_fullScreen);
}

void LyricsPresentationOutputWindowScreenState::confirmCloseFromWindowButton()
{
    // A second close request while the question is open, or once closing has begun, does not ask
    // again.
    if (m_closing || m_closeDialogOpen)
        return;
    m_closeDialogOpen = true;
    Q_EMIT closeDialogChanged();
    Q_EMIT closeConfirmationRequested();
}

void LyricsPresentationOutputWindowScreenState::closeDialogAnswered(bool close)
{
    // Only the first answer counts. The flag is cleared before closeDialogChanged, which is also
    // the signal a pending "windowCloseRequested" call waits for.
    if (!m_closeDialogOpen)
        return;
    m_closeDialogOpen = false;
    Q_EMIT closeDialogChanged();
    if (close)
        closeWithoutPrompt();
}

void LyricsPresentationOutputWindowScreenState::closeWithoutPrompt()
{
    if (m_closing)
        return;
    // Set before the close starts, because eventFilter() holds back the window's Close event as
    // long as this is false.
    m_closing = true;
    // The lambda captures nothing and takes its values as parameters: those are copied into the
    // coroutine's frame, while captures would die with the lambda when this method returns.
    auto closing = [](std::shared_ptr<MultiWindow> windows, qint64 id) -> QCoro::Task<> {
        try {
            auto closing = windows->close(id);
            co_await closing;
        } catch (const std::exception &) {
            // Already gone.
        }
    };
    closing(m_windows, m_windowId);
}

void LyricsPresentationOutputWindowScreenState::reportVideoPlaybackStatus(const QVariant &status)
{
    // Nothing is reported once closing has begun. The status travels as encoded text, which the
    // control side decodes again.
    if (m_closing || !status.canConvert<LyricsPresentationVideoPlaybackStatus>())
        return;
    sendNotice(
        m_windows, u"presentationOutputVideoStatus"_s,
        QVariantMap{{u"windowId"_s, m_windowId},
                    {u"status"_s, status.value<LyricsPresentationVideoPlaybackStatus>().encode()}});
}

void LyricsPresentationOutputWindowScreenState::sendNavigationCommand(const QString &direction)
{
    sendNotice(m_windows, u"presentationOutputNavigate"_s,
               QVariantMap{{u"windowId"_s, m_windowId}, {u"direction"_s, direction}});
}

bool LyricsPresentationOutputWindowScreenState::eventFilter(QObject *watched, QEvent *event)
{
    // The close event is swallowed and replaced by the question; when closeWithoutPrompt() has set
    // m_closing, the event passes and the window really closes.
    if (watched == m_window && event->type() == QEvent::Close && !m_closing) {
        event->ignore();
        confirmCloseFromWindowButton();
        return true;
    }
    if (watched != m_window || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // False for the repeats of a held key. Holding F11 therefore toggles once, while the
    // navigation keys further down do not look at this and keep moving as long as they are held.
    const bool down = !key->isAutoRepeat();
    // Comes before the full-screen keys, so Escape answers the open question with "no" instead of
    // leaving full screen. The state does not change here: the view closes its dialog and reports
    // through closeDialogAnswered().
    if (m_closeDialogOpen && down) {
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            Q_EMIT closeDialogDismissRequested(true);
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            Q_EMIT closeDialogDismissRequested(false);
            return true;
        }
    }
    if (down && key->key() == Qt::Key_F11) {
        toggleFullscreen();
        return true;
    }
    if (down && key->key() == Qt::Key_Escape && m_fullScreen) {
        setFullscreen(false);
        return true;
    }
    // Slides do not move while the question is open; the key goes on to the dialog's own controls.
    if (m_closeDialogOpen)
        return QObject::eventFilter(watched, event);
    if (isPresentationNextKey(key->key())) {
        sendNavigationCommand(u"next"_s);
        return true;
    }
    if (isPresentationPreviousKey(key->key())) {
        sendNavigationCommand(u"previous"_s);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

// Tries the id's place in the display list, then equal scaled bounds, then the screen's name, and
// gives null when none fits. Keys missing from the map read as 0 or an empty text.
QScreen *LyricsPresentationOutputWindowScreenState::screenFor(const QVariantMap &display) const
{
    const QRectF bounds(display.value(u"x"_s).toDouble(), display.value(u"y"_s).toDouble(),
                        display.value(u"width"_s).toDouble(),
                        display.value(u"height"_s).toDouble());
    const QString id = display.value(u"id"_s).toString();
    // The id names one screen even where two screens share their bounds (two X screens).
    if (const auto place = presentationDisplayPlace(screenDisplays(), id))
        return QGuiApplication::screens().value(*place);
    for (QScreen *screen : QGuiApplication::screens()) {
        if (scalePresentationDisplayBounds(QRectF(screen->availableGeometry()),
                                           screen->devicePixelRatio()) == bounds)
            return screen;
    }
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen->name() == id)
            return screen;
    }
    return nullptr;
}

void LyricsPresentationOutputWindowScreenState::configure(const QVariantMap &display)
{
    if (!m_window)
        return;
    // Full screen is left first so that the new screen and geometry apply to a normal window; it
    // is entered again at the end, on the screen the window has then reached.
    setFullscreen(false);
    // Qt scales each screen by its own ratio: the window goes onto the screen whose physical
    // bounds these are, rather than to coordinates divided by this window's ratio.
    if (QScreen *screen = screenFor(display)) {
        m_window->setScreen(screen);
        m_window->setGeometry(screen->availableGeometry());
    } else {
        // Used when no screen matched. Physical coordinates are divided by the window's ratio: at
        // a ratio of 2, x 3840 and width 3840 become 1920 and 1920.
        const double scale = display.value(u"physicalCoordinates"_s).toBool()
                                 ? 1.0 / m_window->devicePixelRatio()
                                 : 1.0;
        m_window->setGeometry(QRectF(display.value(u"x"_s).toDouble() * scale,
                                     display.value(u"y"_s).toDouble() * scale,
                                     display.value(u"width"_s).toDouble() * scale,
                                     display.value(u"height"_s).toDouble() * scale)
                                  .toRect());
    }
    // The control side shows a window itself only when it has no target display, so a window meant
    // for a display first appears here.
    m_window->show();
    setFullscreen(true);
}

QCoro::Task<QVariant>
LyricsPresentationOutputWindowScreenState::handleWindowMethodCall(WindowMethodCall call)
{
    // This object can be destroyed while the decoding below is awaited, and the guarded pointer
    // then turns null.
    const QPointer<LyricsPresentationOutputWindowScreenState> self(this);
    if (call.method == "windowCloseRequested"_L1) {
        confirmCloseFromWindowButton();
        // The wait is skipped if no question is open, as when closing has already begun;
        // closeDialogChanged might then never come. The reply is true whichever answer is given.
        if (m_closeDialogOpen) {
            auto answered =
                qCoro(this, &LyricsPresentationOutputWindowScreenState::closeDialogChanged);
            co_await answered;
        }
        co_return true;
    }
    if (call.method == "forceClosePresentationOutput"_L1) {
        closeWithoutPrompt();
        co_return true;
    }
    if (call.method == "raisePresentationOutputWindow"_L1) {
        if (m_window)
            m_window->raise();
        co_return true;
    }
    if (call.method == "resetPresentationOutputWindow"_L1) {
        setFullscreen(false);
        co_return true;
    }
    if (call.method == "configurePresentationOutputWindow"_L1) {
        configure(call.argument.toMap());
        co_return true;
    }
    if (call.method == "updatePresentationOutput"_L1) {
        // An argument that is not text counts as empty, and the shown payload stays as it was.
        const QString text =
            call.argument.typeId() == QMetaType::QString ? call.argument.toString() : QString();
        if (text.isEmpty())
            co_return QVariant();
        // Large pages decode away from the UI thread; a decode error fails the call.
        auto decode = [text] { return LyricsPresentationOutputPayload::decode(text); };
        auto decoding = runInBackground(decode);
        LyricsPresentationOutputPayload payload = co_await decoding;
        // Members may be touched after the wait only if the object still exists. A decode error
        // has already left the coroutine by now, so the old payload stays on show.
        if (!self)
            co_return QVariant();
        m_payload = std::move(payload);
        Q_EMIT payloadChanged();
        co_return true;
    }
    co_return QVariant();
}

} // namespace melodeck
