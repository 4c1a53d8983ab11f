#pragma once

#include <QDateTime>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

namespace melodeck {

// The lenient readers of the live records: a missing, null or ill-typed value gives nothing
// and never fails a record.

// An integer, another number with its fraction dropped, or a text holding a decimal integer.
std::optional<qint64> liveInt(const nlohmann::ordered_json &value);
// The value's text form, trimmed; nothing for null and for empty text.
std::optional<QString> liveText(const nlohmann::ordered_json &value);
// A boolean; a number (true unless 0); the texts "true", "1", "yes", "y", "false", "0", "no",
// "n" in any letter case.
std::optional<bool> liveBool(const nlohmann::ordered_json &value);
// The text as an ISO-8601 date and time, in local time.
std::optional<QDateTime> liveDateTime(const nlohmann::ordered_json &value);

// The key's value in an object (nothing for another value or a missing key), read as above.
const nlohmann::ordered_json *liveField(const nlohmann::ordered_json &object, std::string_view key);
std::optional<qint64> liveInt(const nlohmann::ordered_json &object, std::string_view key);
std::optional<QString> liveText(const nlohmann::ordered_json &object, std::string_view key);
std::optional<bool> liveBool(const nlohmann::ordered_json &object, std::string_view key);
std::optional<QDateTime> liveDateTime(const nlohmann::ordered_json &object, std::string_view key);
// A transposition as a set-list song may hold one, -24..24 steps; nothing for any other value,
// so that no step count from the wire reaches the chord engine unbounded.
std::optional<qint64> liveTransposeSteps(const nlohmann::ordered_json &object,
                                         std::string_view key);
// A copy of the key's object; an empty object for anything else.
nlohmann::ordered_json liveMap(const nlohmann::ordered_json &object, std::string_view key);

} // namespace melodeck
