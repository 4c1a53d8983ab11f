/*
 * Reads single JSON values into Qt types, answering unusable input with an empty optional. The
 * one-argument readers do the conversion; the keyed ones find the value through liveField and hand
 * it on, so both forms follow the same rules. liveTransposeSteps adds a range check on top of
 * liveInt, and liveMap copies a nested object.
 */
#include "features/live/domain/live_values.h"

#include "models/api/decimal_integer.h"
#include "models/api/iso_date_time.h"
#include "models/api/setlist_song_response.h"
#include "models/api/utf8_text.h"

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace melodeck {

namespace {

// A double holds 2^63 exactly but not the largest qint64, 2^63 - 1. Hence liveInt refuses values
// equal to the bound above, yet accepts -2^63 below.
constexpr double kInt64Bound = 9223372036854775808.0; // 2^63
constexpr qint64 kMaxTransposeSteps = SetlistSongResponse::maxTransposeSteps;

} // namespace

std::optional<qint64> liveInt(const Json &value)
{
    // Must come before the is_number_integer test, which is also true for unsigned numbers: a
    // value above the qint64 maximum would otherwise be converted to a wrong number.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return static_cast<qint64>(number);
    }
    if (value.is_number_integer())
        return value.get<std::int64_t>();
    if (value.is_number_float()) {
        // Drops the fraction towards zero: 2.9 gives 2 and -2.9 gives -2. The range is checked
        // before the cast because casting a double that does not fit is undefined behaviour.
        const double truncated = std::trunc(value.get<double>());
        if (!std::isfinite(truncated) || truncated >= kInt64Bound || truncated < -kInt64Bound)
            return std::nullopt;
        return static_cast<qint64>(truncated);
    }
    if (value.is_string())
        return decimalInteger(utf8Text(value.get_ref<const std::string &>()));
    return std::nullopt;
}

std::optional<QString> liveText(const Json &value)
{
    if (value.is_null())
        return std::nullopt;
    // Other values give their JSON text, so 42 reads as "42" and true as "true".
    const QString text = value.is_string() ? utf8Text(value.get_ref<const std::string &>())
                                           : QString::fromStdString(value.dump());
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional(trimmed);
}

std::optional<bool> liveBool(const Json &value)
{
    if (value.is_boolean())
        return value.get<bool>();
    if (value.is_number())
        return value.get<double>() != 0.0;
    const std::optional<QString> text = liveText(value);
    if (!text)
        return std::nullopt;
    const QString lower = text->toLower();
    if (lower == "true"_L1 || lower == "1"_L1 || lower == "yes"_L1 || lower == "y"_L1)
        return true;
    if (lower == "false"_L1 || lower == "0"_L1 || lower == "no"_L1 || lower == "n"_L1)
        return false;
    return std::nullopt;
}

std::optional<QDateTime> liveDateTime(const Json &value)
{
    // Checked before liveText, which would turn a number into digits and pass them to the date
    // parser.
    if (!value.is_string())
        return std::nullopt;
    const std::optional<QString> text = liveText(value);
    if (!text)
        return std::nullopt;
    const std::optional<QDateTime> parsed = parseIsoDateTime(*text);
    return parsed ? std::optional(parsed->toLocalTime()) : std::nullopt;
}

// The pointer leads into the given object, so it is usable only while that object lives and is not
// changed. A key holding null gives a pointer to the null value, not nullptr.
const Json *liveField(const Json &object, std::string_view key)
{
    if (!object.is_object())
        return nullptr;
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

std::optional<qint64> liveInt(const Json &object, std::string_view key)
{
    const Json *found = liveField(object, key);
    return found ? liveInt(*found) : std::nullopt;
}

std::optional<QString> liveText(const Json &object, std::string_view key)
{
    const Json *found = liveField(object, key);
    return found ? liveText(*found) : std::nullopt;
}

std::optional<bool> liveBool(const Json &object, std::string_view key)
{
    const Json *found = liveField(object, key);
    return found ? liveBool(*found) : std::nullopt;
}

std::optional<QDateTime> liveDateTime(const Json &object, std::string_view key)
{
    const Json *found = liveField(object, key);
    return found ? liveDateTime(*found) : std::nullopt;
}

std::optional<qint64> liveTransposeSteps(const Json &object, std::string_view key)
{
    const std::optional<qint64> steps = liveInt(object, key);
    if (!steps || *steps < -kMaxTransposeSteps || *steps > kMaxTransposeSteps)
        return std::nullopt;
    return steps;
}

Json liveMap(const Json &object, std::string_view key)
{
    const Json *found = liveField(object, key);
    return found && found->is_object() ? *found : Json::object();
}

} // namespace melodeck
