#pragma once

#include <QString>

namespace melodeck {

// How many body lines a compact announcement card shows: as many whole lines as fit under
// the title and the gap, at most `maxLines` and at least one.
int announcementSummaryBodyLines(double availableHeight, double titleHeight, double gap,
                                 double bodyLineHeight, int maxLines);

// The home carousel's sizes, with `textScale` the window's text scaling.
double announcementCarouselHeight(double textScale, bool phoneSized);
bool announcementCarouselShowsArrows(bool phoneSized, int count);
// The width the page counter keeps free at a card's end, given the width of "n / n".
double announcementCarouselCounterWidth(int count, double counterTextWidth, bool arrows);
// The page a scroll offset shows, within 0 … count − 1.
int announcementCarouselPage(double offset, double pageWidth, int count);

} // namespace melodeck
