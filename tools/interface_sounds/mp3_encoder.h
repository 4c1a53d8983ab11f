#pragma once

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace melodeck::sounds {

// MP3 of mono 16-bit samples at 44.1 kHz, 96 kbit/s constant, with the Info frame that
// tells decoders the exact length. Throws std::runtime_error when LAME refuses.
QByteArray encodeMp3(const std::vector<std::int16_t> &samples);

} // namespace melodeck::sounds
