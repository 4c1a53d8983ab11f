/*
 * Keeps the id of the announcement to scroll to, starting with none and dropping it when the
 * session's user id changes, so that it cannot point into another account's feed.
 */
#include "notifications/application/announcement_reading_target.h"

#include "notifications/application/inbox_session.h"

using namespace Qt::StringLiterals;

namespace melodeck {

AnnouncementReadingTargetNotifier::AnnouncementReadingTargetNotifier(Ref &ref)
    : Notifier<std::optional<qint64>>(ref, std::nullopt)
{
    listenForInboxSession(ref, InboxSessionPart::UserId,
                          [this](const InboxSession &) { setState(std::nullopt); });
}

const NotifierProvider<AnnouncementReadingTargetNotifier> announcementReadingTargetProvider{
    u"announcementReadingTargetProvider"_s};

} // namespace melodeck
