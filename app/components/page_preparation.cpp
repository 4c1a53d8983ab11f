#include "components/page_preparation.h"

#include <QCoroSignal>
#include <QLoggingCategory>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>

namespace melodeck {

namespace {
Q_LOGGING_CATEGORY(lcPagePreparation, "melodeck.preparation", QtInfoMsg)

QString preparedName(const QUrl &page)
{
    return QStringLiteral("prepared:") + page.toString();
}
} // namespace

QQmlComponent *preparedPage(QQmlEngine &engine, const QUrl &page)
{
    return engine.findChild<QQmlComponent *>(preparedName(page), Qt::FindDirectChildrenOnly);
}

QCoro::Task<bool> preparePage(QQmlEngine &engine, QUrl page)
{
    QPointer<QQmlComponent> component = preparedPage(engine, page);
    if (!component) {
        // Asynchronous, so the compiling runs off the UI thread. The engine keeps it: its type
        // cache drops the types of a page that nothing holds once it grows past its threshold.
        component = new QQmlComponent(&engine, page, QQmlComponent::Asynchronous, &engine);
        component->setObjectName(preparedName(page));
        QObject::connect(component.data(), &QQmlComponent::statusChanged, component.data(),
                         [component = component.data()](QQmlComponent::Status status) {
                             if (status == QQmlComponent::Error)
                                 qCWarning(lcPagePreparation) << component->errorString();
                         });
    }
    while (component && component->isLoading())
        co_await qCoro(component.data(), &QQmlComponent::statusChanged);
    co_return component && component->isReady();
}

} // namespace melodeck
