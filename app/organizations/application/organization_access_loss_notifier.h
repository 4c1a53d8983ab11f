#pragma once

#include "organizations/domain/organization_access_loss.h"
#include "registry/notifier.h"
#include "registry/provider.h"
#include "registry/subscription.h"

#include <QList>

#include <functional>
#include <optional>

namespace melodeck {

// The last access-loss notice. Screens that show something of an organisation listen and
// close when a new notice affects them; the notice already held when they start is not theirs.
class OrganizationAccessLossNotifier : public Notifier<std::optional<OrganizationAccessLoss>>
{
    Q_OBJECT
    Q_PROPERTY(int sequence READ sequence NOTIFY stateChanged)
    Q_PROPERTY(qint64 organizationId READ organizationId NOTIFY stateChanged)
public:
    explicit OrganizationAccessLossNotifier(Ref &ref)
        : Notifier<std::optional<OrganizationAccessLoss>>(ref, std::nullopt)
    {
    }

    // Publishes the next numbered notice; an id of 0 or less publishes nothing and keeps the
    // number.
    void publish(qint64 organizationId, const QList<qint64> &songIds = {},
                 const QList<qint64> &songbookIds = {}, const QList<qint64> &setlistIds = {},
                 const QList<qint64> &conversationIds = {});

    int sequence() const { return state() ? state()->sequence : 0; }
    qint64 organizationId() const { return state() ? state()->organizationId : 0; }

private:
    int m_lastSequence = 0;
};

// The last request to step aside before the user leaves or deletes an organisation.
class OrganizationExitNavigationNotifier : public Notifier<std::optional<OrganizationExitRequest>>
{
    Q_OBJECT
    Q_PROPERTY(int sequence READ sequence NOTIFY stateChanged)
    Q_PROPERTY(qint64 organizationId READ organizationId NOTIFY stateChanged)
public:
    explicit OrganizationExitNavigationNotifier(Ref &ref)
        : Notifier<std::optional<OrganizationExitRequest>>(ref, std::nullopt)
    {
    }

    Q_INVOKABLE void request(qint64 organizationId);

    int sequence() const { return state() ? state()->sequence : 0; }
    qint64 organizationId() const { return state() ? state()->organizationId : 0; }

private:
    int m_lastSequence = 0;
};

extern const NotifierProvider<OrganizationAccessLossNotifier> organizationAccessLossProvider;
extern const NotifierProvider<OrganizationExitNavigationNotifier>
    organizationExitNavigationProvider;

// Calls `onLoss` for every notice published from now on (a new sequence), never for the one
// already held. Ends with the subscription.
[[nodiscard]] Subscription
listenForAccessLoss(ProviderContainer &container,
                    std::function<void(const OrganizationAccessLoss &)> onLoss);
// The same for exit requests.
[[nodiscard]] Subscription
listenForExitRequests(ProviderContainer &container,
                      std::function<void(const OrganizationExitRequest &)> onRequest);

} // namespace melodeck
