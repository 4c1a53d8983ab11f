#pragma once

#include "file_chooser/save_file_dialog.h"

#include <QStringList>

#include <optional>
#include <stdexcept>

namespace melodeck::test {

// The save dialog as a test answers it: the chosen path (none: cancelled) or a failure; it
// records what each opening offered ("<name>|<extension>").
class FakeSaveFileDialog final : public SaveFileDialog
{
public:
    std::optional<QString> answer;
    std::optional<QString> failure;
    QStringList openings;

    QCoro::Task<std::optional<QString>> chooseSavePath(QString suggestedName,
                                                       QString extension) override
    {
        openings << suggestedName + QLatin1Char('|') + extension;
        if (failure)
            throw std::runtime_error(failure->toStdString());
        co_return std::optional<QString>(answer); // a copy: QCoro moves what it returns
    }
};

} // namespace melodeck::test
