#pragma once

#include "models/api/record_format_error.h"

#include <QByteArray>
#include <QString>

#include <nlohmann/json.hpp>

#include <functional>

namespace melodeck::test {

using Json = nlohmann::ordered_json;

inline Json parseJson(const QByteArray &text)
{
    return Json::parse(text.toStdString());
}

// A copy of object with key set to the parsed value, or removed when valueText is "<missing>".
inline Json withKey(Json object, const char *key, const QByteArray &valueText)
{
    if (valueText == "<missing>")
        object.erase(key);
    else
        object[key] = parseJson(valueText);
    return object;
}

// The message of the RecordFormatError that read throws, or an empty text when it succeeds.
inline QString formatErrorOf(const std::function<void()> &read)
{
    try {
        read();
    } catch (const RecordFormatError &error) {
        return QString::fromStdString(error.what());
    }
    return {};
}

} // namespace melodeck::test
