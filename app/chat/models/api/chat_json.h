#pragma once

#include "chat/models/api/chat_instant.h"
#include "models/api/json_reader.h"

#include <optional>
#include <string_view>

namespace melodeck {

// Strict ISO-8601 times to the microsecond: absent (or null) where optional, anything but a
// valid date-time text fails the record.
ChatInstant requiredInstant(const JsonReader &reader, std::string_view key);
std::optional<ChatInstant> optionalInstant(const JsonReader &reader, std::string_view key);
// The key's object read by T::fromJson when it is present; a value of another kind fails.
template <typename T>
std::optional<T> strictNestedObject(const JsonReader &reader, std::string_view key)
{
    const nlohmann::ordered_json *found = reader.value(key);
    if (found == nullptr)
        return std::nullopt;
    if (!found->is_object())
        reader.fail(key, "must be an object");
    return T::fromJson(*found);
}

// A lenient integer of the socket's envelope: an integer as it is, another number truncated
// toward zero, a text that is a decimal integer; anything else gives nothing.
std::optional<qint64> decimalIntValue(const nlohmann::ordered_json &value);

} // namespace melodeck
