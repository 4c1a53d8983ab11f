#pragma once

#include "features/chord_diagrams/guitar_voicing.h"

#include <array>
#include <optional>

namespace melodeck::tools {

// Fingers a shape the way a teacher writes it: the lowest pressed fret takes finger 1, as a
// barre when it covers several strings there with nothing open between them, then fingers
// 2 to 4, one string each, by fret and string. None when it needs a fifth finger.
std::optional<GuitarVoicing> fingerShape(const std::array<int, 6> &frets);

} // namespace melodeck::tools
