/*
 * Splits the selected songs by library and deletes them, either as one song with an undo or group
 * by group in a dialog. deleteSelectedSongsFromLibrary is the entry: it loads organisations and
 * edit rights, builds the groups and picks the path. On the dialog path a BulkSongDeleteSession
 * holds what each group has left and its error, and QML reads the rows again on changed. Both
 * paths reach the all-songs notifier through deleteFromLibrary. The view, container or session may
 * go away during a co_await, so they are held by QPointer and checked again afterwards.
 */
#include "features/library/bulk_song_delete.h"

#include "components/app_toast_notifier.h"
#include "components/deferred_loading_run.h"
#include "core/api_error_message.h"
#include "features/auth/application/app_text_lookup.h"
#include "features/library/all_songs_notifier.h"
#include "features/library/library_view_host.h"
#include "features/library/song_actions_helper.h"
#include "features/library/song_recovery_controller.h"
#include "localization/translator.h"
#include "organizations/application/organization_access_policy_providers.h"
#include "organizations/application/organizations_notifier.h"
#include "registry/provider_container.h"

#include <QQuickWindow>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace melodeck {

QList<BulkSongDeleteGroup>
buildBulkSongDeleteGroups(const QHash<qint64, bool> &canDeleteByOrganizationId,
                          const QHash<qint64, std::optional<qint64>> &selectedSongOrganizationIds,
                          const QList<OrganizationResponse> &organizations,
                          const QList<qint64> &selectedSongIds)
{
    // Keys in order of first use; none is the personal library.
    QList<std::optional<qint64>> keys;
    // Keyed by a plain id: with songs 5, 9 and 6 recorded as organisation 3, personal and not at
    // all, the keys are 3, -1 and -2.
    QHash<qint64, QList<qint64>> songsByKey;
    for (qint64 songId : selectedSongIds) {
        const auto entry = selectedSongOrganizationIds.constFind(songId);
        // A missing entry and an entry without an id differ: the first means an unknown library,
        // the second the personal one.
        const std::optional<qint64> organizationId =
            entry == selectedSongOrganizationIds.cend()
                ? std::optional<qint64>(BulkSongDeleteGroup::unknownLibrary)
                : *entry;
        const qint64 key = organizationId.value_or(BulkSongDeleteGroup::personalKey);
        // Tested before operator[] below, which creates the entry; after that the key would look
        // known and its group would be lost.
        if (!songsByKey.contains(key))
            keys.append(organizationId);
        // A song id selected twice is kept once, so the counts and the delete request name it
        // once.
        if (!songsByKey[key].contains(songId))
            songsByKey[key].append(songId);
    }
    QHash<qint64, OrganizationResponse> organizationsById;
    for (const OrganizationResponse &organization : organizations)
        organizationsById.insert(organization.id(), organization);

    QList<BulkSongDeleteGroup> groups;
    for (const std::optional<qint64> &organizationId : keys) {
        BulkSongDeleteGroup group;
        group.organizationId = organizationId;
        // key() is derived from organizationId, which therefore has to be set first.
        group.songIds = songsByKey.value(group.key());
        if (!organizationId) {
            group.label = Tr::t(u"common.personal"_s);
            group.canDelete = true;
        } else if (const auto found = organizationsById.constFind(*organizationId);
                   found != organizationsById.cend()) {
            group.label = found->name();
            group.imageUrl = found->imageUrl();
            // An organisation without a recorded right counts as not deletable.
            group.canDelete = canDeleteByOrganizationId.value(*organizationId, false);
        } else {
            // Reached for unrecorded libraries and for organisations absent from the list.
            // canDelete keeps its default of false, so the group is listed but runDeleteGroup
            // refuses it.
            group.label = Tr::t(u"recently_deleted.organization"_s);
        }
        groups.append(group);
    }
    std::stable_sort(groups.begin(), groups.end(),
                     [](const BulkSongDeleteGroup &a, const BulkSongDeleteGroup &b) {
                         // True only when a alone is personal. Two personal groups compare as
                         // equal, which keeps the strict ordering the sort requires. Groups
                         // labelled "beta", personal and "Alpha" come out as personal, "Alpha",
                         // "beta".
                         if (!a.organizationId || !b.organizationId)
                             return !a.organizationId && b.organizationId;
                         return a.label.toLower() < b.label.toLower();
                     });
    return groups;
}

namespace {

QVariantMap groupConfirmation(const QString &label, int count)
{
    const QVariantMap library{{u"library"_s, label}};
    return {{u"title"_s, Tr::t(u"recently_deleted.confirm_group_delete_title"_s, library)},
            {u"message"_s,
             Tr::plural(u"recently_deleted.confirm_group_delete_description"_s, count, library)},
            {u"confirmLabel"_s, Tr::t(u"common.delete"_s)},
            {u"destructive"_s, true}};
}

} // namespace

BulkSongDeleteSession::BulkSongDeleteSession(LibraryViewHost &view,
                                             QList<BulkSongDeleteGroup> groups,
                                             DeleteSongGroup onDeleteGroup, QObject *parent)
    : QObject(parent), m_view(&view), m_groups(std::move(groups)),
      m_onDeleteGroup(std::move(onDeleteGroup))
{
    // Every group starts with its whole song list remaining; runDeleteGroup later replaces the
    // list with what an attempt left over.
    for (const BulkSongDeleteGroup &group : m_groups)
        m_remaining.insert(group.key(), group.songIds);
}

// Has to be set before a group is deleted: runDeleteGroup drops the user's answer and the outcome
// unless dialogShown() finds this item in a visible window.
void BulkSongDeleteSession::setDialog(QQuickItem *dialog)
{
    m_dialog = dialog;
    Q_EMIT changed();
}

int BulkSongDeleteSession::totalCount() const
{
    // Counts the original songs, not the remaining ones, so the value stays fixed for the session
    // as its CONSTANT property promises.
    int total = 0;
    for (const BulkSongDeleteGroup &group : m_groups)
        total += int(group.songIds.size());
    return total;
}

QVariantList BulkSongDeleteSession::groups() const
{
    QVariantList rows;
    for (const BulkSongDeleteGroup &group : m_groups) {
        const qint64 key = group.key();
        // The key goes out with the row so that QML can hand it back to deleteGroup. total never
        // changes, while remaining shrinks with each attempt; a group without an error yields an
        // empty string.
        rows.append(QVariantMap{{u"key"_s, key},
                                {u"label"_s, group.label},
                                {u"imageUrl"_s, group.imageUrl.value_or(QString())},
                                {u"personal"_s, !group.organizationId.has_value()},
                                {u"canDelete"_s, group.canDelete},
                                {u"total"_s, int(group.songIds.size())},
                                {u"remaining"_s, int(m_remaining.value(key).size())},
                                {u"completed"_s, m_completed.contains(key)},
                                {u"deleting"_s, m_deleting.contains(key)},
                                {u"error"_s, m_errors.value(key)}});
    }
    return rows;
}

bool BulkSongDeleteSession::dialogShown() const
{
    return m_dialog && m_dialog->window() && m_dialog->window()->isVisible();
}

// The pointer leads into m_groups, which is not modified after construction, so it stays valid as
// long as the session lives.
const BulkSongDeleteGroup *BulkSongDeleteSession::group(qint64 key) const
{
    for (const BulkSongDeleteGroup &group : m_groups) {
        if (group.key() == key)
            return &group;
    }
    return nullptr;
}

// Runs one attempt on one group: optional confirmation, delete under the loading overlay, then
// sorting the outcome into remaining, completed or error. An unknown key, a group that may not be
// deleted or has nothing left, and a delete already running all end it without a change.
QCoro::Task<> BulkSongDeleteSession::runDeleteGroup(qint64 key, bool confirm)
{
    const BulkSongDeleteGroup *found = group(key);
    const QList<qint64> remaining = m_remaining.value(key);
    if (!found || !found->canDelete || remaining.isEmpty() || anyDeleting() || !m_view)
        co_return;
    QPointer<BulkSongDeleteSession> self(this);
    // Copied because found points into the session, which may be destroyed while the confirmation
    // is open.
    const QString label = found->label;
    const int count = int(remaining.size());
    if (confirm) {
        // Named before the co_await: this compiler mishandles braced temporaries there.
        const QUrl confirmation = LibraryViewHost::componentsDialog(u"ConfirmationDialog"_s);
        const QVariantMap question = groupConfirmation(label, count);
        const QVariant answer = co_await m_view->showDialog(confirmation, question);
        // A dialog closed without a choice may answer with something other than a bool, so the
        // type is checked before the value; only an explicit true goes on.
        if (!self || !dialogShown() || answer.typeId() != QMetaType::Bool || !answer.toBool())
            co_return;
        // Another group may have started meanwhile.
        if (anyDeleting())
            co_return;
    }
    ProviderContainer *container = m_view ? m_view->container() : nullptr;
    if (!container)
        co_return;
    // No co_await lies between the anyDeleting() check and this insert, so two calls cannot both
    // pass and only one group deletes at a time.
    m_deleting.insert(key);
    m_errors.remove(key);
    Q_EMIT changed();

    const QString fallback = Tr::t(u"recently_deleted.bulk_delete_failed"_s);
    std::optional<SongDeleteBatchResult> result;
    // The outcome is held in result or failure and handled after the block, once the overlay's
    // presenter has been destroyed.
    std::exception_ptr failure;
    {
        const std::unique_ptr<LoadingDialogPresenter> presenter = m_view->loadingPresenter();
        // Copied out of the member, and captured by value below, so the running delete does not
        // depend on the session staying alive.
        const DeleteSongGroup operation = m_onDeleteGroup;
        const std::function<QCoro::Task<SongDeleteBatchResult>()> work = [operation, remaining]() {
            return operation(remaining);
        };
        const QList<DeferredLoadingMessage> messages =
            buildSongLoadingMessages(count, Tr::plural(u"songs.delete_loading"_s, count), false);
        try {
            result = co_await runWithDeferredLoadingOverlay<SongDeleteBatchResult>(
                container->clock(), *presenter, work, messages);
        } catch (...) {
            failure = std::current_exception();
        }
    }
    if (!self || !dialogShown())
        co_return;
    if (result) {
        QList<qint64> left;
        // Only songs reported as deleted leave the list. With 4, 7 and 9 remaining and 4 deleted,
        // 7 and 9 are left, and a retry sends just those two.
        for (qint64 songId : remaining) {
            if (!result->deletedSongIds.contains(songId))
                left.append(songId);
        }
        m_remaining.insert(key, left);
        if (left.isEmpty()) {
            m_completed.insert(key);
        } else {
            // The first failure in selection order speaks for the group.
            std::exception_ptr first;
            // Walks the songs rather than the failures, since a hash has no dependable order. If 7
            // has no recorded failure but 9 has, the error of 9 is shown; with none recorded the
            // fallback text stands in.
            for (qint64 songId : left) {
                if (const auto it = result->failuresBySongId.constFind(songId);
                    it != result->failuresBySongId.cend()) {
                    first = *it;
                    break;
                }
            }
            m_errors.insert(key, first ? buildApiErrorMessage(first, fallback, appTextLookup())
                                       : fallback);
        }
    } else if (failure) {
        // The attempt as a whole threw, so nothing is known to be deleted and the remaining list
        // stays as it was for a retry.
        m_errors.insert(key, buildApiErrorMessage(failure, fallback, appTextLookup()));
    }
    m_deleting.remove(key);
    Q_EMIT changed();
}

QCoro::Task<> showBulkSongDeleteDialog(LibraryViewHost &view, QList<BulkSongDeleteGroup> groups,
                                       DeleteSongGroup onDeleteGroup)
{
    // Parented to the view, so it is destroyed with it if the view goes first; the guard then
    // keeps the cleanup below from touching it.
    auto *session =
        new BulkSongDeleteSession(view, std::move(groups), std::move(onDeleteGroup), &view);
    QPointer<BulkSongDeleteSession> guard(session);
    const QUrl dialog = LibraryViewHost::libraryDialog(u"BulkSongDeleteDialog"_s);
    const QVariantMap properties{{u"session"_s, QVariant::fromValue<QObject *>(session)}};
    const QVariantMap options{{u"barrierDismissible"_s, false}};
    co_await view.showDialog(dialog, properties, options);
    if (guard)
        guard->deleteLater();
}

namespace {

QCoro::Task<SongDeleteBatchResult> deleteFromLibrary(QPointer<ProviderContainer> container,
                                                     QList<qint64> songIds)
{
    // An empty result reports neither deletions nor failures, so in the dialog the whole group
    // stays remaining with the fallback error.
    if (!container)
        co_return SongDeleteBatchResult{{}, {}};
    co_return co_await container->notifier(allSongsNotifierProvider).deleteSongIds(songIds);
}

// The first failure fails the whole, so that the delete reports it.
QCoro::Task<> deleteAllOrRaise(QPointer<ProviderContainer> container, QList<qint64> songIds)
{
    const SongDeleteBatchResult result = co_await deleteFromLibrary(container, songIds);
    for (qint64 songId : songIds) {
        if (result.failuresBySongId.contains(songId))
            std::rethrow_exception(result.failuresBySongId.value(songId));
    }
}

void showUndoOutcome(QPointer<ProviderContainer> container, qint64 songId)
{
    // Container and id are passed as parameters, not captured: the coroutine keeps its parameters
    // in its frame, whereas captures would die with this temporary lambda at the first suspension.
    [](QPointer<ProviderContainer> container, qint64 songId) -> QCoro::Task<> {
        if (!container)
            co_return;
        // The shared pointer keeps the controller alive while revive is pending.
        std::shared_ptr<SongRecoveryController> recovery =
            container->read(songRecoveryControllerProvider);
        std::exception_ptr failure;
        try {
            co_await recovery->revive(songId);
        } catch (...) {
            failure = std::current_exception();
        }
        if (!container)
            co_return;
        AppToastNotifier &toasts = container->notifier(appToastProvider);
        if (failure) {
            toasts.showErrorToast(buildApiErrorMessage(
                failure, Tr::t(u"recently_deleted.restore_failed"_s), appTextLookup()));
        } else {
            toasts.showSuccessToast(Tr::t(u"recently_deleted.restore_success"_s));
        }
    }(std::move(container), songId);
}

} // namespace

QCoro::Task<> deleteSelectedSongsFromLibrary(LibraryViewHost &view, AllSongsState state)
{
    const QList<qint64> selected = state.selectedSongIds;
    ProviderContainer *registry = view.container();
    if (selected.isEmpty() || !registry)
        co_return;
    // The reference cannot tell whether the view still exists after a co_await, so the code below
    // goes through these guarded pointers.
    QPointer<LibraryViewHost> host(&view);
    QPointer<ProviderContainer> container(registry);

    // Distinct organisations only; personal and unrecorded songs need no rights lookup, and a
    // selection made up of them skips the organisation request.
    QList<qint64> organizationIds;
    for (qint64 songId : selected) {
        const auto entry = state.selectedSongOrganizationIds.constFind(songId);
        if (entry != state.selectedSongOrganizationIds.cend() && entry->has_value() &&
            !organizationIds.contains(**entry))
            organizationIds.append(**entry);
    }
    QList<OrganizationResponse> organizations;
    if (!organizationIds.isEmpty()) {
        try {
            organizations = co_await registry->notifier(organizationsApiProvider).future();
        } catch (...) {
            if (host && host->shown() && container) {
                container->notifier(appToastProvider)
                    .showErrorToast(apiFailureMessage(std::current_exception()));
            }
            co_return;
        }
    }
    if (!host || !host->shown() || !container)
        co_return;
    QHash<qint64, bool> canDelete;
    for (qint64 organizationId : organizationIds) {
        bool allowed = false;
        try {
            const OrganizationAccessPolicy policy =
                co_await container->notifier(organizationAccessPolicyProvider(organizationId))
                    .future();
            allowed = policy.canEditSongs();
        } catch (...) {
            // A policy that fails to load only makes its own group undeletable; the other groups
            // go on. Failing to load the organisations above ends the whole action instead.
            allowed = false;
        }
        // Checked on each round because the next one uses the container again.
        if (!container)
            co_return;
        canDelete.insert(organizationId, allowed);
    }
    if (!host || !host->shown() || !container)
        co_return;
    const QList<BulkSongDeleteGroup> groups = buildBulkSongDeleteGroups(
        canDelete, state.selectedSongOrganizationIds, organizations, selected);

    const DeleteSongGroup deleteSongs = [container](QList<qint64> ids) {
        return deleteFromLibrary(container, std::move(ids));
    };
    // A single song that may not be deleted also goes to the dialog, where its group is shown as
    // not deletable.
    if (selected.size() == 1 && groups.size() == 1 && groups.first().canDelete) {
        const qint64 songId = selected.first();
        DeleteSongsTexts texts;
        texts.successActionLabel = Tr::t(u"common.undo"_s);
        texts.onSuccessAction = [container, songId] { showUndoOutcome(container, songId); };
        // Named before the co_await: this compiler destroys such temporaries twice there.
        const std::function<QCoro::Task<>()> operation = [container, selected]() {
            return deleteAllOrRaise(container, selected);
        };
        co_await SongActionsHelper::deleteSongs(*host, operation, selected, texts);
        co_return;
    }
    co_await showBulkSongDeleteDialog(*host, groups, deleteSongs);
}

} // namespace melodeck
