/*
 * Clears an organisation's data out of the caches once access to it is lost, and reloads the
 * organisation list when it is not known which one was lost. Events enter through
 * listenForForbiddenEvents(): one that names an organisation starts a cleanup, while revocation
 * hints start a reconciliation. Callers that arrive during a run share it, per organisation for
 * cleanups and overall for reconciliations. A cleanup collects ids, publishes the loss and removes
 * local data in one go, and invalidates providers only after a wait. The object must be owned by a
 * shared_ptr, because callbacks and coroutines obtain their references from it.
 */
#include "organizations/application/organization_access_cleanup_coordinator.h"

#include "async/next_turn.h"
#include "core/failure_summary.h"
#include "core/org_access_forbidden_events.h"
#include "organizations/application/organization_access_loss_notifier.h"
#include "organizations/application/organization_access_policy_providers.h"
#include "organizations/application/organization_members_notifier.h"
#include "organizations/application/organization_venues.h"
#include "organizations/application/organizations_notifier.h"
#include "organizations/application/workspace_scope_preferences.h"
#include "organizations/ports/access_revocation_stream.h"
#include "organizations/ports/chat_cleanup_port.h"
#include "organizations/ports/session_cleanup_ports.h"
#include "organizations/ports/setlist_cleanup_port.h"
#include "organizations/ports/song_library_cleanup_port.h"
#include "preferences/shared_preferences_provider.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcOrganizationAccessCleanup, "melodeck.organization_access_cleanup", QtInfoMsg)

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// Ids in first-seen order without repeats.
void appendNew(QList<qint64> &ids, const QList<qint64> &more)
{
    // The check runs against the growing list, so repeats within the added ids go too: 4, 7 with
    // 7, 9, 9 added gives 4, 7, 9.
    for (const qint64 id : more) {
        if (!ids.contains(id))
            ids.append(id);
    }
}

// The venues of the organisation held by its venue entry; nothing when none is loaded.
QList<qint64> cachedVenueIds(ProviderContainer &container, qint64 organizationId)
{
    QList<qint64> ids;
    const auto &entry = venuesByOrgApiProvider(organizationId);
    // The entry is looked up and checked for being built before it is read, so that looking into
    // the cache does not itself create the entry and start a load.
    const ProviderElementBase *element = container.find(entry);
    if (!element || !element->isBuilt())
        return ids;
    if (const auto &venues = container.read(entry).valueOrNull()) {
        for (const VenueResponse &venue : *venues)
            ids.append(venue.id());
    }
    return ids;
}

} // namespace

OrganizationAccessCleanupCoordinator::OrganizationAccessCleanupCoordinator(
    ProviderContainer &container, PreferencesStore &preferences)
    : m_container(&container), m_preferences(&preferences)
{
}

OrganizationAccessCleanupCoordinator::~OrganizationAccessCleanupCoordinator()
{
    dispose();
}

void OrganizationAccessCleanupCoordinator::listenForForbiddenEvents()
{
    // Can be called repeatedly, as the provider and the sign-in registration both do: each
    // connection is made only while its handle is empty, so an event is not handled twice.
    if (!m_container)
        return;
    // The connections hold only a weak reference, so they do not keep the coordinator alive; a
    // handler locks it for the length of its call. The container is their context object, so they
    // also end with it.
    std::weak_ptr<OrganizationAccessCleanupCoordinator> weak = weak_from_this();
    if (!m_forbiddenEvents) {
        m_forbiddenEvents =
            QObject::connect(&orgAccessForbiddenEvents(), &OrgAccessForbiddenEvents::published,
                             m_container, [weak](const OrgAccessForbiddenEvent &event) {
                                 if (auto self = weak.lock())
                                     self->handleForbidden(event);
                             });
    }
    // A revocation's content is not looked at. It counts only as a hint to reload the organisation
    // list, and the reason tells the two streams apart in the log.
    const auto listenTo = [&](const Provider<std::shared_ptr<AccessRevocationStream>> &stream,
                              QString reason) {
        return QObject::connect(m_container->read(stream).get(), &AccessRevocationStream::revoked,
                                m_container, [weak, reason](const RealtimeAccessRevocation &) {
                                    if (auto self = weak.lock())
                                        self->startUnobserved(self->reconcileOrganizations(reason));
                                });
    };
    if (!m_chatRevocations)
        m_chatRevocations = listenTo(chatAccessRevocationsProvider, u"chat_access_revoked_hint"_s);
    if (!m_setlistRevocations)
        m_setlistRevocations =
            listenTo(setlistAccessRevocationsProvider, u"setlist_access_revoked_hint"_s);
}

void OrganizationAccessCleanupCoordinator::dispose()
{
    // Runs from the provider's disposal and again from the destructor; disconnecting an empty
    // handle does nothing. Clearing the handles also lets a later listenForForbiddenEvents()
    // connect anew. Runs already under way are not stopped.
    QObject::disconnect(m_forbiddenEvents);
    QObject::disconnect(m_chatRevocations);
    QObject::disconnect(m_setlistRevocations);
    m_forbiddenEvents = {};
    m_chatRevocations = {};
    m_setlistRevocations = {};
}

void OrganizationAccessCleanupCoordinator::handleForbidden(const OrgAccessForbiddenEvent &event)
{
    // A loss reported by the organisation list needs no reconciliation, since that list is what a
    // reconciliation would reload. A loss reported by a failed request is cleaned up and then
    // checked against the list; without an id only the check is left. An event from the list
    // without an id does nothing.
    const bool fromList = event.source == OrgAccessLossSource::authoritativeOrganizationList;
    if (event.organizationId) {
        startUnobserved(cleanupLostOrganizationAccess(
            *event.organizationId,
            fromList ? u"authoritative_organization_list"_s : u"org_access_error"_s, !fromList));
    } else if (!fromList) {
        startUnobserved(reconcileOrganizations(u"org_access_error_unknown"_s));
    }
}

void OrganizationAccessCleanupCoordinator::startUnobserved(QCoro::Task<void> task)
{
    // Nobody waits for work started by an event: a failure is only logged.
    [](QCoro::Task<void> work) -> QCoro::Task<void> {
        // The task comes in as a parameter, not a capture, because parameters live in the
        // coroutine's frame, whereas the lambda object and its captures are gone once this
        // statement ends.
        try {
            co_await std::move(work);
        } catch (...) {
            qCWarning(lcOrganizationAccessCleanup).noquote()
                << u"Organization access cleanup failed | error="_s +
                       failureSummary(std::current_exception());
        }
    }(std::move(task));
}

QCoro::Task<void> OrganizationAccessCleanupCoordinator::cleanupLostOrganizationAccess(
    qint64 organizationId, QString reason, bool reconcileOrganizations)
{
    auto self = shared_from_this();
    // A caller that finds a run for the same organisation waits for it, and its own reason and
    // reconcile flag have no effect. If a run for organisation 7 began without reconciliation, an
    // access error for 7 that joins it does not add one.
    std::shared_ptr<SharedRun> run = m_runningCleanups.value(organizationId);
    if (!run) {
        run = std::make_shared<SharedRun>();
        // Stored before it starts: a run that ends at once still removes its own entry.
        m_runningCleanups.insert(organizationId, run);
        // The finishing callback is handed to the run itself, so a strong reference in it could
        // form a cycle that keeps the run alive.
        std::weak_ptr<SharedRun> weakRun = run;
        run->start(
            [self, organizationId, reason, reconcileOrganizations] {
                return self->runCleanup(organizationId, reason, reconcileOrganizations);
            },
            [self, organizationId, weakRun] {
                // Removes the entry only if it is still this run, so a late finish cannot drop a
                // newer run for the same organisation.
                const auto held = self->m_runningCleanups.value(organizationId);
                if (held && held == weakRun.lock())
                    self->m_runningCleanups.remove(organizationId);
            });
    }
    // The local pointer keeps the run alive during the wait, even after the finishing callback has
    // taken it out of the map.
    co_await run->wait();
}

QCoro::Task<void> OrganizationAccessCleanupCoordinator::reconcileOrganizations(QString reason)
{
    auto self = shared_from_this();
    // The finished() check covers a run that has ended but is still stored: joining it would bring
    // no fresh list, so a new one starts.
    if (m_pendingReconciliation && !m_pendingReconciliation->finished()) {
        co_await m_pendingReconciliation->wait();
        co_return;
    }
    auto run = std::make_shared<SharedRun>();
    // Stored before the start, as with the cleanups, so that a run which ends at once can clear
    // its own entry.
    m_pendingReconciliation = run;
    std::weak_ptr<SharedRun> weakRun = run;
    run->start([self, reason] { return self->runReconciliation(reason); },
               [self, weakRun] {
                   if (self->m_pendingReconciliation == weakRun.lock())
                       self->m_pendingReconciliation.reset();
               });
    co_await run->wait();
}

QCoro::Task<void> OrganizationAccessCleanupCoordinator::runReconciliation(QString reason)
{
    auto self = shared_from_this();
    qCInfo(lcOrganizationAccessCleanup).noquote()
        << u"Reconciling organizations | reason="_s + reason;
    // A failed reload is logged and not passed on, so those waiting, including a cleanup that ends
    // with a reconciliation, finish normally.
    if (!m_container)
        co_return;
    try {
        co_await m_container->notifier(organizationsApiProvider).refresh();
    } catch (...) {
        // The summary names the failure's kind and status only: no header, body or token.
        qCWarning(lcOrganizationAccessCleanup).noquote()
            << u"Organization reconciliation failed | reason="_s + reason + u" | error="_s +
                   failureSummary(std::current_exception());
    }
}

QCoro::Task<void> OrganizationAccessCleanupCoordinator::runCleanup(qint64 organizationId,
                                                                   QString reason, bool reconcile)
{
    auto self = shared_from_this();
    // The container can be destroyed during a wait. This pointer is checked again after both waits
    // below, before the plain reference c is used once more.
    QPointer<ProviderContainer> container = m_container;
    if (!container)
        co_return;
    ProviderContainer &c = *container;
    // All ports are fetched up front, so the later steps work with the same objects throughout.
    const auto library = c.read(songLibraryCleanupPortProvider);
    const auto setlists = c.read(setlistCleanupPortProvider);
    const auto chat = c.read(chatCleanupPortProvider);
    const auto live = c.read(liveSessionCleanupPortProvider);
    const auto lyrics = c.read(lyricsPresentationCleanupPortProvider);
    const auto media = c.read(presentationMediaCleanupPortProvider);
    const auto recordings = c.read(recordingsCleanupPortProvider);
    const auto imports = c.read(songImportCleanupPortProvider);

    qCInfo(lcOrganizationAccessCleanup).noquote()
        << u"Cleaning organization access | organization_id=%1 | reason=%2"_s.arg(organizationId)
               .arg(reason);

    // What is cached right now; nothing is fetched.
    const QList<qint64> setlistIds = setlists->cachedSetlistIds(organizationId);
    // Ids have to be collected before the removals further down empty the caches they come from.
    // The setlist ids are needed first, because songs and conversations are also looked up through
    // them.
    QList<qint64> songbookIds;
    appendNew(songbookIds, library->cachedSongbookIds(organizationId));
    QList<qint64> venueIds;
    appendNew(venueIds, cachedVenueIds(c, organizationId));
    appendNew(venueIds, setlists->cachedVenueIds(organizationId));
    QList<qint64> songIds;
    appendNew(songIds, library->recentlyOpenedSongIds(organizationId));
    // These two calls already remove songs and return the ids of what they removed, so the
    // recently opened ids are read ahead of them.
    appendNew(songIds, library->removeOptimisticSongsForOrganization(organizationId));
    appendNew(songIds, library->removeLoadedSongsForOrganization(organizationId));
    appendNew(songIds, setlists->cachedSongIdsOfSetlists(setlistIds));
    QList<qint64> conversationIds;
    appendNew(conversationIds, chat->cachedConversationIds(organizationId, setlistIds));

    // Published before the removals that follow and without a wait in between, so listeners learn
    // the affected ids from the notice and need not search the caches.
    c.notifier(organizationAccessLossProvider)
        .publish(organizationId, songIds, songbookIds, setlistIds, conversationIds);

    imports->removeOrganizationAccess(organizationId, songIds);
    chat->removeOrganizationConversationsLocally(organizationId, setlistIds);
    chat->removeOrganizationConversations(organizationId);
    setlists->removeCachedSetlistsByOrganization(organizationId);
    // The removal can return songbooks that were not found above; they join the list so that they
    // are invalidated below as well.
    appendNew(songbookIds, library->removeCachedSongbooksByOrganization(organizationId));
    for (const qint64 setlistId : setlistIds)
        setlists->revokeSetlistChat(setlistId);
    // Without the check, asking for the notifier could build the organisation list just to remove
    // an entry from it.
    if (c.exists(organizationsApiProvider))
        c.notifier(organizationsApiProvider).removeCachedOrganization(organizationId);

    // The first wait: everything above is done when the starting call returns.
    co_await NextTurn(c.scheduler());
    if (!container)
        co_return;
    co_await clearWorkspaceScopePreferenceForOrganization(*m_preferences, organizationId);
    if (!container)
        co_return;

    // Entries keyed by the lost organisation go first; the lists after them span all organisations
    // and are dropped whole, since each may still contain it.
    c.invalidate(currentUserMembershipProvider(organizationId));
    c.invalidate(organizationAccessPolicyProvider(organizationId));
    c.invalidate(organizationMembersApiProvider(organizationId));
    c.invalidate(organizationBackgroundImagesProvider(organizationId));
    media->invalidateOrganizationMedia(organizationId);

    c.invalidate(accessibleOrganizationsProvider);
    c.invalidate(editableSetlistOrganizationsProvider);
    c.invalidate(editableSongbookOrganizationsProvider);
    c.invalidate(editableSongOrganizationsProvider);

    library->invalidateSongLists();
    // as_const keeps the loop from detaching the non-const list, which could copy it; setlistIds
    // is const already and needs no such wrapper.
    for (const qint64 songId : std::as_const(songIds)) {
        library->forgetSong(songId);
        recordings->invalidateSongRecordings(songId);
    }
    library->invalidateSongbookLists();
    for (const qint64 songbookId : std::as_const(songbookIds))
        library->invalidateSongbook(songbookId);

    live->invalidateLiveSetlists();
    for (const qint64 setlistId : setlistIds) {
        setlists->invalidateSetlist(setlistId);
        live->invalidateSetlistLiveState(setlistId);
        lyrics->invalidateLiveObserver(setlistId);
        media->invalidateMediaUpload(organizationId, setlistId);
        lyrics->invalidatePresentation(setlistId);
        media->invalidateSetlistMedia(organizationId, setlistId);
    }

    // Dropped only now, because the venue ids were read from this entry at the start.
    c.invalidate(venuesByOrgApiProvider(organizationId));
    setlists->invalidateVenues(venueIds);

    // The refreshes come after the invalidations, so they start once the old entries have been
    // marked stale.
    setlists->refreshSetlistsSilently();
    chat->refreshAllThreads();
    chat->refreshUnreadSummary();

    // Waited for inside the run, so callers of the cleanup also wait for the list. The suffix
    // shows the origin in the log: "org_access_error" becomes "org_access_error_reconciliation".
    // If a reconciliation is already running, this joins it.
    if (reconcile)
        co_await reconcileOrganizations(reason + u"_reconciliation"_s);
}

void OrganizationAccessCleanupCoordinator::refreshOrganizationDerivedLibraryState(
    std::optional<qint64> organizationId)
{
    // Only marks derived lists as stale; it removes no cached data and publishes no loss. Without
    // an organisation id the venue entries are left as they are.
    if (!m_container)
        return;
    ProviderContainer &c = *m_container;
    c.invalidate(accessibleOrganizationsProvider);
    c.invalidate(editableSetlistOrganizationsProvider);
    c.invalidate(editableSongbookOrganizationsProvider);
    c.invalidate(editableSongOrganizationsProvider);
    c.read(songLibraryCleanupPortProvider)->invalidateOrganizationDerivedLists();
    c.read(setlistCleanupPortProvider)->invalidateSetlistLists();
    if (organizationId)
        c.invalidate(venuesByOrgApiProvider(*organizationId));
}

const Provider<std::shared_ptr<OrganizationAccessCleanupCoordinator>>
    organizationAccessCleanupProvider{
        u"organizationAccessCleanupProvider"_s, [](Ref &ref) {
            // Has to be made by make_shared, because the next call takes weak_from_this(), which
            // would be empty for an object without a shared owner.
            auto coordinator = std::make_shared<OrganizationAccessCleanupCoordinator>(
                ref.container(), *ref.watch(sharedPreferencesProvider));
            coordinator->listenForForbiddenEvents();
            // The callback shares ownership, so the coordinator lives at least until the provider
            // is disposed. The explicit dispose() is needed because a running cleanup can keep the
            // object alive longer, and its subscriptions should end now.
            ref.onDispose([coordinator] { coordinator->dispose(); });
            return coordinator;
        }};

} // namespace melodeck
