/*
 * Turns a FileChoice into the properties of a Qt Quick dialog, lets runQuickDialog show it, and
 * turns the URL it gives back into a string.
 */
#include "file_chooser/file_chooser.h"

#include "file_chooser/dialog_start_folder.h"
#include "file_chooser/quick_dialog.h"

#include <QStringList>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace melodeck {

QString fileChoiceNameFilter(const FileChoice &choice)
{
    QStringList patterns;
    for (const QString &extension : choice.extensions) {
        patterns.append(u"*."_s + extension.toLower());
        // Both cases are listed for filters that tell them apart: "png" gives *.png and *.PNG,
        // while "123" has no case and is listed once.
        if (extension.toUpper() != extension.toLower())
            patterns.append(u"*."_s + extension.toUpper());
    }
    return choice.filterLabel + u" ("_s + patterns.join(u' ') + u')';
}

QCoro::Task<std::optional<QString>> QuickFileChooser::chooseFile(FileChoice choice)
{
    auto choosing = runQuickDialog("import QtQuick.Dialogs\nFileDialog {}",
                                   {{u"title"_s, choice.title},
                                    {u"currentFolder"_s, QUrl::fromLocalFile(dialogStartFolder())},
                                    {u"nameFilters"_s, QStringList{fileChoiceNameFilter(choice)}}},
                                   "selectedFile");
    const std::optional<QUrl> file = co_await choosing;
    if (!file || file->isEmpty())
        co_return std::nullopt;
    // A URL that is not a local file has no path, so callers get its full URL text instead.
    co_return file->isLocalFile() ? file->toLocalFile() : file->toString();
}

} // namespace melodeck
