#pragma once

#include "core/api_error_message.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace melodeck {

// The message for a failed item of a server-side song import, from the worker's failure
// code and detail: the worker code table, else the detail, else "song_import.failed".
ApiErrorMessage buildImportFailureMessage(const std::optional<QString> &code,
                                          const std::optional<QString> &detail);
// Every worker code with a message of its own.
QStringList knownWorkerImportCodes();

} // namespace melodeck
