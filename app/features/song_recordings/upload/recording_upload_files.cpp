/*
 * Copies a finished recording to a place the user picks, and deletes upload files. A result of
 * false means that nothing was saved and nothing broke; read, write and delete failures are
 * thrown.
 */
#include "features/song_recordings/upload/recording_upload_files.h"

#include "file_chooser/save_file_dialog.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// The text after the last "."; "wav" when there is none or nothing follows it.
QString allowedExtension(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    // "take.m4a" gives "m4a"; "take." has its dot at 4, the last index of 5 characters, and gives
    // "wav", as does "take" with -1.
    if (dot < 0 || dot == name.size() - 1)
        return u"wav"_s;
    return name.mid(dot + 1);
}

} // namespace

QCoro::Task<bool> saveRecordingLocally(std::shared_ptr<SaveFileDialog> dialog, QString filePath,
                                       QString suggestedName)
{
    const QFileInfo source(filePath);
    // Checked before the dialog opens, so nobody picks a target for a missing or empty recording.
    if (!source.exists() || source.size() == 0)
        co_return false;
    auto chosen = dialog->chooseSavePath(suggestedName, allowedExtension(suggestedName));
    const std::optional<QString> target = co_await chosen;
    if (!target)
        co_return false;
    QFile input(filePath);
    if (!input.open(QIODevice::ReadOnly))
        throw std::runtime_error("The recording cannot be read: " +
                                 input.errorString().toStdString());
    const QByteArray bytes = input.readAll();
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a short
    // write leaves an existing file as it was.
    QSaveFile output(*target);
    if (!output.open(QIODevice::WriteOnly) || output.write(bytes) != bytes.size() ||
        !output.commit()) {
        throw std::runtime_error("The copy cannot be written: " +
                                 output.errorString().toStdString());
    }
    co_return true;
}

void deleteRecordingUploadFile(const QString &filePath)
{
    QFile file(filePath);
    // A file that is already gone counts as deleted, so repeating the call is harmless.
    if (file.exists() && !file.remove())
        throw std::runtime_error("The upload file cannot be deleted: " +
                                 file.errorString().toStdString());
}

} // namespace melodeck
