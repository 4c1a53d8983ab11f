/*
 * Decides what a member list shows and offers: which group a status falls in, what the viewer may
 * do with a row, the menu that follows, the order of rows and the head count. The flags come first
 * and the menu is built from them, so a changed right shows in both. All functions are pure and
 * take the viewer and owner as arguments.
 */
#include "organizations/screens/member_rows.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace melodeck {

// Declined, canceled, removed and left are treated alike from here on. An unknown value also lands
// in ended, the group that can neither leave, be messaged nor have its permissions edited.
MemberStatusGroup statusGroup(MemberStatus status)
{
    switch (status) {
    case MemberStatus::pending:
        return MemberStatusGroup::pending;
    case MemberStatus::accepted:
        return MemberStatusGroup::accepted;
    case MemberStatus::declined:
    case MemberStatus::canceled:
    case MemberStatus::removed:
    case MemberStatus::left:
        return MemberStatusGroup::ended;
    }
    return MemberStatusGroup::ended;
}

MemberRowFlags memberRowFlags(const MemberResponse &member, qint64 ownerId, qint64 currentUserId,
                              bool manager)
{
    const MemberStatusGroup group = statusGroup(member.status());
    MemberRowFlags flags;
    // Either sign is enough, so the owner is recognised even when the row's role says otherwise.
    flags.isOwnerRow = member.role() == OrganizationRole::owner || member.userId() == ownerId;
    flags.isSelf = member.userId() == currentUserId;
    // A pending member passes this test too, so permissions can be set before the invitation is
    // answered.
    flags.canEditPermissions =
        manager && !flags.isOwnerRow && !flags.isSelf && group != MemberStatusGroup::ended;
    flags.canLeave = flags.isSelf && !flags.isOwnerRow && group == MemberStatusGroup::accepted;
    flags.canRemove = manager && !flags.isSelf;
    flags.canMessage = !flags.isSelf && group == MemberStatusGroup::accepted;
    return flags;
}

QString memberRemoveActionLabel(const MemberResponse &member)
{
    switch (statusGroup(member.status())) {
    case MemberStatusGroup::ended:
        return u"organization.remove_from_list"_s;
    case MemberStatusGroup::accepted:
        return u"organization.remove_member"_s;
    case MemberStatusGroup::pending:
        return u"organization.cancel_invitation"_s;
    }
    return {};
}

// The order of the appends is the order of the menu.
QList<MemberMenuItem> memberMenuItems(const MemberResponse &member, const MemberRowFlags &flags)
{
    QList<MemberMenuItem> items;
    if (flags.canLeave)
        items.append({MemberMenuAction::myPermissions, u"organization.my_permissions"_s});
    if (flags.canMessage)
        items.append({MemberMenuAction::message, u"chat.direct_message"_s});
    if (flags.canEditPermissions)
        items.append({MemberMenuAction::editPermissions, u"organization.edit_permissions"_s});
    // canLeave needs the viewer's own row and canRemove someone else's, so one entry serves both.
    // The divider appears when the permissions entry stands above it.
    if (flags.canRemove || flags.canLeave)
        items.append(
            {MemberMenuAction::remove,
             flags.canLeave ? u"organization.actions.leave"_s : memberRemoveActionLabel(member),
             flags.canLeave || flags.canEditPermissions, true});
    return items;
}

// The list is taken by value and sorted in place, so the caller's list keeps its order. Being
// stable, the sort leaves rows with equal names as they came.
QList<MemberResponse> sortedMembers(QList<MemberResponse> members, qint64 currentUserId)
{
    std::stable_sort(members.begin(), members.end(),
                     [currentUserId](const MemberResponse &a, const MemberResponse &b) {
                         const bool aOwner = a.role() == OrganizationRole::owner;
                         const bool bOwner = b.role() == OrganizationRole::owner;
                         if (aOwner != bOwner)
                             return aOwner;
                         const bool aSelf = a.userId() == currentUserId;
                         const bool bSelf = b.userId() == currentUserId;
                         if (aSelf != bSelf)
                             return aSelf;
                         return a.displayName().toLower() < b.displayName().toLower();
                     });
    return members;
}

int organizationMemberCount(qint64 ownerId, const QList<MemberResponse> &members)
{
    // The three tests are joined by "or", so a row counts once even if it meets several. An owner,
    // two accepted and one pending member give 3.
    return int(std::count_if(members.cbegin(), members.cend(), [ownerId](const auto &member) {
        return member.role() == OrganizationRole::owner || member.userId() == ownerId ||
               member.status() == MemberStatus::accepted;
    }));
}

} // namespace melodeck
