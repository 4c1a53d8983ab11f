/*
 * Holds at most one toast and takes it through display, exit and removal. The public show
 * functions all go through show, which replaces the state and starts the display timer. dismiss
 * marks the toast as dismissing and starts the exit timer, and finishExit then empties the state.
 * The handlers stay in members beside the state, which only tells whether the toast has an action
 * or can be tapped.
 */
#include "components/app_toast_notifier.h"

using namespace Qt::StringLiterals;

namespace melodeck {

const NotifierProvider<AppToastNotifier> appToastProvider{u"appToastProvider"_s};

AppToastNotifier::AppToastNotifier(Ref &ref)
    : Notifier<AppToastState>(ref, {}), m_displayTimer(std::make_shared<ClockTimer>(ref.clock())),
      m_exitTimer(std::make_shared<ClockTimer>(ref.clock()))
{
    // The holder itself may go after the registry and its clock: the timers stop with the
    // registry entry.
    ref.onDispose([display = m_displayTimer, exit = m_exitTimer] {
        display->stop();
        exit->stop();
    });
}

// The error colour is also the fallback for a value outside the enum, and accent() uses it when
// there is no toast; iconFor and icon() work the same way.
QColor AppToastNotifier::accentFor(AppToast::Kind kind)
{
    switch (kind) {
    case AppToast::Success:
        return QColor::fromRgba(0xFF4ADE80);
    case AppToast::Notification:
        return QColor::fromRgba(0xFF6C63FF);
    case AppToast::Error:
        break;
    }
    return QColor::fromRgba(0xFFFF5555);
}

int AppToastNotifier::iconFor(AppToast::Kind kind)
{
    switch (kind) {
    case AppToast::Success:
        return 0xE184;
    case AppToast::Notification:
        return 0xE0CE;
    case AppToast::Error:
        break;
    }
    return 0xE4F8;
}

QColor AppToastNotifier::accent() const
{
    return accentFor(state().toast ? state().toast->kind : AppToast::Error);
}

int AppToastNotifier::icon() const
{
    return iconFor(state().toast ? state().toast->kind : AppToast::Error);
}

void AppToastNotifier::showErrorToast(const QString &message)
{
    show(AppToast::Error, message, kDisplay, {}, {}, {});
}

void AppToastNotifier::showSuccessToast(const QString &message, const QString &actionLabel,
                                        std::function<void()> onAction)
{
    show(AppToast::Success, message, kDisplay, actionLabel, std::move(onAction), {});
}

void AppToastNotifier::showNotificationToast(const QString &message, std::function<void()> onTap)
{
    show(AppToast::Notification, message, kNotificationDisplay, {}, {}, std::move(onTap));
}

void AppToastNotifier::show(AppToast::Kind kind, const QString &message, Milliseconds duration,
                            const QString &actionLabel, std::function<void()> onAction,
                            std::function<void()> onTap)
{
    const QString trimmed = message.trimmed();
    // Such a message is dropped, not queued for later.
    if (m_hosts == 0 || trimmed.isEmpty() || !mounted())
        return;
    // The previous toast goes at once, without its exit, and its pending action with it.
    m_displayTimer->stop();
    m_exitTimer->stop();
    m_afterExit = {};
    AppToast toast;
    toast.id = m_nextId++;
    toast.kind = kind;
    toast.message = trimmed;
    // A label without a handler, or a handler without a label, gives no action.
    toast.hasAction = !actionLabel.isEmpty() && onAction;
    toast.actionLabel = toast.hasAction ? actionLabel : QString();
    toast.tappable = static_cast<bool>(onTap);
    toast.duration = duration;
    m_onAction = toast.hasAction ? std::move(onAction) : std::function<void()>();
    m_onTap = std::move(onTap);
    setState({toast});
    m_displayTimer->start(duration, [this] { dismiss(); });
}

void AppToastNotifier::dismiss()
{
    // A second call during the exit must not start the exit timer afresh.
    if (!state().toast || state().toast->dismissing)
        return;
    AppToast toast = *state().toast;
    toast.dismissing = true;
    m_displayTimer->stop();
    setState({toast});
    const quint64 id = toast.id;
    m_exitTimer->start(kExit, [this, id] { finishExit(id); });
}

void AppToastNotifier::finishExit(quint64 id)
{
    if (!state().toast || state().toast->id != id)
        return;
    // Taken out here and run last: the handler may show another toast, which a later setState({})
    // would wipe, and show() itself resets m_afterExit.
    auto afterExit = std::exchange(m_afterExit, {});
    m_onAction = {};
    m_onTap = {};
    setState({});
    if (afterExit)
        afterExit();
}

void AppToastNotifier::tap()
{
    if (!state().toast || !state().toast->tappable)
        return;
    // The handler may show another toast, which then stays.
    const quint64 id = state().toast->id;
    // Calls a copy, since a handler that shows another toast replaces m_onTap while it is still
    // running.
    if (auto onTap = m_onTap)
        onTap();
    if (state().toast && state().toast->id == id)
        dismiss();
}

void AppToastNotifier::triggerAction()
{
    if (!state().toast || !state().toast->hasAction || state().toast->dismissing)
        return;
    // The action waits until the exit has ended. It is stored before dismiss starts that exit, and
    // the check above ignores further presses during it.
    m_afterExit = m_onAction;
    dismiss();
}

} // namespace melodeck
