/*
 * Keeps the carousel's page index valid as the item count, the width and the scroll offset change.
 * Scrolling sets the index; a new count clamps it and schedules realign(), so the view can move
 * back to that page.
 */
#include "notifications/screens/announcements/announcement_carousel_state.h"

#include "components/control_clock.h"
#include "notifications/presentation/announcement_layout.h"

#include <algorithm>

namespace melodeck {

AnnouncementCarouselState::AnnouncementCarouselState(QObject *parent) : QObject(parent) {}

AnnouncementCarouselState::~AnnouncementCarouselState() = default;

void AnnouncementCarouselState::setCount(int count)
{
    count = std::max(0, count);
    if (count == m_count)
        return;
    m_count = count;
    // Going from 5 items to 2 while on index 4 gives 1. The inner max keeps the upper bound at 0
    // for an empty list, as std::clamp needs its bounds in order.
    setIndex(std::clamp(m_index, 0, std::max(0, count - 1)));
    if (!m_realign)
        m_realign = std::make_unique<ClockTimer>(controlClock(this));
    m_realign->start(Milliseconds(kRealignMs), [this] { Q_EMIT realign(); });
    Q_EMIT countChanged();
}

bool AnnouncementCarouselState::resize(double width)
{
    if (width == m_pageWidth)
        return false;
    m_pageWidth = width;
    Q_EMIT pageWidthChanged();
    return true;
}

void AnnouncementCarouselState::scrolled(double offset)
{
    if (m_pageWidth <= 0 || m_count == 0)
        return;
    setIndex(announcementCarouselPage(offset, m_pageWidth, m_count));
}

int AnnouncementCarouselState::limitPage(int page) const
{
    if (m_count == 0)
        return -1;
    return std::clamp(page, 0, m_count - 1);
}

void AnnouncementCarouselState::setIndex(int index)
{
    if (index == m_index)
        return;
    m_index = index;
    Q_EMIT indexChanged();
}

} // namespace melodeck
