#pragma once

#include <QString>

namespace melodeck {

// How the wide inbox lays out its body for the available width and the window's shortest side.
struct InboxWorkspaceLayout
{
    // A column with the inbox tabs and no navigation panel.
    bool narrow = false;
    int panelWidth = 0;
    int gap = 0;

    bool operator==(const InboxWorkspaceLayout &) const = default;
};
InboxWorkspaceLayout inboxWorkspaceLayout(double width, double shortestSide);

// "3 unread • 12 read", both labels translated and lower-cased.
QString inboxCountSubtitle(qint64 unreadCount, qint64 readCount);

} // namespace melodeck
