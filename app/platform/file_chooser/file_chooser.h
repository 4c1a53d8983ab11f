#pragma once

#include <QCoroTask>
#include <QString>
#include <QStringList>

#include <optional>

namespace melodeck {

// What the user is asked to pick: the dialog's title, the label of the file kinds and the
// extensions offered (without dots; any letter case matches).
struct FileChoice
{
    QString title;
    QString filterLabel;
    QStringList extensions;
};

// The platform's dialog that picks one file to open.
class FileChooser
{
public:
    virtual ~FileChooser() = default;
    // The chosen file's path; none when the user cancelled. A dialog that cannot open throws.
    virtual QCoro::Task<std::optional<QString>> chooseFile(FileChoice choice) = 0;
};

// The Qt Quick file dialog over the application's focused window, starting in
// `dialogStartFolder()`.
class QuickFileChooser final : public FileChooser
{
public:
    QCoro::Task<std::optional<QString>> chooseFile(FileChoice choice) override;
};

// "Label (*.a *.A *.b *.B)": the dialog's filter of the choice.
QString fileChoiceNameFilter(const FileChoice &choice);

} // namespace melodeck
