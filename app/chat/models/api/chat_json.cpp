/*
 * Reads times and lenient integers out of JSON for the chat records. The required form of a time
 * adds only a presence check; the kind and format checks are in the optional form.
 */
#include "chat/models/api/chat_json.h"

#include "models/api/utf8_text.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace melodeck {

ChatInstant requiredInstant(const JsonReader &reader, std::string_view key)
{
    // Checked first because optionalInstant returns nothing for an absent key, and that result is
    // dereferenced below.
    if (!reader.has(key))
        reader.fail(key, "is required");
    return *optionalInstant(reader, key);
}

std::optional<ChatInstant> optionalInstant(const JsonReader &reader, std::string_view key)
{
    const nlohmann::ordered_json *found = reader.value(key);
    if (found == nullptr)
        return std::nullopt;
    if (!found->is_string())
        reader.fail(key, "must be an ISO-8601 date-time text");
    const std::optional<ChatInstant> parsed =
        ChatInstant::parse(utf8Text(found->get_ref<const std::string &>()));
    if (!parsed)
        reader.fail(key, "is not an ISO-8601 date-time");
    return parsed;
}

std::optional<qint64> decimalIntValue(const nlohmann::ordered_json &value)
{
    if (value.is_string()) {
        // The whole text must match: " +42 " passes, while "", "1.5" and "12abc" give nothing.
        // Values that are not text skip this check.
        static const QRegularExpression decimal(u"^\\s*[+-]?[0-9]+\\s*\\z"_s);
        const QString text = utf8Text(value.get_ref<const std::string &>());
        if (!decimal.match(text).hasMatch())
            return std::nullopt;
    }
    return intValue(value);
}

} // namespace melodeck
