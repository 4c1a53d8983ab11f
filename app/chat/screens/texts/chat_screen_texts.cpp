/*
 * Turns chat summaries, titles, dates and member lists into the short texts and counts that the
 * chat screens show. The functions keep no state between calls beyond one compiled pattern; the
 * time and the date locale come in as arguments, and fixed words come from the translator. The two
 * title functions share one word splitter, so their halves always fit together.
 */
#include "chat/screens/texts/chat_screen_texts.h"

#include "chat/conversation/reactions/chat_reactions.h"
#include "chat/conversation/text/chat_emoji.h"
#include "chat/models/api/chat_timeline_response.h"
#include "core/date_formatting.h"
#include "features/viewer/song_preview_metadata.h"
#include "localization/translator.h"

#include <QRegularExpression>
#include <QSet>

using namespace Qt::StringLiterals;

namespace melodeck {

QString formatThreadTime(const QDateTime &at, const QDateTime &now, const QString &intlLocale)
{
    // Both times are made local before their days are compared. At UTC+2, 22:30 UTC on 1 May and
    // 06:00 UTC on 2 May are both 2 May, so the time of day is shown.
    const QDateTime local = at.toLocalTime();
    if (local.date() == now.toLocalTime().date())
        return toFormattedTime(local, intlLocale);
    return toFormattedMonthDay(local, intlLocale);
}

bool lastMessageCounts(const ConversationSummaryResponse &summary)
{
    return summary.lastMessage() && !summary.lastMessage()->isDeleted;
}

QString threadSenderName(std::optional<qint64> currentUserId,
                         const ConversationSummaryResponse &summary)
{
    // Must come first: the dereference below needs a message to be present.
    if (!lastMessageCounts(summary) || summary.type() == ConversationType::dm)
        return {};
    const ConversationLastMessage &last = *summary.lastMessage();
    if (last.itemType == ChatTimelineItemType::systemEvent)
        return {};
    // With no known user, one's own message carries the sender's name like the others.
    if (currentUserId && last.sender.id() == *currentUserId)
        return Tr::t(u"chat.you"_s);
    return last.sender.displayName();
}

QString senderInitials(const ConversationMessageSender &sender)
{
    return chatSenderInitial(ChatTimelineSender::of(sender));
}

QString avatarInitial(const QString &name, const QString &fallback)
{
    QStringList graphemes = chatGraphemes(name.trimmed());
    if (graphemes.isEmpty())
        graphemes = chatGraphemes(fallback.trimmed());
    return graphemes.isEmpty() ? u"?"_s : graphemes.first().toUpper();
}

namespace {

QStringList titleWords(const QString &title)
{
    // Dropping empty parts makes a blank title give no words at all instead of one empty word.
    static const QRegularExpression blanks(u"\\s+"_s);
    return title.trimmed().split(blanks, Qt::SkipEmptyParts);
}

} // namespace

QString firstTitlePart(const QString &title)
{
    const QStringList words = titleWords(title);
    return words.isEmpty() ? title : words.first();
}

std::optional<QString> lastTitlePart(const QString &title)
{
    // "Friday  Night Set" gives "Friday" as the first part and "Night Set" here.
    const QStringList words = titleWords(title);
    if (words.size() < 2)
        return std::nullopt;
    return words.mid(1).join(u' ');
}

DateAvatarParts dateAvatarParts(const std::optional<QDateTime> &date, bool toLocal,
                                const QString &intlLocale)
{
    if (!date)
        return {Tr::upper(Tr::t(u"sets.unscheduled"_s)), {}};
    // The conversion can move the day: 23:00 UTC on 4 June is 5 June at UTC+2.
    const MonthDayParts parts =
        toFormattedMonthDayParts(toLocal ? date->toLocalTime() : *date, intlLocale);
    return {parts.month, parts.day};
}

int organizationMemberCount(const std::optional<OrganizationResponse> &organization,
                            const QList<MemberResponse> &members)
{
    // The set counts a user once however often listed: accepted members 1, 2 and 2 with owner 1
    // make 2. The owner counts whatever their member status, unless the id is zero or negative.
    QSet<qint64> ids;
    for (const MemberResponse &member : members) {
        if (member.status() == MemberStatus::accepted)
            ids.insert(member.userId());
    }
    if (organization && organization->ownerId() > 0)
        ids.insert(organization->ownerId());
    return int(ids.size());
}

QString formatTranspose(int steps)
{
    return steps == 0 ? QString() : formatTransposeSteps(steps);
}

} // namespace melodeck
