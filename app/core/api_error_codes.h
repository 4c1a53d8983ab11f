#pragma once

#include "core/api_error_message.h"

#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

namespace melodeck {

// Every service code with a fixed message (162 of them).
QStringList knownApiErrorCodes();
// The status key of an HTTP status ("api_errors.not_found" for 404), if it has one.
std::optional<QString> statusMessageKey(std::optional<int> status);
// The message for a service code; codes outside the table fall back to the detail or the
// status. `params` is an object or null.
std::optional<ApiErrorMessage> messageForCode(const QString &code,
                                              const std::optional<QString> &detail,
                                              const nlohmann::ordered_json &params,
                                              std::optional<int> status);

// The text value of a JSON value: text trimmed, other values in their plain text form,
// null gives nothing.
std::optional<QString> jsonTextValue(const nlohmann::ordered_json *value);

} // namespace melodeck
