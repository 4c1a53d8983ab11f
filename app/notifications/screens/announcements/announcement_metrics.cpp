/*
 * Offers the announcement layout rules to QML as a singleton, each method handing its arguments
 * unchanged to a free function. The object keeps no state and has no change signals, so a binding
 * that calls it is evaluated again when a property passed in changes. The rules themselves belong
 * in announcement_layout.
 */
#include "notifications/screens/announcements/announcement_metrics.h"

#include "notifications/presentation/announcement_layout.h"

namespace melodeck {

int AnnouncementMetrics::summaryBodyLines(double availableHeight, double titleHeight, double gap,
                                          double bodyLineHeight, int maxLines) const
{
    return announcementSummaryBodyLines(availableHeight, titleHeight, gap, bodyLineHeight,
                                        maxLines);
}

double AnnouncementMetrics::carouselHeight(double textScale, bool phoneSized) const
{
    return announcementCarouselHeight(textScale, phoneSized);
}

bool AnnouncementMetrics::carouselShowsArrows(bool phoneSized, int count) const
{
    return announcementCarouselShowsArrows(phoneSized, count);
}

double AnnouncementMetrics::carouselCounterWidth(int count, double counterTextWidth,
                                                 bool arrows) const
{
    return announcementCarouselCounterWidth(count, counterTextWidth, arrows);
}

} // namespace melodeck
