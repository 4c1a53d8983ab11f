#pragma once

#include "features/lyrics_presentation/lyrics_presentation_custom_slide.h"
#include "features/lyrics_presentation/lyrics_presentation_style.h"

#include <nlohmann/json.hpp>

namespace melodeck {

class LyricsPresentationState;

// The service's presentation settings: a flat map of snake_case keys (colours as "#AARRGGBB"
// texts, the alignment as a word), kept per set list or organisation.
using PresentationSettingsMap = nlohmann::ordered_json;

// "#" and the eight upper-case hexadecimal digits of the ARGB value.
QString serverColor(QRgb color);
// A text's digits after its first character as ARGB; any other value gives the fallback.
// Throws RecordFormatError for a text that is empty or not hexadecimal after the "#".
QRgb readServerColor(const nlohmann::ordered_json &value, QRgb fallback);

// The 27 style keys the application sends.
PresentationSettingsMap presentationStyleSettings(const LyricsPresentationStyle &style);
// The style keys of the draft style and the draft's three layout settings: what a settings
// edit is measured against.
PresentationSettingsMap presentationSettingsSnapshot(const LyricsPresentationState &state);
// Reads a settings map and the service's resolved map (the chosen images' addresses) with the
// defaults of the style; neither rounds nor clamps. Throws RecordFormatError on a value of
// the wrong kind or a colour text that does not parse.
LyricsPresentationStyle presentationStyleFromSettings(const PresentationSettingsMap &settings,
                                                      const PresentationSettingsMap &resolved);

// The settings a custom slide keeps in the set list's saved slideshow.
PresentationSettingsMap presentationSlideSettings(const LyricsPresentationCustomSlide &slide);

} // namespace melodeck
