#pragma once

#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace melodeck {

class AppToastNotifier;

// Toasts for screens: Toasts.showErrorToast(Tr.t("...")). Texts come translated; they go
// to the toast slot of the engine's registry (C++ callers use appToastProvider directly).
class Toasts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit Toasts(QQmlEngine *engine, QObject *parent = nullptr);
    static Toasts *create(QQmlEngine *engine, QJSEngine *);

    Q_INVOKABLE void showErrorToast(const QString &message);
    Q_INVOKABLE void showSuccessToast(const QString &message, const QString &actionLabel = {},
                                      const QJSValue &onAction = {});
    Q_INVOKABLE void showNotificationToast(const QString &message, const QJSValue &onTap = {});
    // The slot the toast layer draws; null while the engine has no registry.
    Q_INVOKABLE melodeck::AppToastNotifier *slot() const;

private:
    QPointer<QQmlEngine> m_engine;
};

} // namespace melodeck
