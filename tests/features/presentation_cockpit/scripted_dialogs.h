#pragma once

#include <QCoroTask>
#include <QList>
#include <QStringList>
#include <QUrl>
#include <QVariant>

namespace melodeck::test {

// A dialog presenter for the cockpit's states: each dialog is answered from `answers` in turn
// (none left: dismissed), its file name and properties kept.
struct ScriptedDialogs
{
    QCoro::Task<QVariant> present(QUrl url, QVariantMap properties)
    {
        dialogs.append(url.fileName());
        dialogProperties.append(properties);
        co_return answers.isEmpty() ? QVariant() : answers.takeFirst();
    }

    QList<QVariant> answers;
    QStringList dialogs;
    QList<QVariantMap> dialogProperties;
};

} // namespace melodeck::test
