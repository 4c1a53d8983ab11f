/*
 * Holds the rules for who and what can be offered as a chat target, and how the offers are worded.
 * Members are first gathered from the organisations, then filterChatTargets narrows sets,
 * organisations and members by one search text and orders the sets and organisations. The
 * remaining functions work out how much of a section is shown, when its tiles enter and what their
 * subtitles say. Nothing is stored, and the current date is passed in, so results depend on the
 * arguments and on the locale, translations and time zone.
 */
#include "chat/screens/board/chat_targets.h"

#include "core/date_formatting.h"
#include "localization/translator.h"

#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace melodeck {

QList<ChatTargetMember> collectChatTargetMembers(qint64 currentUserId,
                                                 const QList<OrganizationResponse> &organizations,
                                                 const QList<QList<MemberResponse>> &memberLists)
{
    QList<ChatTargetMember> members;
    QSet<qint64> seen;
    // Lists and organisations are paired by index; entries without a partner in the longer one are
    // ignored.
    for (qsizetype i = 0; i < organizations.size() && i < memberLists.size(); ++i) {
        for (const MemberResponse &member : memberLists.at(i)) {
            // A user is marked as seen only after passing these checks. Someone pending in the
            // first organisation and accepted in the second is therefore still listed, with the
            // second; someone accepted in both appears once, with the first.
            if (member.userId() == currentUserId || member.status() != MemberStatus::accepted ||
                seen.contains(member.userId()))
                continue;
            seen.insert(member.userId());
            members.append({member, organizations.at(i)});
        }
    }
    std::stable_sort(members.begin(), members.end(), [](const auto &a, const auto &b) {
        return a.member.displayName().toLower() < b.member.displayName().toLower();
    });
    return members;
}

QList<OrganizationResponse> sortedChatOrganizations(QList<OrganizationResponse> organizations)
{
    std::stable_sort(organizations.begin(), organizations.end(), [](const auto &a, const auto &b) {
        return a.name().toLower() < b.name().toLower();
    });
    return organizations;
}

// Orders upcoming sets soonest first, then past ones latest first, then undated ones by title.
// With today at 10 May the order is 12 May, 20 May, 8 May, 1 May, undated. Equal sets compare
// false both ways, which the sort requires.
bool compareSetChatTarget(const SetlistResponse &a, const SetlistResponse &b, QDate today)
{
    const auto &left = a.performanceDate();
    const auto &right = b.performanceDate();
    if (!left && !right)
        return a.title().toLower() < b.title().toLower();
    if (!left || !right)
        return !!left;
    const QDateTime l = left->toLocalTime();
    const QDateTime r = right->toLocalTime();
    // Compares local calendar days, not times, so a set from this morning stays upcoming until
    // midnight.
    const bool leftUpcoming = l.date() >= today;
    const bool rightUpcoming = r.date() >= today;
    if (leftUpcoming != rightUpcoming)
        return leftUpcoming;
    return leftUpcoming ? l < r : l > r;
}

namespace {

// Lowers the value but not the term, so the term must already be in lower case. An empty term
// matches everything.
bool containsTerm(const QString &value, const QString &term)
{
    return term.isEmpty() || value.toLower().contains(term);
}

} // namespace

ChatTargets filterChatTargets(const QString &query, const QList<SetlistResponse> &setlists,
                              const QList<OrganizationResponse> &organizations,
                              const QList<ChatTargetMember> &members, QDate today)
{
    const QString term = query.trimmed().toLower();
    ChatTargets targets;
    for (const SetlistResponse &set : setlists) {
        // Availability and participation are required whatever the query is; the text can then
        // match the title or the set type's wire form.
        if (set.chatAvailable() && set.isChatParticipant() &&
            (containsTerm(set.title(), term) || containsTerm(wireForm(set.setType()), term)))
            targets.sets.append(set);
    }
    std::stable_sort(
        targets.sets.begin(), targets.sets.end(),
        [today](const auto &a, const auto &b) { return compareSetChatTarget(a, b, today); });
    for (const OrganizationResponse &organization : organizations) {
        if (containsTerm(organization.name(), term))
            targets.organizations.append(organization);
    }
    targets.organizations = sortedChatOrganizations(std::move(targets.organizations));
    // Members keep the order they came in, and a match on the organisation's name brings in its
    // members too.
    for (const ChatTargetMember &member : members) {
        if (containsTerm(member.member.displayName(), term) ||
            containsTerm(member.member.email().value_or(QString()), term) ||
            containsTerm(member.organization.name(), term))
            targets.members.append(member);
    }
    return targets;
}

// With 7 items and a limit of 4, the collapsed section shows 4, hides 3 and is labelled "+3";
// expanded it shows 7 and hides none. The button depends on the count and not on the state, so an
// expanded section can be collapsed again.
ChatTargetSection chatTargetSection(int count, bool expanded, int collapsedLimit)
{
    ChatTargetSection section;
    section.shown = expanded ? count : std::min(count, collapsedLimit);
    section.hidden = count - section.shown;
    section.showsButton = count > collapsedLimit;
    section.buttonLabel = expanded
                              ? Tr::t(u"chat.show_less"_s)
                              : u"+"_s + QString::number(count - std::min(count, collapsedLimit));
    return section;
}

int chatTargetEntranceDelayMs(int index, bool expanded)
{
    if (!expanded || index < 4)
        return 0;
    // Staggers the tiles from the fifth on: index 4 gives 0, 5 gives 28, 6 gives 56, and from 8 on
    // the delay stays at 112, so long lists do not enter ever later.
    return std::min(index - 4, 4) * 28;
}

// The generic label stands in when the set has no organisation, when its organisation is not in
// the list, or when the name is blank.
QString setOrganizationName(const SetlistResponse &set,
                            const QList<OrganizationResponse> &organizations)
{
    if (set.organizationId()) {
        for (const OrganizationResponse &organization : organizations) {
            if (organization.id() == *set.organizationId() &&
                !organization.name().trimmed().isEmpty())
                return organization.name().trimmed();
        }
    }
    return Tr::t(u"sets.organization"_s);
}

QString organizationTileSubtitle(const OrganizationResponse &organization,
                                 const QString &intlLocale)
{
    QString text = toFormattedMonthYear(organization.createdAt(), intlLocale);
    // Tests whether a count is present, not its value, so a known count of 0 is still written out.
    if (const auto count = organization.memberCount())
        text += u" • "_s + Tr::plural(u"organization.members_count"_s, double(*count));
    return text;
}

QString memberTileSubtitle(const MemberResponse &member, const QString &fallback)
{
    // Trimmed before the test, so an address of spaces alone gives the fallback like a missing
    // one.
    const QString email = member.email().value_or(QString()).trimmed();
    return email.isEmpty() ? fallback : email;
}

} // namespace melodeck
