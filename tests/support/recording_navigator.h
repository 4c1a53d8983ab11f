#pragma once

#include "shell/main_screen/shell_navigator.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

namespace melodeck::test {

// Records each push; the pushed page is an object the test closes by deleting it.
class RecordingNavigator final : public ShellNavigator
{
public:
    QObject *push(const QUrl &screen, const QVariantMap &properties) override
    {
        screens.append(screen);
        pushed.append(properties);
        routeNames.append(QString());
        page = new QObject;
        return page;
    }
    QObject *pushNamed(const QUrl &screen, const QVariantMap &properties,
                       const QString &routeName) override
    {
        QObject *pushedPage = push(screen, properties);
        routeNames.last() = routeName;
        return pushedPage;
    }
    void popToFirst() override {}

    QList<QUrl> screens;
    // One per push; empty for an unnamed one.
    QStringList routeNames;
    QList<QVariantMap> pushed;
    QPointer<QObject> page;
};

} // namespace melodeck::test
