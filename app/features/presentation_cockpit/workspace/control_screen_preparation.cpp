#include "control_screen_preparation.h"

#include <QCoroSignal>
#include <QLoggingCategory>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {
Q_LOGGING_CATEGORY(lcControlScreenPreparation, "melodeck.presentation.preparation", QtInfoMsg)

const QString kPreparedName = u"lyricsPresentationControlScreenPrepared"_s;
} // namespace

QUrl lyricsPresentationControlScreenUrl()
{
    return QUrl(u"qrc:/Melodeck/PresentationCockpit/LyricsPresentationControlScreen.qml"_s);
}

QCoro::Task<bool> prepareLyricsPresentationControlScreen(QQmlEngine &engine)
{
    QPointer<QQmlComponent> component =
        engine.findChild<QQmlComponent *>(kPreparedName, Qt::FindDirectChildrenOnly);
    if (!component) {
        // Asynchronous, so the compiling runs off the UI thread. The engine keeps it: its type
        // cache drops the types of a page that nothing holds once it grows past its threshold.
        component = new QQmlComponent(&engine, lyricsPresentationControlScreenUrl(),
                                      QQmlComponent::Asynchronous, &engine);
        component->setObjectName(kPreparedName);
        QObject::connect(component.data(), &QQmlComponent::statusChanged, component.data(),
                         [component = component.data()](QQmlComponent::Status status) {
                             if (status == QQmlComponent::Error)
                                 qCWarning(lcControlScreenPreparation) << component->errorString();
                         });
    }
    while (component && component->isLoading())
        co_await qCoro(component.data(), &QQmlComponent::statusChanged);
    co_return component && component->isReady();
}

} // namespace melodeck
