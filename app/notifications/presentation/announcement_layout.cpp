/*
 * Pure size and page arithmetic for announcement cards and their carousel, with guards for sizes
 * that are not known yet.
 */
#include "notifications/presentation/announcement_layout.h"

#include <algorithm>
#include <cmath>

namespace melodeck {

int announcementSummaryBodyLines(double availableHeight, double titleHeight, double gap,
                                 double bodyLineHeight, int maxLines)
{
    if (bodyLineHeight <= 0)
        return 1;
    // Height 120, title 40, gap 8 and lines of 20 leave 72, so 3 lines fit. A negative rest still
    // ends as 1.
    const int fitting =
        static_cast<int>(std::floor((availableHeight - titleHeight - gap) / bodyLineHeight));
    return std::max(1, std::min(fitting, maxLines));
}

double announcementCarouselHeight(double textScale, bool phoneSized)
{
    // Text scales below 1 do not shrink the carousel; 1.5 on a phone gives 315.
    return (phoneSized ? 210.0 : 240.0) * std::max(1.0, textScale);
}

bool announcementCarouselShowsArrows(bool phoneSized, int count)
{
    return !phoneSized && count >= 2;
}

double announcementCarouselCounterWidth(int count, double counterTextWidth, bool arrows)
{
    if (count == 0)
        return 0;
    return std::ceil(counterTextWidth) + 12 + (arrows ? 68 : 16);
}

int announcementCarouselPage(double offset, double pageWidth, int count)
{
    if (pageWidth <= 0 || count <= 0)
        return 0;
    // Rounds to the nearest page: offset 500 at width 300 gives page 2, if there are at least 3.
    return std::clamp(static_cast<int>(std::lround(offset / pageWidth)), 0, count - 1);
}

} // namespace melodeck
