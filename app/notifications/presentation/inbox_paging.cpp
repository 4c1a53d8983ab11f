/*
 * Decides from a list's scroll position and its paging state whether to show the back-to-top
 * button and whether to request another page. The phone's variant adds a memory of the page it
 * last asked from to the wide feed's stateless test.
 */
#include "notifications/presentation/inbox_paging.h"

namespace melodeck {

namespace {

constexpr double kBackToTopOffset = 520;
constexpr double kNextPageDistance = 420;

} // namespace

bool inboxShowsBackToTop(double offset)
{
    return offset > kBackToTopOffset;
}

bool workspaceInboxLoadsNextPage(const InboxScrollReport &report, const NotificationsState &state)
{
    if (report.announcementsTab || report.offset < report.maxExtent - kNextPageDistance)
        return false;
    return state.page.hasMore() && !state.page.isInitialLoading() && !state.page.isLoadingMore();
}

bool InboxPagingMemory::loadsNextPage(const InboxScrollReport &report,
                                      const NotificationsState &state)
{
    const qint64 lastLoaded = state.page.lastLoadedPage();
    // A restarted list may ask again for the page after the last one it holds.
    if (lastLoaded < m_page)
        m_page = lastLoaded - 1;
    if (report.maxExtent <= 0 || !workspaceInboxLoadsNextPage(report, state))
        return false;
    // After a request at page 3 further scrolls stop here until page 4 is loaded; a restart at
    // page 1 lowers the memory to 0 and passes.
    if (lastLoaded <= m_page)
        return false;
    m_page = lastLoaded;
    return true;
}

} // namespace melodeck
