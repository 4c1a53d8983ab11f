#pragma once

#include "models/api/organization_response.h"
#include "models/api/setlist_response.h"
#include "organizations/domain/member_response.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace melodeck {

// Someone the user can write to, with the organisation through which they were found.
struct ChatTargetMember
{
    MemberResponse member;
    OrganizationResponse organization;
    bool operator==(const ChatTargetMember &) const = default;
};

// The accepted members of the organisations (in their order) other than the user, each user
// once under the first organisation that lists them, by lower-cased display name.
QList<ChatTargetMember> collectChatTargetMembers(qint64 currentUserId,
                                                 const QList<OrganizationResponse> &organizations,
                                                 const QList<QList<MemberResponse>> &memberLists);
// The organisations by lower-cased name.
QList<OrganizationResponse> sortedChatOrganizations(QList<OrganizationResponse> organizations);

// Upcoming sets (from today) by date, then past ones newest first, then undated by title.
bool compareSetChatTarget(const SetlistResponse &a, const SetlistResponse &b, QDate today);

// What a search leaves of the board's three sources.
struct ChatTargets
{
    QList<SetlistResponse> sets;
    QList<OrganizationResponse> organizations;
    QList<ChatTargetMember> members;
    bool isEmpty() const { return sets.isEmpty() && organizations.isEmpty() && members.isEmpty(); }
};
// The query is trimmed and lower-cased; sets need their chat and the user's participation.
ChatTargets filterChatTargets(const QString &query, const QList<SetlistResponse> &setlists,
                              const QList<OrganizationResponse> &organizations,
                              const QList<ChatTargetMember> &members, QDate today);

// How much of a section shows: all when expanded, else the first `collapsedLimit`.
struct ChatTargetSection
{
    int shown = 0;
    int hidden = 0;
    bool showsButton = false;
    // "+n" collapsed, "Show less" expanded.
    QString buttonLabel;
};
ChatTargetSection chatTargetSection(int count, bool expanded, int collapsedLimit);
// When an item of an expanded phone section appears, after the first four.
int chatTargetEntranceDelayMs(int index, bool expanded);

// The organisation's trimmed name among all of the board's, else "Group".
QString setOrganizationName(const SetlistResponse &set,
                            const QList<OrganizationResponse> &organizations);
// The creation month and year, and " • n members" when the record counts them.
QString organizationTileSubtitle(const OrganizationResponse &organization,
                                 const QString &intlLocale);
// The trimmed e-mail, else `fallback`.
QString memberTileSubtitle(const MemberResponse &member, const QString &fallback);

} // namespace melodeck
