#pragma once

#include "models/api/record_format_error.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace melodeck {

// Lenient integer: an integer as it is, a real truncated toward zero, a text parsed as a decimal
// (or "0x" hexadecimal) integer; anything else gives nothing. Never fails.
std::optional<qint64> intValue(const nlohmann::ordered_json &value);

// Lenient boolean: a boolean as it is, a number is true unless zero, the texts "true"/"1" and
// "false"/"0" (trimmed, any case); anything else gives nothing. Never fails.
std::optional<bool> boolValue(const nlohmann::ordered_json &value);

// Reads the keys of one JSON object, each by one named rule. A missing key and a null value read
// the same. Any violated rule throws RecordFormatError naming the record and the key, so a record
// is either read whole or not at all.
class JsonReader
{
public:
    // Throws when json is not an object.
    JsonReader(const nlohmann::ordered_json &json, std::string recordName);
    // The reader keeps a reference to the object, so it must outlive the reader.
    JsonReader(nlohmann::ordered_json &&json, std::string recordName) = delete;

    // The key's value, or nullptr when the key is missing or null.
    const nlohmann::ordered_json *value(std::string_view key) const;
    bool has(std::string_view key) const { return value(key) != nullptr; }
    // The first of the keys that holds a value; for records that accept several spellings.
    std::optional<std::string_view>
    firstPresent(std::initializer_list<std::string_view> keys) const;

    qint64 requiredInt(std::string_view key) const;
    std::optional<qint64> optionalInt(std::string_view key) const;
    qint64 optionalInt(std::string_view key, qint64 fallback) const;

    QString requiredText(std::string_view key) const;
    std::optional<QString> optionalText(std::string_view key) const;
    QString optionalText(std::string_view key, const QString &fallback) const;

    bool requiredBool(std::string_view key) const;
    std::optional<bool> optionalBool(std::string_view key) const;
    bool optionalBool(std::string_view key, bool fallback) const;
    // Only the JSON true is true; every other value, of any kind, is false.
    bool trueOnlyFlag(std::string_view key) const;

    // Optional number as real: an integer or a real, converted to real.
    std::optional<double> optionalReal(std::string_view key) const;
    double optionalReal(std::string_view key, double fallback) const;
    // Optional number as integer: an integer, or a real truncated toward zero.
    qint64 optionalTruncatedInt(std::string_view key, qint64 fallback) const;

    std::optional<qint64> lenientInt(std::string_view key) const;
    std::optional<bool> lenientBool(std::string_view key) const;

    QDateTime requiredDateTime(std::string_view key) const;
    std::optional<QDateTime> optionalDateTime(std::string_view key) const;
    // As optionalDateTime, then converted to local time.
    std::optional<QDateTime> localDateTime(std::string_view key) const;

    // Nested object: a value that is not an object is ignored; a failing object fails the parent.
    template <typename T> std::optional<T> nestedObject(std::string_view key) const
    {
        const nlohmann::ordered_json *found = value(key);
        if (found == nullptr || !found->is_object())
            return std::nullopt;
        return T::fromJson(*found);
    }

    // Nested object read strictly: absent or null gives nothing, any other kind fails.
    template <typename T> std::optional<T> optionalRecord(std::string_view key) const
    {
        const nlohmann::ordered_json *found =
            optionalOfKind(key, &nlohmann::ordered_json::is_object, "an object");
        if (found == nullptr)
            return std::nullopt;
        return T::fromJson(*found);
    }

    template <typename T> T requiredNestedObject(std::string_view key) const
    {
        return T::fromJson(requiredOfKind(key, &nlohmann::ordered_json::is_object, "an object"));
    }

    // Missing or null gives an empty list; every element must be an object read by T::fromJson.
    template <typename T> QList<T> recordList(std::string_view key) const
    {
        QList<T> records;
        const nlohmann::ordered_json *found =
            optionalOfKind(key, &nlohmann::ordered_json::is_array, "a list");
        if (found == nullptr)
            return records;
        records.reserve(static_cast<qsizetype>(found->size()));
        for (const nlohmann::ordered_json &element : *found) {
            if (!element.is_object())
                fail(key, "must hold only objects");
            records.append(T::fromJson(element));
        }
        return records;
    }

    // The key must hold a list (possibly empty) of objects, each read by T::fromJson.
    template <typename T> QList<T> requiredRecordList(std::string_view key) const
    {
        requiredOfKind(key, &nlohmann::ordered_json::is_array, "a list");
        return recordList<T>(key);
    }

    // Missing or null gives an empty list; only the text elements are kept.
    QStringList filteredTextList(std::string_view key) const;
    // Missing or null gives an empty list; every element must be a text.
    QStringList strictTextList(std::string_view key) const;
    // Missing or null gives nothing; every element must be an integer.
    std::optional<QList<qint64>> optionalIntList(std::string_view key) const;

    [[noreturn]] void fail(std::string_view key, std::string_view problem) const;

private:
    // Null when missing or null; fails when present but of another kind.
    const nlohmann::ordered_json *optionalOfKind(std::string_view key,
                                                 bool (nlohmann::ordered_json::*isKind)()
                                                     const noexcept,
                                                 std::string_view kindName) const;
    const nlohmann::ordered_json &requiredOfKind(std::string_view key,
                                                 bool (nlohmann::ordered_json::*isKind)()
                                                     const noexcept,
                                                 std::string_view kindName) const;
    qint64 integerOf(std::string_view key, const nlohmann::ordered_json &value) const;
    QDateTime dateTimeOf(std::string_view key, const nlohmann::ordered_json &value) const;

    const nlohmann::ordered_json &m_json;
    std::string m_recordName;
};

} // namespace melodeck
