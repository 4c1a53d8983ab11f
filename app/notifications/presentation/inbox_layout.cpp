#include "notifications/presentation/inbox_layout.h"

#include "localization/translator.h"

using namespace Qt::StringLiterals;

namespace melodeck {

InboxWorkspaceLayout inboxWorkspaceLayout(double width, double shortestSide)
{
    if (width < 760 && shortestSide < 600)
        return {true, 0, 0};
    if (width < 760)
        return {false, 232, 14};
    return {false, width < 900 ? 276 : 320, 18};
}

QString inboxCountSubtitle(qint64 unreadCount, qint64 readCount)
{
    // Each count with its own word, in the form the count asks for.
    return Tr::plural(u"notifications_workspace.unread_count"_s, double(unreadCount)) +
           u" • "_s + Tr::plural(u"notifications_workspace.read_count"_s, double(readCount));
}

} // namespace melodeck
