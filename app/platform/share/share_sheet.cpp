/*
 * Shares files by saving them: a lone file goes to the path the save dialog returns, several go
 * into one chosen folder under names not yet taken there. Both routes end in the same
 * all-or-nothing write, whose exception passes through the coroutine to whoever awaits it.
 */
#include "share/share_sheet.h"

#include "file_chooser/dialog_start_folder.h"
#include "file_chooser/quick_dialog.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace melodeck {

QCoro::Task<std::optional<QString>> QtFolderDialog::chooseFolder(QString title)
{
    const QString folder = dialogStartFolder();
    auto choosing = runQuickDialog(
        "import QtQuick.Dialogs\nFolderDialog {}",
        {{u"title"_s, title}, {u"currentFolder"_s, QUrl::fromLocalFile(folder)}}, "selectedFolder");
    const std::optional<QUrl> chosen = co_await choosing;
    // A cancelled dialog and a folder that is no local path both give nullopt, so callers can't
    // tell them apart.
    co_return chosen && chosen->isLocalFile() ? std::optional(chosen->toLocalFile()) : std::nullopt;
}

void writeSharedFile(const QString &path, const QByteArray &bytes)
{
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failure
    // before that leaves an existing file untouched.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error("Cannot write " + path.toStdString() + ": " +
                                 file.errorString().toStdString());
}

QString freeFilePath(const QString &folder, const QString &name)
{
    const QDir dir(folder);
    QString path = dir.filePath(name);
    const QFileInfo info(name);
    // Only the last suffix is split off: a taken "archive.tar.gz" becomes "archive.tar (2).gz",
    // and a name without a suffix gets the number at its end.
    const QString base = info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? QString() : u"."_s + info.suffix();
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = dir.filePath(u"%1 (%2)%3"_s.arg(base).arg(n).arg(suffix));
    return path;
}

SaveDialogShareSheet::SaveDialogShareSheet(std::shared_ptr<SaveFileDialog> saveDialog,
                                           std::shared_ptr<FolderDialog> folderDialog)
    : m_saveDialog(std::move(saveDialog)), m_folderDialog(std::move(folderDialog))
{
}

QCoro::Task<> SaveDialogShareSheet::share(QList<SharedFile> files, QString title, QString subject)
{
    Q_UNUSED(subject);
    if (files.isEmpty())
        co_return;
    if (files.size() == 1) {
        const SharedFile file = files.first();
        auto choosing =
            m_saveDialog->chooseSavePath(file.displayName, QFileInfo(file.displayName).suffix());
        const std::optional<QString> path = co_await choosing;
        if (path)
            writeSharedFile(*path, file.bytes);
        co_return;
    }
    auto choosing = m_folderDialog->chooseFolder(title);
    const std::optional<QString> folder = co_await choosing;
    if (!folder)
        co_return;
    // Each file is on disk before the next name is looked up, so two files both called "a.png"
    // become "a.png" and "a (2).png". A failed write stops the loop, and the files already written
    // stay.
    for (const SharedFile &file : files)
        writeSharedFile(freeFilePath(*folder, file.displayName), file.bytes);
}

} // namespace melodeck
