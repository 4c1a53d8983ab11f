#include "file_chooser/file_chooser.h"

#include "file_chooser/dialog_window.h"
#include "file_chooser/file_dialog_answer.h"

#include <QCoroSignal>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>

#include <QUrl>
#include <QWindow>

#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

struct LaterDeleter
{
    void operator()(QObject *object) const { object->deleteLater(); }
};

} // namespace

QString fileChoiceNameFilter(const FileChoice &choice)
{
    QStringList patterns;
    for (const QString &extension : choice.extensions) {
        patterns.append(u"*."_s + extension.toLower());
        if (extension.toUpper() != extension.toLower())
            patterns.append(u"*."_s + extension.toUpper());
    }
    return choice.filterLabel + u" ("_s + patterns.join(u' ') + u')';
}

QCoro::Task<std::optional<QString>> QuickFileChooser::chooseFile(FileChoice choice)
{
    QPointer<QWindow> window = dialogHostWindow();
    if (!window)
        throw std::runtime_error("No window to open the file dialog over");
    QQmlComponent component(qmlEngine(window.get()));
    component.setData("import QtQuick.Dialogs\nFileDialog {}", QUrl());
    const std::unique_ptr<QObject, LaterDeleter> dialog(component.createWithInitialProperties(
        {{u"parentWindow"_s, QVariant::fromValue(window.get())},
         {u"title"_s, choice.title},
         {u"nameFilters"_s, QStringList{fileChoiceNameFilter(choice)}}}));
    if (!dialog)
        throw std::runtime_error(component.errorString().toStdString());
    const std::unique_ptr<FileDialogAnswer, LaterDeleter> answer(new FileDialogAnswer);
    QObject::connect(dialog.get(), SIGNAL(accepted()), answer.get(), SLOT(accept()));
    QObject::connect(dialog.get(), SIGNAL(rejected()), answer.get(), SLOT(reject()));
    QMetaObject::invokeMethod(dialog.get(), "open");
    co_await qCoro(answer.get(), &FileDialogAnswer::answered);
    if (!answer->accepted())
        co_return std::nullopt;
    const QUrl file = dialog->property("selectedFile").toUrl();
    if (file.isEmpty())
        co_return std::nullopt;
    co_return file.isLocalFile() ? file.toLocalFile() : file.toString();
}

} // namespace melodeck
