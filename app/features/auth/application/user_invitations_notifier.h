#pragma once

#include "models/api/invitation_response.h"
#include "registry/async_notifier.h"
#include "registry/provider.h"

#include <QCoroTask>
#include <QList>

#include <optional>

namespace melodeck {

// The organisation invitations addressed to the signed-in user (the first page of at most
// 50). Local status changes show at once; declined and canceled invitations stay listed
// after the service stops returning them, until the session changes.
class UserInvitationsNotifier : public AsyncNotifier<QList<InvitationResponse>>
{
    Q_OBJECT
public:
    explicit UserInvitationsNotifier(Ref &ref) : AsyncNotifier<QList<InvitationResponse>>(ref) {}

    // Never throws: a failure keeps the list (or gives an empty one before the first).
    QCoro::Task<QList<InvitationResponse>> refresh();
    void markDeclined(qint64 organizationId, qint64 userId);
    void markCanceled(qint64 organizationId, qint64 userId);
    void markCanceledForOrganization(qint64 organizationId,
                                     std::optional<qint64> userId = std::nullopt);
    void removeLocally(qint64 invitationId);
    void restoreLocally(const InvitationResponse &invitation,
                        std::optional<int> index = std::nullopt);

    // The fetched page, then the noted invitations declined or canceled here that it lacks.
    static QList<InvitationResponse>
    mergeLocallyRetainedInvitations(const QList<InvitationResponse> &fetched,
                                    const std::optional<QList<InvitationResponse>> &noted);

protected:
    QCoro::Task<QList<InvitationResponse>> build() override;

private:
    void markStatus(qint64 organizationId, std::optional<qint64> userId, MemberStatus status);
    void publishList(QList<InvitationResponse> invitations);
};

extern const NotifierProvider<UserInvitationsNotifier> userInvitationsProvider;

} // namespace melodeck
