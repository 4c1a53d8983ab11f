#pragma once

#include "chat/models/api/conversation_summary_response.h"
#include "models/api/organization_response.h"
#include "organizations/domain/member_response.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace melodeck {

// The texts of the chat screens' tiles, cards and headers, in the interface language.

// Today's activity as the time of day, else month and day.
QString formatThreadTime(const QDateTime &at, const QDateTime &now, const QString &intlLocale);
// Who wrote a thread's last message: "" for a direct conversation, a system event or a
// deleted or absent message, "You" for the signed-in user, else the sender's name.
QString threadSenderName(std::optional<qint64> currentUserId,
                         const ConversationSummaryResponse &summary);
// The last message counts only when present and not deleted.
bool lastMessageCounts(const ConversationSummaryResponse &summary);
// The first grapheme of the trimmed first name, else of the display name, upper-cased.
QString senderInitials(const ConversationMessageSender &sender);
// The first grapheme of the trimmed name, else of the fallback, upper-cased; "?" for neither.
QString avatarInitial(const QString &name, const QString &fallback = QString());
// A title's first word, and the others joined by single blanks (none below two words).
QString firstTitlePart(const QString &title);
std::optional<QString> lastTitlePart(const QString &title);

// The month and day lines of a set's date circle: the date split by the locale (taken as held,
// or in local time), "UNSCHEDULED" alone without a date.
struct DateAvatarParts
{
    QString month;
    QString day;
    bool operator==(const DateAvatarParts &) const = default;
};
DateAvatarParts dateAvatarParts(const std::optional<QDateTime> &date, bool toLocal,
                                const QString &intlLocale);

// The accepted members and the organisation's owner, each user once.
int organizationMemberCount(const std::optional<OrganizationResponse> &organization,
                            const QList<MemberResponse> &members);
// Transpose steps with a plus for a raise; "" for none.
QString formatTranspose(int steps);

} // namespace melodeck
