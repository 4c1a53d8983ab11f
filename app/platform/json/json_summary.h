#pragma once

#include <QString>

#include <nlohmann/json.hpp>

#include <string_view>

namespace melodeck {

// A received value as a log line shows it: a scalar or a short text as it stands, a longer text,
// a list or an object by its kind and size, so no line carries a whole frame or reply.
QString jsonSummary(const nlohmann::ordered_json &value);
// A received text, a key for one, as jsonSummary shows it.
QString textSummary(std::string_view text);

} // namespace melodeck
