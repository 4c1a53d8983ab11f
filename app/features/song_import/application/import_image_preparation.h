#pragma once

#include "features/song_import/domain/import_file.h"

#include <array>
#include <optional>

namespace melodeck {

class JpegEncoder;

// The largest photo the service takes.
inline constexpr qint64 importPhotoByteLimit = 5'242'880;

// One try at shrinking a photo: its longest side in pixels and the JPEG quality.
struct PhotoRecompressionStep
{
    int longestSide;
    int quality;
};
inline constexpr std::array<PhotoRecompressionStep, 6> photoRecompressionSteps{
    {{3000, 95}, {2600, 92}, {2200, 90}, {2000, 88}, {1800, 84}, {1600, 80}}};

// The photo to upload: itself when within the limit, else the first step's JPEG (4:4:4,
// the picture turned upright and no orientation tag) that is, named "song-import-" and the
// time in microseconds since the epoch, in memory only. None when it cannot be decoded or
// no step brings it within the limit. Throws when the file cannot be read.
std::optional<ImportFile> prepareImageForImport(const ImportFile &photo, const JpegEncoder &encoder,
                                                qint64 microsecondsSinceEpoch);

} // namespace melodeck
