#pragma once

#include "core/org_access_forbidden_event.h"
#include "async/shared_run.h"
#include "preferences/preferences_store.h"
#include "registry/provider.h"

#include <QCoroTask>
#include <QHash>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

namespace melodeck {

// Purges everything cached for an organisation the user can no longer reach, publishes the
// access-loss notice on which open screens close, and reconciles the organisation list with
// the service so that other lost organisations are found too. At most one cleanup runs per
// organisation and one reconciliation at a time; later callers join the running one.
class OrganizationAccessCleanupCoordinator
    : public std::enable_shared_from_this<OrganizationAccessCleanupCoordinator>
{
public:
    OrganizationAccessCleanupCoordinator(ProviderContainer &container,
                                         PreferencesStore &preferences);
    ~OrganizationAccessCleanupCoordinator();

    // Everything up to the clearing of the scope preferences happens before this returns
    // its task, so the notice is out when a synchronous caller's next statement runs.
    QCoro::Task<void> cleanupLostOrganizationAccess(qint64 organizationId, QString reason,
                                                    bool reconcileOrganizations = true);
    // Refreshes the organisation list; a failure is logged, never raised.
    QCoro::Task<void> reconcileOrganizations(QString reason);
    // Subscribes to the forbidden-organisation stream and both sockets' revocations, each
    // only once.
    void listenForForbiddenEvents();
    // Invalidates the lists derived from what organisations show, after a change that does
    // not end access.
    void refreshOrganizationDerivedLibraryState(std::optional<qint64> organizationId);
    void dispose();

private:
    void handleForbidden(const OrgAccessForbiddenEvent &event);
    void startUnobserved(QCoro::Task<void> task);
    QCoro::Task<void> runCleanup(qint64 organizationId, QString reason, bool reconcile);
    QCoro::Task<void> runReconciliation(QString reason);

    QPointer<ProviderContainer> m_container;
    PreferencesStore *m_preferences;
    QMetaObject::Connection m_forbiddenEvents;
    QMetaObject::Connection m_chatRevocations;
    QMetaObject::Connection m_setlistRevocations;
    std::shared_ptr<SharedRun> m_pendingReconciliation;
    QHash<qint64, std::shared_ptr<SharedRun>> m_runningCleanups;
};

// Created from the preferences store; listens from creation until disposed.
extern const Provider<std::shared_ptr<OrganizationAccessCleanupCoordinator>>
    organizationAccessCleanupProvider;

} // namespace melodeck
