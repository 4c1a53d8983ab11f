#include "file_chooser/save_file_dialog.h"

#include "file_chooser/dialog_window.h"
#include "file_chooser/file_chooser.h"
#include "file_chooser/file_dialog_answer.h"

#include <QCoroSignal>
#include <QDir>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QUrl>
#include <QWindow>

#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace melodeck {

QCoro::Task<std::optional<QString>> QtSaveFileDialog::chooseSavePath(QString suggestedName,
                                                                     QString extension)
{
    QPointer<QWindow> window = dialogHostWindow();
    QQmlEngine *engine = window ? qmlEngine(window.data()) : nullptr;
    if (!engine)
        throw std::runtime_error("No window to open the save dialog over.");
    QQmlComponent component(engine);
    component.setData("import QtQuick.Dialogs\nFileDialog { fileMode: FileDialog.SaveFile }",
                      QUrl());
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const std::unique_ptr<QObject> dialog(component.createWithInitialProperties(
        {{u"parentWindow"_s, QVariant::fromValue<QWindow *>(window.data())},
         {u"currentFolder"_s, QUrl::fromLocalFile(folder)},
         {u"selectedFile"_s, QUrl::fromLocalFile(QDir(folder).filePath(suggestedName))},
         {u"defaultSuffix"_s, extension},
         {u"nameFilters"_s,
          QStringList{fileChoiceNameFilter({QString(), extension.toUpper(), {extension}})}}}));
    if (!dialog)
        throw std::runtime_error("The save dialog cannot be made: " +
                                 component.errorString().toStdString());
    FileDialogAnswer answer;
    QObject::connect(dialog.get(), SIGNAL(accepted()), &answer, SLOT(accept()));
    QObject::connect(dialog.get(), SIGNAL(rejected()), &answer, SLOT(reject()));
    QMetaObject::invokeMethod(dialog.get(), "open");
    co_await qCoro(&answer, &FileDialogAnswer::answered);
    if (!answer.accepted())
        co_return std::nullopt;
    const QUrl chosen = dialog->property("selectedFile").toUrl();
    co_return chosen.isLocalFile() ? std::optional(chosen.toLocalFile()) : std::nullopt;
}

} // namespace melodeck
