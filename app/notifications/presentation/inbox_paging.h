#pragma once

#include "notifications/domain/notifications_state.h"

namespace melodeck {

// Where a scroll of an inbox list leaves it.
struct InboxScrollReport
{
    double offset = 0;
    double maxExtent = 0;
    bool announcementsTab = false;
};

// The phone's back-to-top button shows past 520 px.
bool inboxShowsBackToTop(double offset);

// Whether a scroll of the wide feed asks for the next page: within 420 px of the end (a list
// shorter than its view is always there) of a page with more, not loading.
bool workspaceInboxLoadsNextPage(const InboxScrollReport &report, const NotificationsState &state);

// The phone's paging: as the wide feed's, for a list that can scroll, and each page asked
// for once, so a page that failed is not asked for again by scrolling. When the list starts
// again below the remembered page (a refresh, a filter, a deletion), the memory follows it
// down, so a restarted list pages again.
class InboxPagingMemory
{
public:
    bool loadsNextPage(const InboxScrollReport &report, const NotificationsState &state);

private:
    qint64 m_page = 0;
};

} // namespace melodeck
