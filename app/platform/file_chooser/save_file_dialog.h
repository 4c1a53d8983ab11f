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

// Qt Quick's file dialog (the native one where the platform has it) over the active window,
// starting in `dialogStartFolder()`, its accept button reading "Save".
class QtSaveFileDialog final : public SaveFileDialog
{
public:
    QCoro::Task<std::optional<QString>> chooseSavePath(QString suggestedName,
                                                       QString extension) override;
};

} // namespace melodeck
