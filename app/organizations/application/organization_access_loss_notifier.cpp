/*
 * Numbers access-loss notices and exit requests so that listeners can tell a newly published one
 * from the one already held. The two notifiers each raise a counter of their own and store it in
 * the published value; the two listen functions wrap the container's listen and pass on only
 * values whose sequence differs from the previous one. The same organisation can therefore be
 * announced twice in a row and both announcements get through.
 */
#include "organizations/application/organization_access_loss_notifier.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

QSet<qint64> setOf(const QList<qint64> &ids)
{
    return QSet<qint64>(ids.begin(), ids.end());
}

// `previous` has two levels: the outer is empty when no earlier value is supplied, the inner when
// the notifier held nothing yet. Both must be filled before the sequences may be compared.
template <typename T>
bool isNew(const std::optional<std::optional<T>> &previous, const std::optional<T> &next)
{
    if (!next)
        return false;
    const bool hadOne = previous && *previous;
    return !hadOne || (**previous).sequence != next->sequence;
}

} // namespace

void OrganizationAccessLossNotifier::publish(qint64 organizationId, const QList<qint64> &songIds,
                                             const QList<qint64> &songbookIds,
                                             const QList<qint64> &setlistIds,
                                             const QList<qint64> &conversationIds)
{
    if (organizationId <= 0)
        return;
    // The counter is raised before use, so the first notice is number 1 and differs from the 0
    // that `sequence()` reports while none is held.
    Notifier::publish(OrganizationAccessLoss{
        .sequence = ++m_lastSequence,
        .organizationId = organizationId,
        .songIds = setOf(songIds),
        .songbookIds = setOf(songbookIds),
        .setlistIds = setOf(setlistIds),
        .conversationIds = setOf(conversationIds),
    });
}

void OrganizationExitNavigationNotifier::request(qint64 organizationId)
{
    // Two requests for organisation 7 carry 1 and 2, so the second reaches listeners although the
    // id is the same.
    Notifier::publish(OrganizationExitRequest{organizationId, ++m_lastSequence});
}

const NotifierProvider<OrganizationAccessLossNotifier> organizationAccessLossProvider{
    u"organizationAccessLossProvider"_s};
const NotifierProvider<OrganizationExitNavigationNotifier> organizationExitNavigationProvider{
    u"organizationExitNavigationProvider"_s};

Subscription listenForAccessLoss(ProviderContainer &container,
                                 std::function<void(const OrganizationAccessLoss &)> onLoss)
{
    return container.listen(
        organizationAccessLossProvider,
        [onLoss = std::move(onLoss)](
            const std::optional<std::optional<OrganizationAccessLoss>> &previous,
            const std::optional<OrganizationAccessLoss> &next) {
            if (isNew(previous, next))
                onLoss(*next);
        });
}

Subscription listenForExitRequests(ProviderContainer &container,
                                   std::function<void(const OrganizationExitRequest &)> onRequest)
{
    return container.listen(
        organizationExitNavigationProvider,
        [onRequest = std::move(onRequest)](
            const std::optional<std::optional<OrganizationExitRequest>> &previous,
            const std::optional<OrganizationExitRequest> &next) {
            if (isNew(previous, next))
                onRequest(*next);
        });
}

} // namespace melodeck
