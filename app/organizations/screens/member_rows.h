#pragma once

#include "organizations/domain/member_response.h"

#include <QList>
#include <QString>

namespace melodeck {

// What one member row offers, given who looks at it. A manager is an owner whose policy
// grants inviting; only the owner manages members here.
struct MemberRowFlags
{
    bool isOwnerRow = false;
    bool isSelf = false;
    bool canEditPermissions = false;
    bool canLeave = false;
    bool canRemove = false;
    bool canMessage = false;

    bool hasActions() const { return canMessage || canLeave || canEditPermissions || canRemove; }
    bool operator==(const MemberRowFlags &) const = default;
};

enum class MemberStatusGroup { pending, accepted, ended };
MemberStatusGroup statusGroup(MemberStatus status);

MemberRowFlags memberRowFlags(const MemberResponse &member, qint64 ownerId, qint64 currentUserId,
                              bool manager);

enum class MemberMenuAction { message, myPermissions, editPermissions, remove };

struct MemberMenuItem
{
    MemberMenuAction action;
    QString labelKey;
    bool dividerAbove = false;
    bool destructive = false;
    bool operator==(const MemberMenuItem &) const = default;
};

// The actions menu of a row, in its order.
QList<MemberMenuItem> memberMenuItems(const MemberResponse &member, const MemberRowFlags &flags);
// Ended: "organization.remove_from_list"; accepted: "organization.remove_member"; pending:
// "organization.cancel_invitation".
QString memberRemoveActionLabel(const MemberResponse &member);

// Owner rows first, then the viewer's own row, then by lower-cased display name.
QList<MemberResponse> sortedMembers(QList<MemberResponse> members, qint64 currentUserId);

// Rows whose role is owner, whose user owns the organisation, or whose status is accepted.
int organizationMemberCount(qint64 ownerId, const QList<MemberResponse> &members);

} // namespace melodeck
