/*
 * Turns the header's height into a linear progress value and derives the opacities and shifts from
 * it.
 */
#include "features/songbooks/rules/songbook_header_collapse.h"

#include <algorithm>

namespace melodeck {

SongbookHeaderCollapse songbookHeaderCollapse(double currentHeight, double topInset)
{
    constexpr double range =
        SongbookHeaderCollapse::kExpandedHeight - SongbookHeaderCollapse::kToolbarHeight;
    SongbookHeaderCollapse collapse;
    collapse.t = std::clamp(
        (SongbookHeaderCollapse::kExpandedHeight + topInset - currentHeight) / range, 0.0, 1.0);
    // The title block fades out over t 0.5 to 0.9 and the bar in from 0.7, so they overlap
    // briefly.
    collapse.heroOpacity = std::clamp(1 - (collapse.t - 0.5) / 0.4, 0.0, 1.0);
    collapse.barOpacity = std::clamp((collapse.t - 0.7) / 0.3, 0.0, 1.0);
    collapse.coverShift = 80 * collapse.t;
    collapse.heroShift = 20 * collapse.t;
    return collapse;
}

} // namespace melodeck
