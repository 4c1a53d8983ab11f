/*
 * Forwards toast calls from QML to the notifier in the registry container that belongs to the
 * engine. Each show method asks slot() for that notifier at the time of the call and drops the
 * toast when there is none. JavaScript callbacks are wrapped in a std::function on the way.
 */
#include "components/toasts.h"

#include "components/app_toast_notifier.h"
#include "registry/qml_holder.h"

#include <QQmlEngine>

namespace melodeck {

namespace {
std::function<void()> jsCallback(const QJSValue &function)
{
    // An argument left out in QML arrives as an undefined value and becomes an empty
    // std::function, not one that calls nothing.
    if (!function.isCallable())
        return {};
    return [function]() mutable { function.call(); };
}
} // namespace

Toasts::Toasts(QQmlEngine *engine, QObject *parent) : QObject(parent), m_engine(engine) {}

Toasts *Toasts::create(QQmlEngine *engine, QJSEngine *)
{
    // No parent is set, because the QML engine owns the singleton it gets from create().
    return new Toasts(engine);
}

AppToastNotifier *Toasts::slot() const
{
    ProviderContainer *container = containerForEngine(m_engine);
    if (!container)
        return nullptr;
    // The registry owns the slot; a method's result would otherwise pass to the engine.
    AppToastNotifier *toasts = &container->notifier(appToastProvider);
    QJSEngine::setObjectOwnership(toasts, QJSEngine::CppOwnership);
    return toasts;
}

void Toasts::showErrorToast(const QString &message)
{
    if (auto *toasts = slot())
        toasts->showErrorToast(message);
}

void Toasts::showSuccessToast(const QString &message, const QString &actionLabel,
                              const QJSValue &onAction)
{
    if (auto *toasts = slot())
        toasts->showSuccessToast(message, actionLabel, jsCallback(onAction));
}

void Toasts::showNotificationToast(const QString &message, const QJSValue &onTap)
{
    if (auto *toasts = slot())
        toasts->showNotificationToast(message, jsCallback(onTap));
}

} // namespace melodeck
