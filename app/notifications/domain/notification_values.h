#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <optional>
#include <string_view>

namespace melodeck {

// How a notification record reads its own values.
namespace notification_values {

// A text's trimmed form when it is not empty; nothing for any other value.
std::optional<QString> stringValue(const nlohmann::ordered_json *value);
// An integer as it is; anything else through its text form as a base-10 integer, so that
// "12" gives 12 and 12.0 gives nothing.
std::optional<qint64> intValue(const nlohmann::ordered_json *value);
// A non-empty text read as an ISO-8601 date-time (local time without a zone), in UTC.
std::optional<QDateTime> dateTimeValue(const nlohmann::ordered_json *value);

} // namespace notification_values

// How a notification's `data` map is read by its readers (destinations, push handling):
// a missing key and a null value count alike.
namespace notification_data {

// The key's value in an object, or null when missing, null or not an object.
const nlohmann::ordered_json *valueOf(const nlohmann::ordered_json &data, std::string_view key);
// The first key whose value is an integer, a finite number within 64 bits (truncated toward
// zero) or a text that parses as an integer.
std::optional<qint64> firstInt(const nlohmann::ordered_json &data,
                               std::initializer_list<std::string_view> keys);
// The first key whose value, as text and trimmed, is not empty.
std::optional<QString> firstString(const nlohmann::ordered_json &data,
                                   std::initializer_list<std::string_view> keys);
// A list of ids: a JSON list, a comma-separated text or a text holding a JSON list.
QList<qint64> intList(const nlohmann::ordered_json &value);
// The first non-empty list of "song_ids", then "songIds".
QList<qint64> firstIntList(const nlohmann::ordered_json &data);

} // namespace notification_data

} // namespace melodeck
