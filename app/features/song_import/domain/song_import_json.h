#pragma once

#include "models/api/json_reader.h"

#include <string_view>

namespace melodeck {

// Reads the import records' keys that are checked but not kept.

// A non-empty text must be an ISO-8601 time; anything else is ignored.
void checkOptionalImportTime(const JsonReader &reader, std::string_view key);
// A list (absent or null: none) whose elements are objects that `check` reads.
void checkOptionalObjectList(const JsonReader &reader, std::string_view key,
                             void (*check)(const nlohmann::ordered_json &));

} // namespace melodeck
