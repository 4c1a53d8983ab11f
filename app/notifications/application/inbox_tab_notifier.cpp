/*
 * Starts the inbox on its notifications tab and returns it there when the session's user changes.
 */
#include "notifications/application/inbox_tab_notifier.h"

#include "notifications/application/inbox_session.h"

using namespace Qt::StringLiterals;

namespace melodeck {

InboxTabNotifier::InboxTabNotifier(Ref &ref) : Notifier<InboxTab>(ref, InboxTab::notifications)
{
    // Only sign-in, e-mail and user id count here; a new language leaves the tab alone.
    listenForInboxSession(ref, InboxSessionPart::UserId,
                          [this](const InboxSession &) { select(InboxTab::notifications); });
}

const NotifierProvider<InboxTabNotifier> inboxTabProvider{u"inboxTabProvider"_s};

} // namespace melodeck
