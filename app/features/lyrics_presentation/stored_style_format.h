#pragma once

#include "features/lyrics_presentation/lyrics_presentation_style.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace melodeck {

// The style as this computer stores it under "lyrics_presentation_style": colours as ARGB
// integers, the alignment as an index, 33 keys. The output payload's style is the same form
// with the blank, hide-text and template-address keys (written with the output messages).
nlohmann::ordered_json styleToPrefsJson(const LyricsPresentationStyle &style);

// The stored preference: none when absent, empty, not a JSON object or holding any value of
// the wrong kind; darkenings rounded and clamped to 0..100, hues clamped, older keys read.
std::optional<LyricsPresentationStyle> readStyleFromPrefs(const std::optional<QString> &text);

// The "style" member of an output payload: the 35 keys in their order (the regenerate flag stays
// behind, the blank, hide-text and template-address keys go with it).
nlohmann::ordered_json styleToJson(const LyricsPresentationStyle &style);

// The "style" member of an output payload. Throws RecordFormatError on a value of the wrong
// kind, so the output keeps showing its previous payload.
LyricsPresentationStyle styleFromJson(const nlohmann::ordered_json &json);

// A key's number rounded (halves away from zero) and clamped to 0..100, or the fallback.
int backgroundDarkenPercentForKey(const nlohmann::ordered_json &json, std::string_view key,
                                  int fallback);
// The older darkening of the current background: "background_darken_percent", else
// "generated_background_dim_level" (0..10) times 10, else 0.
int backgroundDarkenPercentFromJson(const nlohmann::ordered_json &json);

} // namespace melodeck
