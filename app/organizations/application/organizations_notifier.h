#pragma once

#include "models/api/organization_response.h"
#include "registry/async_notifier.h"
#include "registry/provider.h"

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QSet>

#include <functional>
#include <optional>

namespace melodeck {

// The signed-in user's organisations, in the service's order with created ones appended.
// A refresh is the authority on access: an organisation that vanished from a fresh copy is
// reported on the forbidden-organisation stream before the new list is published.
class OrganizationsNotifier : public AsyncNotifier<QList<OrganizationResponse>>
{
    Q_OBJECT
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(int count READ count NOTIFY stateChanged)
public:
    explicit OrganizationsNotifier(Ref &ref) : AsyncNotifier<QList<OrganizationResponse>>(ref) {}

    // Reloads and publishes; throws the request's error and then keeps the list. A reply
    // that arrives after a newer one was published neither publishes nor reports.
    QCoro::Task<QList<OrganizationResponse>> refresh();
    QCoro::Task<OrganizationResponse> createOrganization(QString name, OrganizationType type);
    QCoro::Task<void> updateOrganization(qint64 organizationId, std::optional<QString> name,
                                         std::optional<OrganizationType> type);
    QCoro::Task<void> uploadImage(qint64 organizationId, QByteArray bytes, QString fileName);
    QCoro::Task<void> deleteLogo(qint64 organizationId);
    // Both drop the organisation at once and put it back where it was when the request fails
    // (unless the signed-in user changed meanwhile); the error reaches the caller.
    QCoro::Task<void> leaveOrganization(qint64 organizationId, qint64 userId);
    QCoro::Task<void> deleteOrganization(qint64 organizationId);
    void removeCachedOrganization(qint64 organizationId);

    // Ids whose leave or delete is in flight; loads leave them out.
    const QSet<qint64> &pendingRemovals() const { return m_pendingRemovals; }

    bool loading() const { return state().isLoading(); }
    int count() const;

protected:
    QCoro::Task<QList<OrganizationResponse>> build() override;

private:
    QCoro::Task<void> removeOptimistically(qint64 organizationId,
                                           std::function<QCoro::Task<void>()> request);
    void replaceCached(const OrganizationResponse &organization);
    QList<OrganizationResponse> withoutPending(QList<OrganizationResponse> organizations) const;
    void publishList(QList<OrganizationResponse> organizations);

    QSet<qint64> m_pendingRemovals;
    // Loads are numbered so that an older reply never replaces a newer one.
    quint64 m_loadsStarted = 0;
    quint64 m_newestPublished = 0;
};

// Kept for the whole run.
extern const NotifierProvider<OrganizationsNotifier> organizationsApiProvider;

} // namespace melodeck
