/*
 * Turns loosely typed JSON into Qt values under two sets of rules. The record readers take a
 * pointer, so a missing value can be passed as null, and they accept few JSON types. The `data`
 * readers look keys up through valueOf, which folds a missing key, a null and a non-object into
 * one null pointer, and go on to the next key until one gives a usable value. A value that does
 * not fit gives nothing or is left out of a list.
 */
#include "notifications/domain/notification_values.h"

#include "models/api/decimal_integer.h"
#include "models/api/iso_date_time.h"
#include "models/api/json_reader.h"
#include "json/bounded_json.h"

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace melodeck {

namespace {

// Precondition: the value is a string, since get_ref throws for another type. Each caller tests
// is_string first.
QString textOf(const Json &value)
{
    return QString::fromStdString(value.get_ref<const std::string &>());
}

// The text form of any value, as the readers of `data` compare it.
QString displayText(const Json &value)
{
    if (value.is_string())
        return textOf(value);
    // A number, boolean, list or object gives its JSON text, so firstString can return "12" or
    // "true".
    return QString::fromStdString(value.dump());
}

} // namespace

namespace notification_values {

std::optional<QString> stringValue(const Json *value)
{
    if (value == nullptr || !value->is_string())
        return std::nullopt;
    const QString trimmed = textOf(*value).trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
}

std::optional<qint64> intValue(const Json *value)
{
    if (value == nullptr || value->is_null())
        return std::nullopt;
    // The qualified name is needed: a bare intValue here would find this function, which takes a
    // pointer. 12.0 is not stored as an integer, so it passes both tests and ends as nothing.
    if (value->is_number_integer())
        return melodeck::intValue(*value);
    if (value->is_string())
        return decimalInteger(textOf(*value));
    // Numbers with a fraction part, booleans, lists and objects have no integer text.
    return std::nullopt;
}

std::optional<QDateTime> dateTimeValue(const Json *value)
{
    const std::optional<QString> text = stringValue(value);
    if (!text)
        return std::nullopt;
    const std::optional<QDateTime> parsed = parseIsoDateTime(*text);
    if (!parsed)
        return std::nullopt;
    // One zone for all results: 12:00 at +02:00 becomes 10:00 UTC.
    return parsed->toUTC();
}

} // namespace notification_values

namespace notification_data {

const Json *valueOf(const Json &data, std::string_view key)
{
    if (!data.is_object())
        return nullptr;
    const auto found = data.find(key);
    if (found == data.end() || found->is_null())
        return nullptr;
    // Points into `data`, so it holds only while `data` lives and is not changed.
    return &*found;
}

std::optional<qint64> firstInt(const Json &data, std::initializer_list<std::string_view> keys)
{
    for (const std::string_view key : keys) {
        if (const Json *value = valueOf(data, key)) {
            // A key that is present but unreadable does not end the search: with "x" under the
            // first key and 7 under the second, the result is 7.
            if (const std::optional<qint64> number = melodeck::intValue(*value))
                return number;
        }
    }
    return std::nullopt;
}

std::optional<QString> firstString(const Json &data, std::initializer_list<std::string_view> keys)
{
    for (const std::string_view key : keys) {
        if (const Json *value = valueOf(data, key)) {
            const QString text = displayText(*value).trimmed();
            if (!text.isEmpty())
                return text;
        }
    }
    return std::nullopt;
}

QList<qint64> intList(const Json &value)
{
    QList<qint64> ids;
    if (value.is_array()) {
        // Unreadable elements are skipped one by one; order and duplicates stay.
        for (const Json &element : value) {
            if (const std::optional<qint64> id = melodeck::intValue(element))
                ids.append(*id);
        }
        return ids;
    }
    if (!value.is_string())
        return ids;
    const QString text = textOf(value).trimmed();
    if (text.isEmpty())
        return ids;
    if (text.startsWith(u'[')) {
        const QByteArray bytes = text.toUtf8();
        // A broken text such as "[3," gives an empty list and does not fall through to the comma
        // split.
        const Json decoded = parseJsonOrDiscarded(bytes);
        // A text that decodes to a text again is not read a second time.
        return decoded.is_discarded() || decoded.is_string() ? ids : intList(decoded);
    }
    for (const QString &piece : text.split(u',')) {
        // Each piece is wrapped as a JSON text so that it follows the same integer rules as a list
        // element: "3, x,5" gives 3 and 5.
        if (const std::optional<qint64> id =
                melodeck::intValue(Json(piece.trimmed().toStdString())))
            ids.append(*id);
    }
    return ids;
}

QList<qint64> firstIntList(const Json &data)
{
    for (const std::string_view key : {std::string_view("song_ids"), std::string_view("songIds")}) {
        if (const Json *value = valueOf(data, key)) {
            // An empty or unreadable "song_ids" does not hide "songIds"; the two lists are not
            // merged.
            QList<qint64> ids = intList(*value);
            if (!ids.isEmpty())
                return ids;
        }
    }
    return {};
}

} // namespace notification_data

} // namespace melodeck
