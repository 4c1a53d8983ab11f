#pragma once

#include "http_exchange.h"

#include <optional>
#include <string_view>

namespace melodeck::standin {

// More than any request or frame of the program nests (a slideshow item's gradient colours
// lie four deep).
inline constexpr int maxJsonDepth = 32;

// A received JSON text, or nothing when it is malformed or nests deeper than maxJsonDepth.
// A deeper value is never built: copying or destroying one recurses once per level, and a
// 120 KB body of 60,000 levels overflowed the stack.
std::optional<Json> parseBoundedJson(std::string_view text);

} // namespace melodeck::standin
