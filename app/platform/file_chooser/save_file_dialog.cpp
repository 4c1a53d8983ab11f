/*
 * Describes a save dialog for one file type, hands it to runQuickDialog and turns the chosen URL
 * into a local path.
 */
#include "file_chooser/save_file_dialog.h"

#include "file_chooser/dialog_start_folder.h"
#include "file_chooser/file_chooser.h"
#include "file_chooser/quick_dialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace melodeck {

QCoro::Task<std::optional<QString>> QtSaveFileDialog::chooseSavePath(QString suggestedName,
                                                                     QString extension)
{
    // One folder serves both as the place shown and as the base of the suggested file, so the two
    // agree.
    const QString folder = dialogStartFolder();
    // For the extension "pdf" the filter reads "PDF (*.pdf *.PDF)", and "pdf" is also the suffix
    // for a name typed without one.
    auto choosing = runQuickDialog(
        "import QtQuick.Dialogs\nFileDialog { fileMode: FileDialog.SaveFile }",
        {{u"currentFolder"_s, QUrl::fromLocalFile(folder)},
         // Qt Quick's own dialog says "Open" in every mode; the words are Qt's, as are its
         // other buttons'.
         {u"acceptLabel"_s, QCoreApplication::translate("QPlatformTheme", "Save")},
         {u"selectedFile"_s, QUrl::fromLocalFile(QDir(folder).filePath(suggestedName))},
         {u"defaultSuffix"_s, extension},
         {u"nameFilters"_s,
          QStringList{fileChoiceNameFilter({QString(), extension.toUpper(), {extension}})}}},
        "selectedFile");
    const std::optional<QUrl> chosen = co_await choosing;
    // A URL that is not a local file gives nothing, just as a cancel does.
    co_return chosen && chosen->isLocalFile() ? std::optional(chosen->toLocalFile()) : std::nullopt;
}

} // namespace melodeck
