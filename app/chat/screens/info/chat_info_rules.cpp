/*
 * Orders, words and measures what the information page shows, holding no state between calls. The
 * list functions take their list by value, sort that copy stably and return it, so the caller's
 * list is untouched and ties keep their incoming order. One helper decides ownership for both the
 * member order and the member subtitle, so the two agree on who is an owner. Labels are looked up
 * on each call, so texts and widths are those of the language in use at that time.
 */
#include "chat/screens/info/chat_info_rules.h"

#include "chat/screens/texts/chat_screen_texts.h"
#include "localization/translator.h"
#include "theme/app_fonts.h"

#include <QFont>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// An ownerId of 0 means the owner is unknown and the role alone decides; the test keeps it from
// matching a member whose user id is 0.
bool isOwner(const MemberResponse &member, qint64 ownerId)
{
    return member.role() == OrganizationRole::owner || (ownerId > 0 && member.userId() == ownerId);
}

QString statusKey(MemberStatus status)
{
    switch (status) {
    case MemberStatus::pending:
        return u"organization.status.pending_invite"_s;
    case MemberStatus::accepted:
        return u"organization.status.member"_s;
    case MemberStatus::declined:
        return u"organization.status.declined"_s;
    case MemberStatus::canceled:
        return u"organization.status.canceled"_s;
    case MemberStatus::removed:
        return u"organization.status.removed"_s;
    // This case leaves the switch so that the return below also covers a value outside the
    // enumerators. With no default, a compiler can warn about a new status that has no case.
    case MemberStatus::left:
        break;
    }
    return u"organization.status.left"_s;
}

double labelWidth(const QString &text, double size, int weight, double spacing, double scale)
{
    QFont font(AppFonts::display());
    // QFont needs a pixel size above 0, hence the floor of 1. At scale 1.3 a size of 16 gives 20.8
    // and is measured at 21 pixels.
    font.setPixelSize(std::max(1, int(std::lround(size * scale))));
    font.setWeight(QFont::Weight(weight));
    font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    return QFontMetricsF(font).horizontalAdvance(text);
}

} // namespace

QList<MemberResponse> sortedInfoMembers(QList<MemberResponse> members,
                                        std::optional<qint64> currentUserId, qint64 ownerId)
{
    // An owner who is also the signed-in user ranks 0, not 1.
    const auto rank = [&](const MemberResponse &member) {
        if (isOwner(member, ownerId))
            return 0;
        return currentUserId && member.userId() == *currentUserId ? 1 : 2;
    };
    std::stable_sort(members.begin(), members.end(), [&](const auto &a, const auto &b) {
        const int left = rank(a);
        const int right = rank(b);
        if (left != right)
            return left < right;
        // Names decide only within rank 2; several owners compare as equal and keep their incoming
        // order.
        return left == 2 && a.displayName() < b.displayName();
    });
    return members;
}

QString infoMemberSubtitle(const MemberResponse &member, std::optional<qint64> currentUserId,
                           qint64 ownerId)
{
    // Tested before ownership, so a signed-in owner reads as "You" though the list places them
    // among the owners.
    if (currentUserId && member.userId() == *currentUserId)
        return Tr::t(u"chat.you"_s);
    if (isOwner(member, ownerId))
        return Tr::t(u"organization.role.owner"_s);
    return Tr::t(statusKey(member.status()));
}

QList<ParticipantResponse> sortedParticipants(QList<ParticipantResponse> participants,
                                              std::optional<qint64> currentUserId)
{
    std::stable_sort(participants.begin(), participants.end(), [&](const auto &a, const auto &b) {
        const bool leftMine = currentUserId && a.userId() == *currentUserId;
        const bool rightMine = currentUserId && b.userId() == *currentUserId;
        // Names are compared only when both rows or neither are the user's, which keeps the
        // ordering consistent as the sort requires.
        if (leftMine != rightMine)
            return leftMine;
        return a.displayName() < b.displayName();
    });
    return participants;
}

QList<SetlistSongResponse> songsInOrder(QList<SetlistSongResponse> songs)
{
    std::stable_sort(songs.begin(), songs.end(),
                     [](const auto &a, const auto &b) { return a.orderIndex() < b.orderIndex(); });
    return songs;
}

QString setSongDetailLine(const SetlistSongResponse &song)
{
    QStringList parts;
    const QString key = song.songOriginalKey().value_or(QString()).trimmed();
    if (!key.isEmpty())
        parts << key;
    const QString transpose = formatTranspose(song.transposeSteps());
    if (!transpose.isEmpty())
        parts << transpose;
    // Empty parts were left out above, so the separator stands only between two real parts, and a
    // song with neither gives an empty line.
    return parts.join(u" · "_s);
}

bool isPastChatSet(const std::optional<QDateTime> &date, QDate today)
{
    // Compares local calendar days, not times: when today is the 10th, a set on the 9th is past,
    // and one that began earlier on the 10th is not.
    return date && date->toLocalTime().date() < today;
}

bool infoActionsShareRow(double width, double textScale)
{
    const double open = labelWidth(Tr::t(u"chat.open_set"_s), 16, 700, -0.2, textScale);
    const double leave =
        labelWidth(Tr::t(u"chat.info_unassign_from_set"_s), 12, 800, 0.5, textScale);
    // Both buttons are reckoned at the wider label's size. A widest label of 90.4 gives 91 + 49 =
    // 140, so sharing needs a width of at least 2 * 140 + 12 = 292.
    const double required = std::ceil(std::max(open, leave)) + 49;
    return width >= 2 * required + 12;
}

} // namespace melodeck
