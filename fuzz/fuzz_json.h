#pragma once

#include "models/api/record_format_error.h"
#include "platform/json/bounded_json.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>

namespace melodeck::fuzz {

using Json = nlohmann::ordered_json;

// The input as the program parses a reply or a frame: JSON, or discarded.
inline Json parsedJson(const uint8_t *data, size_t size)
{
    return parseJsonOrDiscarded(QByteArrayView(data, qsizetype(size)));
}

// A record reader on any JSON gives its record or refuses the value with RecordFormatError;
// any other exception (it ends the target), a crash or a report is a fault.
template <typename Read> void readRecord(Read &&read)
{
    try {
        read();
    } catch (const RecordFormatError &) {
    }
}

// Every object of the value, itself first, down to a few levels and at most 64 of them: the
// envelopes, their contents and their lists' entries, which the repositories read.
inline void forEachObject(const Json &value, const std::function<void(const Json &)> &visit,
                          int depth = 0)
{
    static thread_local int visited = 0;
    if (depth == 0)
        visited = 0;
    if (depth > 4 || visited >= 64)
        return;
    if (value.is_object()) {
        ++visited;
        visit(value);
    }
    if (value.is_object() || value.is_array()) {
        for (const Json &child : value)
            forEachObject(child, visit, depth + 1);
    }
}

// A broken promise of the code under test: make libFuzzer keep the input.
inline void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace melodeck::fuzz
