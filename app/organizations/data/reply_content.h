#pragma once

#include "core/api_response.h"
#include "models/api/record_format_error.h"
#include "models/api/standard_response.h"

#include <QList>

namespace melodeck {

// The `content` of a single-result envelope, read as one record.
template <typename T> T contentRecord(const ApiResponse &reply)
{
    return StandardResponse<T>::fromJson(
               reply.data,
               [](const nlohmann::ordered_json &content) { return T::fromJson(content); })
        .content();
}

// The `content` of a single-result envelope, which must be a list of objects, each read as
// one record in order. One malformed element fails the whole list.
template <typename T> QList<T> contentRecordList(const ApiResponse &reply)
{
    return StandardResponse<QList<T>>::fromJson(
               reply.data,
               [](const nlohmann::ordered_json &content) {
                   if (!content.is_array())
                       throw RecordFormatError("StandardResponse: content must be a list");
                   QList<T> records;
                   records.reserve(static_cast<qsizetype>(content.size()));
                   for (const auto &element : content) {
                       if (!element.is_object())
                           throw RecordFormatError(
                               "StandardResponse: content must hold only objects");
                       records.append(T::fromJson(element));
                   }
                   return records;
               })
        .content();
}

} // namespace melodeck
