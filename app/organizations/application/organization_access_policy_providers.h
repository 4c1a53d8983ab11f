#pragma once

#include "models/api/organization_response.h"
#include "organizations/domain/member_response.h"
#include "organizations/domain/organization_access_policy.h"
#include "registry/async_notifier.h"
#include "registry/family.h"

#include <QList>

#include <optional>

namespace melodeck {

// What the signed-in user may do in one organisation, recomputed whenever the current user,
// the organisation list or the user's member row changes.
class OrganizationAccessPolicyNotifier : public AsyncNotifier<OrganizationAccessPolicy>
{
    Q_OBJECT
    Q_PROPERTY(bool loaded READ loaded NOTIFY stateChanged)
    Q_PROPERTY(bool isOwner READ isOwner NOTIFY stateChanged)
    Q_PROPERTY(bool isMember READ isMember NOTIFY stateChanged)
    Q_PROPERTY(bool canEditOrganization READ canEditOrganization NOTIFY stateChanged)
    Q_PROPERTY(bool canEditSongs READ canEditSongs NOTIFY stateChanged)
    Q_PROPERTY(bool canEditSongbooks READ canEditSongbooks NOTIFY stateChanged)
    Q_PROPERTY(bool canEditSetlists READ canEditSetlists NOTIFY stateChanged)
    Q_PROPERTY(bool canInviteMembers READ canInviteMembers NOTIFY stateChanged)
    Q_PROPERTY(bool canCopyOutOfOrganization READ canCopyOutOfOrganization NOTIFY stateChanged)
public:
    OrganizationAccessPolicyNotifier(Ref &ref, qint64 organizationId)
        : AsyncNotifier<OrganizationAccessPolicy>(ref), m_organizationId(organizationId)
    {
    }

    // False until a policy is known; screens show rights only once it is.
    bool loaded() const { return state().hasValue(); }
    bool isOwner() const { return current().isOwner; }
    bool isMember() const { return current().isMember; }
    bool canEditOrganization() const { return current().canEditOrganization(); }
    bool canEditSongs() const { return current().canEditSongs(); }
    bool canEditSongbooks() const { return current().canEditSongbooks(); }
    bool canEditSetlists() const { return current().canEditSetlists(); }
    bool canInviteMembers() const { return current().canInviteMembers(); }
    bool canCopyOutOfOrganization() const { return current().canCopyOutOfOrganization(); }

protected:
    QCoro::Task<OrganizationAccessPolicy> build() override;

private:
    OrganizationAccessPolicy current() const
    {
        return state().valueOrNull().value_or(OrganizationAccessPolicy::noAccess());
    }

    qint64 m_organizationId;
};

// The signed-in user's row in one organisation (by user id, or by e-mail), or none.
class CurrentUserMembershipNotifier : public AsyncNotifier<std::optional<MemberResponse>>
{
    Q_OBJECT
public:
    CurrentUserMembershipNotifier(Ref &ref, qint64 organizationId)
        : AsyncNotifier<std::optional<MemberResponse>>(ref), m_organizationId(organizationId)
    {
    }

protected:
    QCoro::Task<std::optional<MemberResponse>> build() override;

private:
    qint64 m_organizationId;
};

// An organisation list derived from the user's organisations, sorted by lower-cased name.
class DerivedOrganizationsNotifier : public AsyncNotifier<QList<OrganizationResponse>>
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY stateChanged)
public:
    enum class Kind {
        accessible,
        editableSongs,
        editableSongbooks,
        editableSetlists,
        recoverableSongs
    };

    DerivedOrganizationsNotifier(Ref &ref, Kind kind)
        : AsyncNotifier<QList<OrganizationResponse>>(ref), m_kind(kind)
    {
    }

    int count() const;

protected:
    QCoro::Task<QList<OrganizationResponse>> build() override;

private:
    QCoro::Task<QList<OrganizationResponse>> accessible();
    QCoro::Task<QList<OrganizationResponse>> editable();
    QCoro::Task<QList<OrganizationResponse>> recoverable();

    Kind m_kind;
};

extern const NotifierFamily<qint64, OrganizationAccessPolicyNotifier>
    organizationAccessPolicyProvider;
extern const NotifierFamily<qint64, CurrentUserMembershipNotifier> currentUserMembershipProvider;
// Every organisation of the signed-in user; empty when signed out.
extern const NotifierProvider<DerivedOrganizationsNotifier> accessibleOrganizationsProvider;
// Those where the user may create and edit songs, songbooks or set lists.
extern const NotifierProvider<DerivedOrganizationsNotifier> editableSongOrganizationsProvider;
extern const NotifierProvider<DerivedOrganizationsNotifier> editableSongbookOrganizationsProvider;
extern const NotifierProvider<DerivedOrganizationsNotifier> editableSetlistOrganizationsProvider;
// Those whose deleted songs the user may see and restore; an organisation whose member row
// fails to load is left out.
extern const NotifierProvider<DerivedOrganizationsNotifier> recoverableSongOrganizationsProvider;

} // namespace melodeck
