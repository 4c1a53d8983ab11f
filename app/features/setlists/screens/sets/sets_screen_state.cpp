/*
 * Holds the state behind the set lists screen: the loaded set lists filtered by workspace scope
 * and split into upcoming and past, and the selection, deletion, creation and refresh that act on
 * them. recompute() derives the two lists from provider data and emits changed(). Steps that must
 * wait for a frame or a turn run through guarded(), and the coroutines hold QPointers because the
 * screen may be gone when they resume. m_selectionVersion and m_scopeGeneration tell a coroutine
 * that the selection or scope it started from has changed.
 */
#include "features/setlists/screens/sets/sets_screen_state.h"

#include "components/app_toast_notifier.h"
#include "core/api_error_message.h"
#include "core/qml_ids.h"
#include "features/auth/application/app_text_lookup.h"
#include "features/setlists/application/setlists_notifier.h"
#include "features/setlists/ports/setlist_live_port.h"
#include "features/setlists/screens/workspace/sets_board.h"
#include "localization/translator.h"
#include "models/api/organization_lookup.h"
#include "organizations/application/organization_access_loss_notifier.h"
#include "organizations/application/organization_access_policy_providers.h"
#include "organizations/application/organizations_notifier.h"
#include "organizations/application/workspace_scope_chip.h"
#include "organizations/application/workspace_scope_preferences.h"
#include "preferences/shared_preferences_provider.h"
#include "shell/main_screen/shell_navigator.h"
#include "shell/ports/setlists_port.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

const QString kScopeKey = QString::fromLatin1(WorkspaceScopeKeys::sets);
// Stored as the word "past" or "upcoming"; attached() reads a missing or unknown word as the
// upcoming tab.
const QString kTabKey = u"sets_filter_date"_s;

QVariantList toVariants(const QList<SetlistResponse> &setlists)
{
    QVariantList list;
    for (const SetlistResponse &setlist : setlists)
        list.append(
            QVariantMap{{u"id"_s, setlist.id()}, {u"setlist"_s, QVariant::fromValue(setlist)}});
    return list;
}

} // namespace

SetsScreenState::SetsScreenState(QObject *parent) : ScreenState(parent) {}

SetsScreenState::~SetsScreenState() = default;

QList<SetlistResponse> SetsScreenState::upcomingSetlists(const QList<SetlistResponse> &setlists,
                                                         QDate today)
{
    return upcomingSets(setlists, today);
}

QList<SetlistResponse> SetsScreenState::pastSetlists(const QList<SetlistResponse> &setlists,
                                                     QDate today)
{
    return pastSets(setlists, today);
}

// The value is a signal, not a state: only a change from the last handled value resets the view.
// Before completion it is just stored, and componentComplete() then marks it as handled, so the
// initial binding resets nothing.
void SetsScreenState::setSelectionResetSignal(int value)
{
    m_selectionResetSignal = value;
    if (!m_completed || value == m_handledSelectionReset)
        return;
    m_handledSelectionReset = value;
    resetView();
}

void SetsScreenState::resetView()
{
    clearSelectionMode();
}

// Works like the reset signal, but also opens the pending set list. A negative m_pendingSetlistId
// stands for no request.
void SetsScreenState::setExternalSelectionSignal(int value)
{
    m_externalSelectionSignal = value;
    if (!m_completed || value == m_handledExternalSelection)
        return;
    m_handledExternalSelection = value;
    clearSelectionMode();
    // The shell raises the signal and names the set list in one change, the signal's binding
    // often first: the set list is read once every binding of that change has landed.
    nextTurn([](SetsScreenState &self) {
        self.openExternalSetlist(
            self.m_pendingSetlistId >= 0 ? std::optional(self.m_pendingSetlistId) : std::nullopt);
    });
}

void SetsScreenState::componentComplete()
{
    m_completed = true;
    // Whatever values the bindings delivered during creation count as handled before the base
    // class completes. A set list already pending at that point is opened by attached() instead.
    m_handledSelectionReset = m_selectionResetSignal;
    m_handledExternalSelection = m_externalSelectionSignal;
    ScreenState::componentComplete();
}

void SetsScreenState::attached()
{
    ProviderContainer &container = *registry();
    const PreferencesStore &preferences = *container.read(sharedPreferencesProvider);
    // Scope and tab are restored before the first recompute(), which filters by m_scope and
    // compares it with the stored preference.
    m_scope = readWorkspaceScopePreference(preferences, kScopeKey);
    m_selectedTab = preferences.getString(kTabKey) == u"past"_s ? 1 : 0;
    const auto onChange = [this](const auto &, const auto &) { recomputeLater(); };
    listen(setlistsApiProvider, onChange);
    listen(accessibleOrganizationsProvider, onChange);
    listen(editableSetlistOrganizationsProvider, onChange);
    keep(listenForAccessLoss(
        container, [this](const OrganizationAccessLoss &loss) { handleAccessLoss(loss); }));
    recompute();
    // Covers a request made before the screen was attached, for which the signal setter does not
    // react.
    openExternalSetlist(m_pendingSetlistId >= 0 ? std::optional(m_pendingSetlistId) : std::nullopt);
}

QList<OrganizationResponse> SetsScreenState::accessibleOrganizations() const
{
    if (!registry())
        return {};
    return registry()
        ->read(accessibleOrganizationsProvider)
        .valueOrNull()
        .value_or(QList<OrganizationResponse>());
}

// Searches only the list already held; nullopt means either that no list is loaded or that the id
// is not in it.
std::optional<SetlistResponse> SetsScreenState::findLoaded(qint64 id) const
{
    if (!registry())
        return std::nullopt;
    const auto list = registry()->read(setlistsApiProvider).valueOrNull();
    if (!list)
        return std::nullopt;
    for (const SetlistResponse &setlist : *list) {
        if (setlist.id() == id)
            return setlist;
    }
    return std::nullopt;
}

void SetsScreenState::recompute()
{
    if (!registry())
        return;
    const auto setlists = registry()->read(setlistsApiProvider).valueOrNull();
    const auto organizations = registry()->read(accessibleOrganizationsProvider).valueOrNull();
    // Emptied first, so both tabs stay empty while either the set lists or the organizations have
    // no value.
    m_upcoming.clear();
    m_past.clear();
    if (setlists && organizations) {
        QSet<qint64> accessible;
        for (const OrganizationResponse &organization : *organizations)
            accessible.insert(organization.id());
        const std::optional<qint64> scope = m_scope;
        // A scope whose organization is no longer accessible falls back to all workspaces. With
        // scope 7 and accessible organizations 3 and 5, this pass shows nothing and the reset runs
        // after the frame; resetting here would re-enter recompute() through adoptScope(). The
        // flag keeps repeated passes from queueing a second reset.
        if (scope && *scope != personalWorkspaceScope && !accessible.contains(*scope) &&
            !m_scopeFallbackScheduled) {
            m_scopeFallbackScheduled = true;
            afterFrame([scope](SetsScreenState &self) {
                self.m_scopeFallbackScheduled = false;
                // The user may have picked another scope before the frame ended; that choice is
                // kept.
                if (self.m_scope == scope)
                    self.setScopeOrganizationId(QVariant());
            });
        }
        QList<SetlistResponse> shown;
        for (const SetlistResponse &setlist : *setlists) {
            // A set list without an organization is personal. It passes the access check, is the
            // only kind shown in the personal scope, and is left out of an organization's scope
            // because an empty optional never equals a set one.
            const auto organizationId = setlist.organizationId();
            if (organizationId && !accessible.contains(*organizationId))
                continue;
            if (scope && *scope == personalWorkspaceScope && organizationId)
                continue;
            if (scope && *scope != personalWorkspaceScope && organizationId != scope)
                continue;
            shown.append(setlist);
        }
        // Today is the local calendar date of the registry's clock, so the split between upcoming
        // and past follows the user's day rather than the UTC one.
        const QDate today = registry()->clock().now().toLocalTime().date();
        m_upcoming = upcomingSetlists(shown, today);
        m_past = pastSetlists(shown, today);
    }
    // Runs for empty lists too, which lets go of the policy subscriptions that no shown set list
    // needs.
    watchPolicies(m_upcoming + m_past);
    syncUnifiedScope();
    Q_EMIT changed();
}

// Keeps one policy subscription per organization among the shown set lists. If organizations 4 and
// 6 are held and the lists name 4, 4 and 9, then 4 is moved over once, 9 is newly listened to, and
// 6 goes away with the old map.
void SetsScreenState::watchPolicies(const QList<SetlistResponse> &shown)
{
    std::map<qint64, Subscription> policies;
    const auto follow = [&](const QList<SetlistResponse> &setlists) {
        for (const SetlistResponse &setlist : setlists) {
            const auto organizationId = setlist.organizationId();
            if (!organizationId || policies.contains(*organizationId))
                continue;
            // Moving the held subscription avoids ending and restarting it on each recompute.
            if (auto held = m_policySubscriptions.find(*organizationId);
                held != m_policySubscriptions.end())
                policies.emplace(*organizationId, std::move(held->second));
            else
                policies.emplace(
                    *organizationId,
                    registry()->listen(organizationAccessPolicyProvider(*organizationId),
                                       [this](const auto &, const auto &) { recomputeLater(); }));
        }
    };
    follow(shown);
    m_policySubscriptions = std::move(policies);
}

// Wraps a step so that it does nothing if the screen has been destroyed or has lost its registry
// by the time it runs. Steps receive the screen as an argument and therefore need not capture
// this.
std::function<void()> SetsScreenState::guarded(std::function<void(SetsScreenState &)> step)
{
    return [self = QPointer<SetsScreenState>(this), step = std::move(step)] {
        if (self && self->registry())
            step(*self);
    };
}

void SetsScreenState::afterFrame(std::function<void(SetsScreenState &)> step)
{
    if (registry())
        registry()->scheduler().afterFrame(guarded(std::move(step)));
}

void SetsScreenState::nextTurn(std::function<void(SetsScreenState &)> step)
{
    if (registry())
        registry()->scheduler().post(guarded(std::move(step)));
}

QVariantList SetsScreenState::upcoming() const
{
    return toVariants(m_upcoming);
}

QVariantList SetsScreenState::past() const
{
    return toVariants(m_past);
}

// The order of the checks decides what is shown: a scope change hides everything else, then the
// set lists' state comes before that of the organizations. A first load and a reload both count as
// loading, even when the reload still holds an older value.
QString SetsScreenState::contentState() const
{
    if (m_scopeLoading)
        return u"scope-loading"_s;
    if (!registry())
        return u"loading"_s;
    const auto setlists = registry()->read(setlistsApiProvider);
    if ((setlists.isLoading() && !setlists.hasValue()) || setlists.isReloading())
        return u"loading"_s;
    if (setlists.hasError())
        return u"error"_s;
    const auto organizations = registry()->read(accessibleOrganizationsProvider);
    if ((organizations.isLoading() && !organizations.hasValue()) || organizations.isReloading())
        return u"org-loading"_s;
    if (organizations.hasError())
        return u"org-error"_s;
    return u"data"_s;
}

// Asks in the same order as contentState(), so when both loads failed the message belongs to the
// set lists' error shown there.
QString SetsScreenState::errorMessage() const
{
    if (!registry())
        return {};
    const auto setlists = registry()->read(setlistsApiProvider);
    if (setlists.hasError())
        return apiFailureMessage(setlists.error());
    const auto organizations = registry()->read(accessibleOrganizationsProvider);
    return organizations.hasError() ? apiFailureMessage(organizations.error()) : QString();
}

bool SetsScreenState::canCreate() const
{
    return registry() && registry()->read(editableSetlistOrganizationsProvider).hasValue();
}

QVariant SetsScreenState::scope() const
{
    return idToVariant(m_scope);
}

WorkspaceScopeChip SetsScreenState::scopeChip() const
{
    return workspaceScopeChip(m_scope, accessibleOrganizations(), Tr::t(u"sets.scope_all_title"_s));
}

QString SetsScreenState::scopeLabel() const
{
    return scopeChip().label;
}

QString SetsScreenState::scopeKind() const
{
    return scopeChip().kind;
}

QString SetsScreenState::scopeImageUrl() const
{
    return scopeChip().imageUrl;
}

bool SetsScreenState::organizationsLoading() const
{
    return registry() &&
           scopeOrganizationsLoading(registry()->read(accessibleOrganizationsProvider));
}

bool SetsScreenState::organizationsFailed() const
{
    return registry() &&
           scopeOrganizationsFailed(registry()->read(accessibleOrganizationsProvider));
}

QVariantList SetsScreenState::organizations() const
{
    QVariantList list;
    for (const OrganizationResponse &organization : accessibleOrganizations())
        list.append(QVariantMap{{u"id"_s, organization.id()},
                                {u"name"_s, organization.name()},
                                {u"imageUrl"_s, organization.imageUrl().value_or(QString())}});
    return list;
}

void SetsScreenState::setSelectedTab(int tab)
{
    // Any value other than 1 becomes 0, the upcoming tab.
    m_selectedTab = tab == 1 ? 1 : 0;
    if (registry())
        registry()
            ->read(sharedPreferencesProvider)
            ->setString(kTabKey, m_selectedTab == 1 ? u"past"_s : u"upcoming"_s);
    Q_EMIT changed();
}

// Every change to the selection shown here ends in this call, because runDelete() compares the
// version to learn whether the selection it started from still stands.
void SetsScreenState::changeSelection()
{
    ++m_selectionVersion;
    Q_EMIT changed();
}

void SetsScreenState::clearSelectionMode()
{
    // Nothing to clear means no new version and no signal.
    if (!m_selectionMode && m_selected.isEmpty())
        return;
    m_selectionMode = false;
    m_selected.clear();
    changeSelection();
}

void SetsScreenState::toggleSelectionMode()
{
    m_selectionMode = !m_selectionMode;
    if (!m_selectionMode)
        m_selected.clear();
    changeSelection();
}

void SetsScreenState::setScopeOrganizationId(const QVariant &scope)
{
    if (!registry())
        return;
    const auto value = idFromVariant(scope);
    // Written before the scope is adopted: adoptScope() recomputes, and syncUnifiedScope() would
    // otherwise find the old stored scope and schedule a return to it when the unified scope is in
    // use.
    writeWorkspaceScopePreference(*registry()->read(sharedPreferencesProvider), kScopeKey, value);
    adoptScope(value);
}

// Takes over a scope without storing it, which is why syncUnifiedScope() can use it for a value
// that came from the preferences. The selection is dropped, since its set lists may not be in the
// new scope.
void SetsScreenState::adoptScope(std::optional<qint64> scope)
{
    m_scope = scope;
    refreshForScopeChange();
    resetView();
    recompute();
}

void SetsScreenState::refreshForScopeChange()
{
    // Each change takes a new generation. If a second change arrives during the first reload, run
    // 1 finds generation 2 and stops, leaving the skeleton for run 2 to end.
    const int generation = ++m_scopeGeneration;
    if (!m_scopeLoading) {
        m_scopeLoading = true;
        Q_EMIT changed();
    }
    // Invalidated before the coroutine asks for the future, so that it waits for the reload and
    // not for the list already held.
    registry()->invalidate(setlistsApiProvider);
    runScopeReload(QPointer(this), registry(), generation);
}

QCoro::Task<void> SetsScreenState::runScopeReload(QPointer<SetsScreenState> self,
                                                  QPointer<ProviderContainer> container,
                                                  int generation)
{
    const QDateTime started = container->clock().now();
    try {
        co_await container->notifier(setlistsApiProvider).future();
    } catch (...) {
        // The collection shows its own error once the skeleton ends.
    }
    if (!container)
        co_return;
    // Keeps the skeleton up for at least kScopeSkeletonMs, so a quick load does not make it
    // flicker. If loading took 80 ms, only the rest is slept; a slower load than the minimum gives
    // zero or less and no sleep.
    const qint64 left = kScopeSkeletonMs - started.msecsTo(container->clock().now());
    if (left > 0)
        co_await container->clock().sleep(std::chrono::milliseconds(left));
    if (!self || self->m_scopeGeneration != generation)
        co_return;
    // Cleared before recompute(), whose changed() makes the view read contentState() again.
    self->m_scopeLoading = false;
    self->recompute();
}

// With the unified scope on, adopts a scope that was stored elsewhere under the same key. It is
// called from recompute() and leads back to it through adoptScope(); the chain ends once the
// stored scope equals m_scope.
void SetsScreenState::syncUnifiedScope()
{
    const PreferencesStore &preferences = *registry()->read(sharedPreferencesProvider);
    if (!useUnifiedWorkspaceScope(preferences) || m_syncScheduled)
        return;
    const auto stored = readWorkspaceScopePreference(preferences, kScopeKey);
    if (stored == m_scope)
        return;
    m_syncScheduled = true;
    // Deferred past the frame because this runs inside recompute(). The flag is cleared before
    // adopting, so a preference changed again in the meantime can schedule another sync.
    afterFrame([stored](SetsScreenState &self) {
        self.m_syncScheduled = false;
        self.adoptScope(stored);
    });
}

bool SetsScreenState::isSelected(qint64 id) const
{
    return m_selectionMode && m_selected.contains(id);
}

// A personal set list can be edited; one of an organization needs a loaded policy that allows it.
// A set list that is not in the loaded list, or whose policy has no value yet, counts as not
// editable.
bool SetsScreenState::canEditSetlist(qint64 id) const
{
    const auto setlist = findLoaded(id);
    if (!setlist || !registry())
        return false;
    if (!setlist->organizationId())
        return true;
    const auto policy =
        loadedValue(registry()->read(organizationAccessPolicyProvider(*setlist->organizationId())));
    return policy && policy->canEditSetlists();
}

void SetsScreenState::tapSetlist(qint64 id)
{
    if (!registry())
        return;
    if (m_selectionMode) {
        if (!canEditSetlist(id)) {
            registry()
                ->notifier(appToastProvider)
                .showErrorToast(Tr::t(u"sets.no_edit_permission"_s));
            return;
        }
        // removeOne() reports whether the id was there, which makes this a toggle: with 4 and 9
        // selected, a tap on 4 leaves 9, and a tap on 6 then gives 9 and 6. Removing the last id
        // leaves selection mode on.
        if (!m_selected.removeOne(id))
            m_selected.append(id);
        changeSelection();
        return;
    }
    openDetail(id, findLoaded(id));
}

void SetsScreenState::longPressSetlist(qint64 id)
{
    if (!canEditSetlist(id))
        return;
    if (m_selectionMode) {
        longPressInSelectionMode(id);
        return;
    }
    // Outside selection mode a long press starts it with the pressed set list as the only one
    // selected.
    m_selectionMode = true;
    m_selected = {id};
    changeSelection();
}

void SetsScreenState::openDetail(qint64 id, const std::optional<SetlistResponse> &summary)
{
    registry()
        ->read(shellNavigatorProvider)
        ->pushNamed(registry()->read(setlistsPortProvider).detailScreen,
                    {{u"setlistId"_s, id},
                     {u"setlist"_s, summary ? QVariant::fromValue(*summary) : QVariant()}},
                    setlistDetailRouteName(id));
}

void SetsScreenState::openExternalSetlist(std::optional<qint64> id)
{
    if (!id)
        return;
    // The request may be withdrawn before the frame (a window narrowed under another page).
    afterFrame([id](SetsScreenState &self) {
        // Both conditions are read when the step runs, not when it was scheduled, so a request
        // replaced by another id opens only the newer one.
        if (self.m_isMobile && self.m_pendingSetlistId == *id)
            self.openDetail(*id, self.findLoaded(*id));
    });
}

QVariantMap SetsScreenState::deleteConfirmation() const
{
    const int n = selectedCount();
    return {{u"count"_s, n},
            {u"title"_s, Tr::t(n == 1 ? u"sets.delete_title_single"_s : u"sets.delete_title"_s)},
            {u"message"_s, Tr::plural(u"sets.delete_desc"_s, n)},
            {u"confirmLabel"_s, Tr::t(u"common.delete"_s)}};
}

void SetsScreenState::deleteSelected()
{
    if (m_selected.isEmpty() || !registry())
        return;
    // The ids are passed by value: the coroutine keeps its own list while m_selected may change or
    // be cleared.
    runDelete(QPointer(this), registry(), m_selected);
}

// Deletes one set list at a time and stops at the first failure. With ids 1, 2 and 3 and a failure
// on 2, set list 1 stays deleted, 3 is never tried, and finishDelete() reports a single error.
QCoro::Task<void> SetsScreenState::runDelete(QPointer<SetsScreenState> self,
                                             QPointer<ProviderContainer> container,
                                             QList<qint64> ids)
{
    const int version = self->m_selectionVersion;
    std::exception_ptr failure;
    for (qsizetype i = 0; i < ids.size(); ++i) {
        // The run follows the live selection: one changed while a deletion was on its way
        // stops it before the next one.
        if (self->m_selectionVersion != version) {
            failure = std::make_exception_ptr(std::runtime_error("selection changed"));
            break;
        }
        try {
            const SetlistLivePort port = container->read(setlistLivePortProvider);
            auto deletion = port.deleteSetlist(*container, ids.at(i));
            co_await deletion;
        } catch (...) {
            failure = std::current_exception();
        }
        // Checked after every wait and before self is used again; with the screen or the container
        // gone, the run ends without a toast.
        if (!self || !container)
            co_return;
        if (failure)
            break;
    }
    self->finishDelete(ids, failure);
}

void SetsScreenState::finishDelete(const QList<qint64> &, std::exception_ptr failure)
{
    // Selection mode ends after a failure as well, so a new attempt starts from a fresh selection.
    clearSelectionMode();
    auto &toasts = registry()->notifier(appToastProvider);
    if (!failure)
        toasts.showSuccessToast(Tr::t(u"sets.delete_success"_s));
    else
        toasts.showErrorToast(
            buildApiErrorMessage(failure, Tr::t(u"common.generic_error"_s), appTextLookup()));
}

void SetsScreenState::requestCreate()
{
    if (!canCreate())
        return;
    runCreate(QPointer(this), registry(), m_scope);
}

QCoro::Task<void> SetsScreenState::runCreate(QPointer<SetsScreenState> self,
                                             QPointer<ProviderContainer> container,
                                             std::optional<qint64> scope)
{
    // No scope means all workspaces, which names no owner for the new set list. If the user can
    // edit in no organization, the personal workspace is the only choice left and is preset;
    // otherwise the scope stays empty.
    if (!scope) {
        try {
            const QList<OrganizationResponse> editable =
                co_await container->notifier(editableSetlistOrganizationsProvider).future();
            if (editable.isEmpty())
                scope = personalWorkspaceScope;
        } catch (...) {
            // The dialog opens without an owner.
        }
    }
    if (self)
        Q_EMIT self->createRequested(idToVariant(scope));
}

void SetsScreenState::refresh()
{
    if (registry())
        runRefresh(QPointer(this), registry());
}

QCoro::Task<void> SetsScreenState::runRefresh(QPointer<SetsScreenState> self,
                                              QPointer<ProviderContainer> container)
{
    try {
        // The organizations are refreshed first; if that throws, the set lists are not asked for.
        // The container is checked again in between because it may be gone after the wait.
        co_await container->notifier(organizationsApiProvider).refresh();
        if (container)
            co_await container->notifier(setlistsApiProvider).refreshSilently();
    } catch (const std::exception &error) {
        qWarning() << "Refreshing the set lists failed:" << error.what();
    }
    // Emitted after a logged failure too, so whatever waits for the refresh to finish is released
    // either way.
    if (self)
        Q_EMIT self->refreshFinished();
}

void SetsScreenState::retry()
{
    if (registry())
        registry()->invalidate(setlistsApiProvider);
}

void SetsScreenState::handleAccessLoss(const OrganizationAccessLoss &loss)
{
    // An empty m_scope never equals an organization id, so showing all workspaces does not count
    // as a lost scope.
    const bool scopeLost = m_scope == loss.organizationId;
    const bool selectionTouched =
        std::any_of(m_selected.cbegin(), m_selected.cend(),
                    [&](qint64 id) { return loss.setlistIds.contains(id); });
    if (!scopeLost && !selectionTouched)
        return;
    // Changing the scope also clears the selection through adoptScope(), so one branch is enough
    // when both the scope and selected set lists are affected.
    afterFrame([scopeLost](SetsScreenState &self) {
        if (scopeLost)
            self.setScopeOrganizationId(QVariant());
        else
            self.clearSelectionMode();
    });
}

} // namespace melodeck
