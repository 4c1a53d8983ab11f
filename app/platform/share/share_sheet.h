#pragma once

#include "file_chooser/save_file_dialog.h"

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QString>

#include <memory>

namespace melodeck {

// A file handed to the share sheet: its bytes, type and the name it is offered under.
struct SharedFile
{
    QByteArray bytes;
    QString mimeType;
    QString displayName;

    bool operator==(const SharedFile &other) const = default;
};

// The system's share sheet; returns once the user has shared or dismissed it. Throws when the
// files cannot be handed over.
class ShareSheet
{
public:
    virtual ~ShareSheet() = default;
    virtual QCoro::Task<> share(QList<SharedFile> files, QString title, QString subject) = 0;
};

// The platform's dialog that picks a folder; none when cancelled.
class FolderDialog
{
public:
    virtual ~FolderDialog() = default;
    virtual QCoro::Task<std::optional<QString>> chooseFolder(QString title) = 0;
};

// Qt Quick's folder dialog over the active window, starting in `dialogStartFolder()`.
class QtFolderDialog final : public FolderDialog
{
public:
    QCoro::Task<std::optional<QString>> chooseFolder(QString title) override;
};

// The desktop has no share sheet: one file is saved where the save dialog says, several go
// into the folder the folder dialog picks, each under its display name (a name taken there
// gets a number, so nothing is overwritten). A cancelled dialog shares nothing and is no
// failure.
class SaveDialogShareSheet final : public ShareSheet
{
public:
    SaveDialogShareSheet(std::shared_ptr<SaveFileDialog> saveDialog,
                         std::shared_ptr<FolderDialog> folderDialog);
    QCoro::Task<> share(QList<SharedFile> files, QString title, QString subject) override;

private:
    std::shared_ptr<SaveFileDialog> m_saveDialog;
    std::shared_ptr<FolderDialog> m_folderDialog;
};

// Writes the bytes to the path, whole or not at all; throws when it cannot.
void writeSharedFile(const QString &path, const QByteArray &bytes);
// A path in the folder for the name that no file holds yet: "name.png", "name (2).png", ...
QString freeFilePath(const QString &folder, const QString &name);

} // namespace melodeck
