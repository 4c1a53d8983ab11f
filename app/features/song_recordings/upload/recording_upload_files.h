#pragma once

#include <QCoroTask>
#include <QString>

#include <memory>

namespace melodeck {

class SaveFileDialog;

// Offers a copy of the file through the save dialog: true when the user saved one; false when
// the file is missing or empty (no dialog) or the dialog was cancelled. Failures propagate.
QCoro::Task<bool> saveRecordingLocally(std::shared_ptr<SaveFileDialog> dialog, QString filePath,
                                       QString suggestedName);

// Deletes the file when it exists; a file that stays throws.
void deleteRecordingUploadFile(const QString &filePath);

} // namespace melodeck
