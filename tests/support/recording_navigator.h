#pragma once

#include "shell/main_screen/shell_navigator.h"

#include <QList>
#include <QPointer>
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
        page = new QObject;
        return page;
    }
    void popToFirst() override {}

    QList<QUrl> screens;
    QList<QVariantMap> pushed;
    QPointer<QObject> page;
};

} // namespace melodeck::test
