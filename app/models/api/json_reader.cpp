/*
 * Reads typed values out of one JSON object and turns broken rules into RecordFormatError. Lookups
 * go through value(), which treats null as missing; the kind helpers then check what was found,
 * and integerOf and dateTimeOf convert it. The strict readers throw through fail(), which adds the
 * record name and key to the message. The lenient readers hand the value to the free functions
 * intValue and boolValue, which give nothing for input they cannot read.
 */
#include "models/api/json_reader.h"

#include "models/api/iso_date_time.h"
#include "models/api/utf8_text.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace melodeck {

namespace {

// A double holds 2^63 exactly but not the largest qint64, 2^63 - 1, so the bound is the first
// value that no longer fits.
constexpr double kInt64Bound = 9223372036854775808.0; // 2^63

std::optional<qint64> truncatedReal(double real)
{
    const double truncated = std::trunc(real);
    // Casting a double outside the qint64 range is undefined behaviour, so the range is tested
    // first. The upper test is ">=" because 2^63 itself does not fit, while -2^63 does. NaN and
    // infinities fail isfinite.
    if (!std::isfinite(truncated) || truncated >= kInt64Bound || truncated < -kInt64Bound)
        return std::nullopt;
    return static_cast<qint64>(truncated);
}

// A JSON integer as qint64; unsigned values beyond qint64 give nothing.
std::optional<qint64> exactInteger(const Json &value)
{
    // The library stores non-negative integers it parses as unsigned, so a plain 5 takes this
    // branch too. Reading 9223372036854775808 directly as signed would wrap to a negative number.
    if (value.is_number_unsigned()) {
        const auto unsignedValue = value.get<std::uint64_t>();
        if (unsignedValue > static_cast<std::uint64_t>(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return static_cast<qint64>(unsignedValue);
    }
    return value.get<std::int64_t>();
}

std::optional<qint64> parseIntegerText(const QString &text)
{
    // The sign, hexadecimal digits and decimal digits are separate groups: "-0x1F" gives -31 and
    // "+12" gives 12, while "1.5", "0x" and an empty text do not match.
    static const QRegularExpression pattern(u"^([+-]?)(?:0[xX]([0-9a-fA-F]+)|([0-9]+))\\z"_s);
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    bool ok = false;
    const bool hexadecimal = match.hasCaptured(2);
    const qint64 magnitude = hexadecimal ? match.capturedView(2).toLongLong(&ok, 16)
                                         : match.capturedView(3).toLongLong(&ok, 10);
    if (!ok)
        return std::nullopt;
    // The magnitude was parsed without its sign and is never negative, so negating it cannot
    // overflow.
    return match.capturedView(1) == u"-" ? -magnitude : magnitude;
}

// The value must already be known to be a string; get_ref throws the library's own type error for
// any other kind, not RecordFormatError.
QString textOf(const Json &value)
{
    return utf8Text(value.get_ref<const std::string &>());
}

} // namespace

std::optional<qint64> intValue(const Json &value)
{
    // This test covers signed and unsigned integers alike. It keeps them away from the path
    // through double, which would lose digits above 2^53.
    if (value.is_number_integer())
        return exactInteger(value);
    if (value.is_number_float())
        return truncatedReal(value.get<double>());
    if (value.is_string())
        return parseIntegerText(textOf(value));
    return std::nullopt;
}

std::optional<bool> boolValue(const Json &value)
{
    if (value.is_boolean())
        return value.get<bool>();
    if (value.is_number())
        return value.get<double>() != 0.0;
    if (value.is_string()) {
        const QString text = textOf(value).trimmed().toLower();
        // Only these four spellings count, so " TRUE " is true, but "yes" or "2" gives nothing
        // even though the number 2 is true.
        if (text == "true"_L1 || text == "1"_L1)
            return true;
        if (text == "false"_L1 || text == "0"_L1)
            return false;
    }
    return std::nullopt;
}

JsonReader::JsonReader(const Json &json, std::string recordName)
    : m_json(json), m_recordName(std::move(recordName))
{
    // Checking once here lets each later lookup rely on m_json being an object.
    if (!m_json.is_object())
        throw RecordFormatError(m_recordName + ": expected a JSON object");
}

const Json *JsonReader::value(std::string_view key) const
{
    const auto found = m_json.find(key);
    if (found == m_json.end() || found->is_null())
        return nullptr;
    return &*found;
}

std::optional<std::string_view>
JsonReader::firstPresent(std::initializer_list<std::string_view> keys) const
{
    for (const std::string_view key : keys) {
        if (has(key))
            return key;
    }
    return std::nullopt;
}

void JsonReader::fail(std::string_view key, std::string_view problem) const
{
    throw RecordFormatError(m_recordName + ": key \"" + std::string(key) + "\" " +
                            std::string(problem));
}

// The kind test arrives as a pointer to a Json member function, so one helper serves texts,
// booleans, numbers, lists and objects. It runs only on a value that is present.
const Json *JsonReader::optionalOfKind(std::string_view key, bool (Json::*isKind)() const noexcept,
                                       std::string_view kindName) const
{
    const Json *found = value(key);
    if (found != nullptr && !(found->*isKind)())
        fail(key, "must be " + std::string(kindName));
    return found;
}

const Json &JsonReader::requiredOfKind(std::string_view key, bool (Json::*isKind)() const noexcept,
                                       std::string_view kindName) const
{
    if (value(key) == nullptr)
        fail(key, "is required");
    // fail() does not return, so the key is known to hold a value here and the pointer is never
    // null.
    return *optionalOfKind(key, isKind, kindName);
}

// Checks the kind itself because optional keys and list elements reach it without passing through
// requiredOfKind. A fraction such as 3.0 is refused, since the JSON library stores it as a real.
qint64 JsonReader::integerOf(std::string_view key, const Json &value) const
{
    if (!value.is_number_integer())
        fail(key, "must be an integer");
    const std::optional<qint64> integer = exactInteger(value);
    if (!integer)
        fail(key, "is out of range");
    return *integer;
}

QDateTime JsonReader::dateTimeOf(std::string_view key, const Json &value) const
{
    if (!value.is_string())
        fail(key, "must be an ISO-8601 date-time text");
    const std::optional<QDateTime> parsed = parseIsoDateTime(textOf(value));
    if (!parsed)
        fail(key, "is not an ISO-8601 date-time");
    return *parsed;
}

qint64 JsonReader::requiredInt(std::string_view key) const
{
    return integerOf(key, requiredOfKind(key, &Json::is_number_integer, "an integer"));
}

std::optional<qint64> JsonReader::optionalInt(std::string_view key) const
{
    const Json *found = value(key);
    if (found == nullptr)
        return std::nullopt;
    return integerOf(key, *found);
}

qint64 JsonReader::optionalInt(std::string_view key, qint64 fallback) const
{
    // The fallback stands in for a missing or null key only; a value of the wrong kind still
    // throws. The text, boolean and real overloads with a fallback behave the same way.
    return optionalInt(key).value_or(fallback);
}

QString JsonReader::requiredText(std::string_view key) const
{
    return textOf(requiredOfKind(key, &Json::is_string, "a text"));
}

std::optional<QString> JsonReader::optionalText(std::string_view key) const
{
    const Json *found = optionalOfKind(key, &Json::is_string, "a text");
    return found ? std::optional<QString>(textOf(*found)) : std::nullopt;
}

QString JsonReader::optionalText(std::string_view key, const QString &fallback) const
{
    return optionalText(key).value_or(fallback);
}

bool JsonReader::requiredBool(std::string_view key) const
{
    return requiredOfKind(key, &Json::is_boolean, "a boolean").get<bool>();
}

std::optional<bool> JsonReader::optionalBool(std::string_view key) const
{
    const Json *found = optionalOfKind(key, &Json::is_boolean, "a boolean");
    return found ? std::optional<bool>(found->get<bool>()) : std::nullopt;
}

bool JsonReader::optionalBool(std::string_view key, bool fallback) const
{
    return optionalBool(key).value_or(fallback);
}

bool JsonReader::trueOnlyFlag(std::string_view key) const
{
    // Reads through value() rather than optionalOfKind so that a wrong kind does not throw: 1 and
    // "true" both give false.
    const Json *found = value(key);
    return found != nullptr && found->is_boolean() && found->get<bool>();
}

std::optional<double> JsonReader::optionalReal(std::string_view key) const
{
    const Json *found = optionalOfKind(key, &Json::is_number, "a number");
    return found ? std::optional<double>(found->get<double>()) : std::nullopt;
}

double JsonReader::optionalReal(std::string_view key, double fallback) const
{
    return optionalReal(key).value_or(fallback);
}

qint64 JsonReader::optionalTruncatedInt(std::string_view key, qint64 fallback) const
{
    const Json *found = value(key);
    if (found == nullptr)
        return fallback;
    // Integers skip the conversion to double and stay exact. Reals lose their fraction, so 3.9
    // gives 3 and -3.9 gives -3, while a text fails, unlike in lenientInt.
    if (found->is_number_integer())
        return integerOf(key, *found);
    if (!found->is_number_float())
        fail(key, "must be a number");
    const std::optional<qint64> truncated = truncatedReal(found->get<double>());
    if (!truncated)
        fail(key, "is out of range");
    return *truncated;
}

std::optional<qint64> JsonReader::lenientInt(std::string_view key) const
{
    const Json *found = value(key);
    return found == nullptr ? std::nullopt : intValue(*found);
}

std::optional<bool> JsonReader::lenientBool(std::string_view key) const
{
    const Json *found = value(key);
    return found == nullptr ? std::nullopt : boolValue(*found);
}

QDateTime JsonReader::requiredDateTime(std::string_view key) const
{
    const Json *found = value(key);
    if (found == nullptr)
        fail(key, "is required");
    return dateTimeOf(key, *found);
}

std::optional<QDateTime> JsonReader::optionalDateTime(std::string_view key) const
{
    const Json *found = value(key);
    if (found == nullptr)
        return std::nullopt;
    return dateTimeOf(key, *found);
}

std::optional<QDateTime> JsonReader::localDateTime(std::string_view key) const
{
    const std::optional<QDateTime> parsed = optionalDateTime(key);
    if (!parsed)
        return std::nullopt;
    // A text without a zone was already parsed as local time, so this changes the representation
    // of zoned values only; the instant stays the same.
    return parsed->toLocalTime();
}

QStringList JsonReader::filteredTextList(std::string_view key) const
{
    QStringList texts;
    const Json *found = optionalOfKind(key, &Json::is_array, "a list");
    if (found == nullptr)
        return texts;
    // Elements of other kinds are skipped without an error: ["a", 1, null, "b"] gives "a" and "b".
    for (const Json &element : *found) {
        if (element.is_string())
            texts.append(textOf(element));
    }
    return texts;
}

QStringList JsonReader::strictTextList(std::string_view key) const
{
    QStringList texts;
    const Json *found = optionalOfKind(key, &Json::is_array, "a list");
    if (found == nullptr)
        return texts;
    for (const Json &element : *found) {
        // One bad element, null included, rejects the whole list, and the texts gathered so far
        // are dropped.
        if (!element.is_string())
            fail(key, "must hold only texts");
        texts.append(textOf(element));
    }
    return texts;
}

std::optional<QList<qint64>> JsonReader::optionalIntList(std::string_view key) const
{
    const Json *found = optionalOfKind(key, &Json::is_array, "a list");
    if (found == nullptr)
        return std::nullopt;
    QList<qint64> integers;
    for (const Json &element : *found)
        integers.append(integerOf(key, element));
    // An empty JSON list gives an empty QList, which callers can tell apart from the nothing
    // returned for a missing key.
    return integers;
}

} // namespace melodeck
