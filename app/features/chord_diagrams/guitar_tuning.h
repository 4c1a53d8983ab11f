#pragma once

#include <array>

namespace melodeck {

// Standard tuning, low E to high E, in MIDI notes: the only tuning the library reads.
inline constexpr std::array<int, 6> standardGuitarTuning{40, 45, 50, 55, 59, 64};
inline constexpr int guitarStringCount = 6;

} // namespace melodeck
