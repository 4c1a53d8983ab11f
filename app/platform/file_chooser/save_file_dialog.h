#pragma once

#include <QCoroTask>
#include <QString>

#include <optional>

namespace melodeck {

// The system's save dialog: the path the user chose for a file, nothing when cancelled; a
// failure of the dialog itself is thrown.
class SaveFileDialog
{
public:
    virtual ~SaveFileDialog() = default;
    // `extension` without its dot is the one type offered.
    virtual QCoro::Task<std::optional<QString>> chooseSavePath(QString suggestedName,
                                                               QString extension) = 0;
};

// Where the save and folder dialogs start: the documents folder, or the home folder when the
// account has none, so that the path first offered is one a file can be written to.
QString dialogStartFolder();

// Qt Quick's file dialog (the native one where the platform has it) over the active window,
// starting in `dialogStartFolder()`.
class QtSaveFileDialog final : public SaveFileDialog
{
public:
    QCoro::Task<std::optional<QString>> chooseSavePath(QString suggestedName,
                                                       QString extension) override;
};

} // namespace melodeck
