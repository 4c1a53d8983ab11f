#pragma once

#include "organizations/domain/member_response.h"
#include "registry/async_notifier.h"
#include "registry/family.h"

#include <QCoroTask>
#include <QList>

namespace melodeck {

// The member rows of one organisation, in the service's order. A legacy member row of the
// owner is hidden when the owner's own row is listed.
class OrganizationMembersNotifier : public AsyncNotifier<QList<MemberResponse>>
{
    Q_OBJECT
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(int count READ count NOTIFY stateChanged)
public:
    OrganizationMembersNotifier(Ref &ref, qint64 organizationId)
        : AsyncNotifier<QList<MemberResponse>>(ref), m_organizationId(organizationId)
    {
    }

    // Throws the request's error and then keeps the list.
    QCoro::Task<QList<MemberResponse>> refresh();
    // Every row of the user becomes canceled; no request.
    Q_INVOKABLE void markStatusLocally(qint64 userId);
    // Drops every row of the user; no request.
    Q_INVOKABLE void removeLocally(qint64 userId);

    qint64 organizationId() const { return m_organizationId; }
    bool loading() const { return state().isLoading(); }
    int count() const;

protected:
    QCoro::Task<QList<MemberResponse>> build() override;

private:
    QCoro::Task<QList<MemberResponse>> load();
    QCoro::Task<std::optional<qint64>> ownerId();

    qint64 m_organizationId;
};

// Keyed by organisation id; kept for the whole run.
extern const NotifierFamily<qint64, OrganizationMembersNotifier> organizationMembersApiProvider;

} // namespace melodeck
