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
    return QString::number(unreadCount) + u' ' +
           Tr::t(u"notifications_workspace.unread"_s).toLower() + u" • "_s +
           QString::number(readCount) + u' ' + Tr::t(u"notifications_workspace.read"_s).toLower();
}

} // namespace melodeck
