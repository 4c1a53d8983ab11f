/*
 * Works out which songbooks a set of songs can be added to, holds the user's choice and runs the
 * save. Input setters go through watch() when they change what has to be subscribed to, and
 * through rebuild() when they only change the filtering; neither reads a provider before
 * componentComplete() has run. rebuild() folds several provider states into one status and one
 * candidate list. runSave() works on copies of the input, adds the missing songs under the
 * deferred overlay, invalidates the affected providers and then reports by toast, asking the
 * dialog to close only on success.
 */
#include "features/library/move_songs_dialog_state.h"

#include "components/app_toast_notifier.h"
#include "components/deferred_loading_run.h"
#include "core/qml_ids.h"
#include "features/auth/application/app_text_lookup.h"
#include "features/library/copy_loading_messages.h"
#include "features/library/paged_songbook_songs_notifier.h"
#include "features/library/song_providers.h"
#include "features/library/songbook_providers.h"
#include "features/library/songbook_repository.h"
#include "localization/translator.h"
#include "organizations/application/organization_access_policy_providers.h"
#include "registry/provider_container.h"

#include <QPointer>
#include <QSet>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

enum class Phase { loading, failed, ready };

// The error is tested first, so a value that holds both an error and data counts as failed.
template <typename T> Phase phaseOf(const AsyncValue<T> &value)
{
    if (value.hasError())
        return Phase::failed;
    return value.hasValue() ? Phase::ready : Phase::loading;
}

} // namespace

// With library 7, editable organizations 7 and 9 and current songbook 3, songbook 3 is dropped,
// songbook 4 of organization 7 stays and songbook 5 without an organization is dropped. If only 9
// were editable, the result would be empty.
QList<SongbookResponse>
moveSongsCandidates(const QList<SongbookResponse> &songbooks,
                    const QList<OrganizationResponse> &editableOrganizations,
                    std::optional<qint64> library, std::optional<qint64> currentSongbookId)
{
    QSet<qint64> editable;
    for (const OrganizationResponse &organization : editableOrganizations)
        editable.insert(organization.id());
    QList<SongbookResponse> candidates;
    for (const SongbookResponse &songbook : songbooks) {
        if (currentSongbookId && songbook.id() == *currentSongbookId)
            continue;
        // Two empty optionals compare equal, so an empty library keeps the songbooks without an
        // organization, and the edit check below does not apply to them.
        if (songbook.organizationId() != library)
            continue;
        if (library && !editable.contains(*library))
            continue;
        candidates.append(songbook);
    }
    return candidates;
}

MoveSongsDialogState::MoveSongsDialogState(QObject *parent) : LibraryViewHost(parent) {}

QVariantList MoveSongsDialogState::songIds() const
{
    QVariantList ids;
    for (qint64 id : m_songIds)
        ids.append(id);
    return ids;
}

void MoveSongsDialogState::setSongIds(const QVariantList &ids)
{
    m_songIds.clear();
    for (const QVariant &id : ids) {
        // Entries that give no id are left out, so the getter may return fewer ids than were set.
        if (const auto value = idFromVariant(id))
            m_songIds.append(*value);
    }
    Q_EMIT inputChanged();
    // The per-song subscriptions depend on this list, so a rebuild alone would keep following the
    // old songs.
    watch();
}

QVariant MoveSongsDialogState::currentSongbookId() const
{
    return idToVariant(m_currentSongbookId);
}

void MoveSongsDialogState::setCurrentSongbookId(const QVariant &id)
{
    m_currentSongbookId = idFromVariant(id);
    Q_EMIT inputChanged();
    // This id only filters the candidates; the subscriptions stay valid.
    rebuild();
}

QVariant MoveSongsDialogState::compatibleOrganizationId() const
{
    return idToVariant(m_compatibleOrganizationId);
}

void MoveSongsDialogState::setCompatibleOrganizationId(const QVariant &id)
{
    m_compatibleOrganizationId = idFromVariant(id);
    Q_EMIT inputChanged();
    rebuild();
}

void MoveSongsDialogState::setHasKnownCompatibleOrganizationId(bool known)
{
    m_hasKnownLibrary = known;
    Q_EMIT inputChanged();
    // The flag decides whether the songs themselves are subscribed to, so the subscriptions are
    // made anew.
    watch();
}

void MoveSongsDialogState::componentComplete()
{
    // Setters that run while QML is still creating the object stop at this flag, so the first
    // subscription sees the initial properties together.
    m_complete = true;
    watch();
}

void MoveSongsDialogState::watch()
{
    // Old subscriptions go even when the method returns early, so nothing keeps following a
    // previous input.
    m_subscriptions.clear();
    ProviderContainer *registry = container();
    if (!m_complete || !registry)
        return;
    QPointer<MoveSongsDialogState> self(this);
    const auto onChange = [self] {
        if (self)
            self->rebuild();
    };
    m_subscriptions.push_back(registry->subscribe(allAccessibleSongbooksProvider, onChange));
    m_subscriptions.push_back(registry->subscribe(editableSongbookOrganizationsProvider, onChange));
    if (!m_hasKnownLibrary) {
        for (qint64 id : m_songIds)
            m_subscriptions.push_back(registry->subscribe(songApiProvider(id), onChange));
    }
    // Computes from the current values at once instead of waiting for a first change.
    rebuild();
}

void MoveSongsDialogState::rebuild()
{
    ProviderContainer *registry = container();
    if (!m_complete || !registry)
        return;
    Phase phase = Phase::ready;
    // The songs' library; none with a value means no library fits.
    std::optional<std::optional<qint64>> library;
    if (m_hasKnownLibrary) {
        // The outer optional becomes set here even when the id is empty: that stands for songs
        // without an organization, not for an unknown library.
        library = m_compatibleOrganizationId;
    } else {
        QList<std::optional<qint64>> libraries;
        for (qint64 id : m_songIds) {
            const AsyncValue<SongResponse> song = registry->read(songApiProvider(id));
            const Phase songPhase = phaseOf(song);
            // A failure sticks: a song still loading later in the loop cannot turn it back into
            // loading.
            if (songPhase == Phase::failed)
                phase = Phase::failed;
            else if (songPhase == Phase::loading && phase != Phase::failed)
                phase = Phase::loading;
            else if (songPhase == Phase::ready) {
                if (!libraries.contains(song.value().organizationId()))
                    libraries.append(song.value().organizationId());
            }
        }
        // Songs of libraries 7 and 7 leave one entry, so the library is 7. Songs of 7 and of no
        // organization leave two, and an empty song list leaves none; the library then stays unset
        // and the status can be ready with no candidates.
        if (libraries.size() == 1)
            library = libraries.first();
    }
    const auto organizations = registry->read(editableSongbookOrganizationsProvider);
    const auto songbooks = registry->read(allAccessibleSongbooksProvider);
    // Replaces the phase only while it is still ready, so the first unready source decides, in the
    // order songs, organizations, songbooks.
    for (const Phase next : {phaseOf(organizations), phaseOf(songbooks)}) {
        if (phase == Phase::ready)
            phase = next;
    }
    // Cleared in every phase, so loading and error show no rows from an earlier result.
    m_candidates.clear();
    if (phase == Phase::ready && library) {
        m_candidates = moveSongsCandidates(songbooks.value(), organizations.value(), *library,
                                           m_currentSongbookId);
    }
    m_status = phase == Phase::ready    ? u"ready"_s
               : phase == Phase::failed ? u"error"_s
                                        : u"loading"_s;
    Q_EMIT changed();
}

QVariantList MoveSongsDialogState::candidates() const
{
    QVariantList rows;
    for (const SongbookResponse &songbook : m_candidates) {
        rows.append(
            QVariantMap{{u"id"_s, songbook.id()},
                        {u"name"_s, songbook.name()},
                        {u"coverColor"_s, songbook.coverColor().value_or(QString())},
                        {u"coverIcon"_s, songbook.coverIcon().value_or(QString())},
                        {u"coverImageUrl"_s, songbook.coverImageUrl().value_or(QString())}});
    }
    return rows;
}

QVariant MoveSongsDialogState::selectedSongbookId() const
{
    return idToVariant(m_selected);
}

void MoveSongsDialogState::select(qint64 songbookId)
{
    // The choice is frozen during a save, so the selection shown stays the songbook being written
    // to.
    if (m_isSaving)
        return;
    m_selected = songbookId;
    Q_EMIT changed();
}

QCoro::Task<> MoveSongsDialogState::runSave()
{
    ProviderContainer *registry = container();
    if (m_isSaving || !m_selected || !registry)
        co_return;
    // The dialog or the registry may go away while the save is suspended. The guards detect that,
    // and the copies keep the work independent of later input changes.
    QPointer<MoveSongsDialogState> self(this);
    QPointer<ProviderContainer> containerGuard(registry);
    const qint64 songbookId = *m_selected;
    const QList<qint64> songIds = m_songIds;
    m_isSaving = true;
    Q_EMIT changed();

    std::shared_ptr<SongbookRepository> repository = registry->read(songbookRepositoryProvider);
    // Shared with the work, which may outlive this state.
    auto added = std::make_shared<QList<qint64>>();
    // Reads the memberships first, then adds what is missing. For songs 1, 2 and 3 with 2 already
    // present it adds 1, then 3; if adding 3 throws, the added list holds just 1.
    std::function<QCoro::Task<>()> work = [repository, songbookId, songIds,
                                           added]() -> QCoro::Task<> {
        QSet<qint64> present;
        for (const SongbookSongResponse &membership :
             co_await repository->listAllSongbookSongs(songbookId))
            present.insert(membership.songId());
        for (qint64 songId : songIds) {
            if (present.contains(songId))
                continue;
            co_await repository->addSongToSongbook(songbookId, songId);
            added->append(songId);
        }
    };
    std::exception_ptr failure;
    const QList<DeferredLoadingMessage> messages = addToSongbookLoadingMessages();
    {
        // The block ends the presenter's life before any toast or close request.
        const std::unique_ptr<LoadingDialogPresenter> presenter = loadingPresenter();
        try {
            co_await runWithDeferredLoadingOverlay<void>(registry->clock(), *presenter, work,
                                                         messages);
        } catch (...) {
            // Kept rather than handled here, because the invalidation below has to run after a
            // partly failed save too.
            failure = std::current_exception();
        }
    }
    // Songs that went in change counts, marks and open lists, whatever became of the save.
    if (containerGuard && (!failure || !added->isEmpty())) {
        containerGuard->invalidate(songbookSongCountApiProvider(songbookId));
        containerGuard->invalidate(songbookMembershipsBySongIdProvider(songbookId));
        // Takes the whole family, since one songbook can be open under several searches and sort
        // orders.
        containerGuard->invalidateFamily(&pagedSongbookSongsProvider);
    }
    // The self test must come first: shown() is a call on this object, which may no longer exist.
    if (!self || !shown() || !containerGuard)
        co_return;
    AppToastNotifier &toasts = containerGuard->notifier(appToastProvider);
    if (failure) {
        // Reopens selection and saving for another try. On success the flag stays set while the
        // dialog is asked to close.
        m_isSaving = false;
        Q_EMIT changed();
        toasts.showErrorToast(apiFailureMessage(failure));
        co_return;
    }
    // The list serves only to find the songbook's name. If it has no value or lacks the songbook,
    // the toast is skipped and the dialog still closes with true.
    if (const auto songbooks = containerGuard->read(allAccessibleSongbooksProvider).valueOrNull()) {
        for (const SongbookResponse &songbook : *songbooks) {
            if (songbook.id() != songbookId)
                continue;
            toasts.showSuccessToast(Tr::t(added->isEmpty() ? u"songs.already_in_songbook"_s
                                                           : u"songs.added_to_songbook"_s,
                                          {{u"songbook"_s, songbook.name()}}));
            break;
        }
    }
    Q_EMIT closeRequested(true);
}

} // namespace melodeck
