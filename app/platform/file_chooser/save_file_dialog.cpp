#include "file_chooser/save_file_dialog.h"

#include "file_chooser/file_chooser.h"
#include "file_chooser/quick_dialog.h"

#include <QDir>
#include <QStandardPaths>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace melodeck {

QString dialogStartFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QDir(documents).exists())
        return documents;
    return QDir::homePath();
}

QCoro::Task<std::optional<QString>> QtSaveFileDialog::chooseSavePath(QString suggestedName,
                                                                     QString extension)
{
    const QString folder = dialogStartFolder();
    auto choosing = runQuickDialog(
        "import QtQuick.Dialogs\nFileDialog { fileMode: FileDialog.SaveFile }",
        {{u"currentFolder"_s, QUrl::fromLocalFile(folder)},
         {u"selectedFile"_s, QUrl::fromLocalFile(QDir(folder).filePath(suggestedName))},
         {u"defaultSuffix"_s, extension},
         {u"nameFilters"_s,
          QStringList{fileChoiceNameFilter({QString(), extension.toUpper(), {extension}})}}},
        "selectedFile");
    const std::optional<QUrl> chosen = co_await choosing;
    co_return chosen && chosen->isLocalFile() ? std::optional(chosen->toLocalFile()) : std::nullopt;
}

} // namespace melodeck
