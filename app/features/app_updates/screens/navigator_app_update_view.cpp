/*
 * Serves the update flow's view through one QML helper, created in the root navigator's engine and
 * owned here; dialogs and the blocking route are called on it by name, while toasts go through the
 * registry. Without a navigator, an engine or a loadable component there is no helper, and confirm
 * and pushBlockingRoute then answer false.
 */
#include "navigator_app_update_view.h"

#include "components/app_toast_notifier.h"
#include "features/auth/presentation/root_navigator.h"
#include "registry/provider_container.h"

#include <QCoroSignal>
#include <QQmlComponent>
#include <QQmlEngine>

using namespace Qt::StringLiterals;

namespace melodeck {

NavigatorAppUpdateView::NavigatorAppUpdateView(ProviderContainer &container, QObject *caller)
    : m_container(&container), m_caller(caller)
{
    QQuickItem *navigator = container.read(rootNavigatorProvider)->navigator();
    QQmlEngine *engine = navigator ? qmlEngine(navigator) : nullptr;
    if (!engine)
        return;
    QQmlComponent component(engine, QUrl(u"qrc:/Melodeck/AppUpdates/AppUpdateDialogs.qml"_s));
    m_dialogs.reset(component.create());
}

NavigatorAppUpdateView::~NavigatorAppUpdateView() = default;

bool NavigatorAppUpdateView::mounted() const
{
    return m_caller && m_dialogs;
}

void NavigatorAppUpdateView::showErrorToast(const QString &message)
{
    m_container->notifier(appToastProvider).showErrorToast(message);
}

QCoro::Task<bool> NavigatorAppUpdateView::confirm(QString buttonLabel)
{
    if (!m_dialogs)
        co_return false;
    // Lives in the coroutine's frame across the wait, because the helper receives only a plain
    // pointer to it.
    const auto answer = std::make_shared<AppUpdateConfirmAnswer>();
    QMetaObject::invokeMethod(m_dialogs.get(), "confirm", Q_ARG(QVariant, buttonLabel),
                              Q_ARG(QVariant, QVariant::fromValue<QObject *>(answer.get())));
    // Waiting starts after the call above has returned, so the helper must answer later and not
    // from within its confirm function.
    co_await qCoro(answer.get(), &AppUpdateConfirmAnswer::answered);
    co_return answer->confirmed();
}

bool NavigatorAppUpdateView::pushBlockingRoute(bool progress)
{
    if (!m_dialogs)
        return false;
    // QML functions return a QVariant. It stays invalid if the call fails, and toBool() then gives
    // false.
    QVariant pushed;
    QMetaObject::invokeMethod(m_dialogs.get(), "pushBlockingRoute", Q_RETURN_ARG(QVariant, pushed),
                              Q_ARG(QVariant, progress));
    return pushed.toBool();
}

void NavigatorAppUpdateView::removeBlockingRoute()
{
    if (m_dialogs)
        QMetaObject::invokeMethod(m_dialogs.get(), "removeBlockingRoute");
}

} // namespace melodeck
