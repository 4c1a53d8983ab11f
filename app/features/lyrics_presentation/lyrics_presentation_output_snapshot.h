#pragma once

#include "features/lyrics_presentation/lyrics_presentation_slide.h"
#include "features/lyrics_presentation/lyrics_presentation_style.h"

#include <optional>

namespace melodeck {

// What an output renders: the slide (none shows nothing) and its style.
struct LyricsPresentationOutputSnapshot
{
    std::optional<LyricsPresentationSlide> slide;
    LyricsPresentationStyle style;

    bool operator==(const LyricsPresentationOutputSnapshot &) const = default;
};

inline size_t qHash(const LyricsPresentationOutputSnapshot &snapshot, size_t seed = 0)
{
    seed = snapshot.slide ? qHash(*snapshot.slide, seed) : qHashMulti(seed, -1);
    return qHash(snapshot.style, seed);
}

} // namespace melodeck
