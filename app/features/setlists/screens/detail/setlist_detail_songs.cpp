// The songs section of the set-list page: selection, opening, the optimistic reorder, removal
// and songs patched after they changed elsewhere.
#include "components/app_toast_notifier.h"
#include "core/api_error_message.h"
#include "features/auth/application/app_text_lookup.h"
#include "features/setlists/application/resolved_setlist_songs.h"
#include "features/setlists/application/setlist_detail_provider.h"
#include "features/setlists/application/setlist_notifier.h"
#include "features/setlists/application/setlist_song_lists.h"
#include "features/setlists/application/setlist_song_order.h"
#include "features/setlists/screens/detail/setlist_detail_screen_state.h"
#include "features/setlists/screens/workflows/setlist_song_workflows.h"
#include "localization/translator.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// Handles the songs of one set list: tapping and selecting, drag reordering, removing, and taking
// in a song edited elsewhere. Selection lives in the set's notifier, so it is toggled and read
// there, while the order shown during a drag lives in m_localSongs. A reorder shows its result
// first and saves afterwards, with m_reorderGeneration telling overlapping saves apart. The
// coroutines are static and hold weak pointers, because the page can be destroyed while they wait.
SetlistSongResponse patchedEntry(const SetlistSongResponse &entry, const SongResponse &song)
{
    if (entry.songId() != song.id())
        return entry;
    // Only the song and the title, content and key copied from it change. Id, position and
    // transposeSteps belong to the entry, so an entry at orderIndex 2 transposed by 3 stays so.
    return SetlistSongResponse({.id = entry.id(),
                                .setlistId = entry.setlistId(),
                                .songId = entry.songId(),
                                .orderIndex = entry.orderIndex(),
                                .transposeSteps = entry.transposeSteps(),
                                .song = song,
                                .songTitle = song.title(),
                                .songContent = song.content(),
                                .songOriginalKey = song.originalKey()});
}

// Keeps order and length; a song that occurs twice is replaced in both entries.
QList<SetlistSongResponse> patchedEntries(const QList<SetlistSongResponse> &entries,
                                          const SongResponse &song)
{
    QList<SetlistSongResponse> patched;
    for (const SetlistSongResponse &entry : entries)
        patched.append(patchedEntry(entry, song));
    return patched;
}

} // namespace

void SetlistDetailScreenState::toggleSelectionMode()
{
    if (!registry())
        return;
    if (!canSelect()) {
        // The restriction is explained only once songs are on screen; while they load or when the
        // set is empty, the tap does nothing.
        if (songsState() == u"value"_s && !shownSongs().isEmpty())
            showRestriction();
        return;
    }
    registry()->notifier(setlistNotifierProvider(m_setlistId)).toggleSelectionMode();
}

void SetlistDetailScreenState::tapSong(int index)
{
    const QList<SetlistSongResponse> shown = shownSongs();
    if (!registry() || index < 0 || index >= shown.size())
        return;
    // Without edit rights, or once the set is past, a tap opens the song even if selection mode is
    // still on.
    if (canEdit() && isSelectionMode()) {
        registry()
            ->notifier(setlistNotifierProvider(m_setlistId))
            .toggleSetlistSongSelection(shown.at(index).id());
        return;
    }
    openSetlistSong(*registry(), {shown.at(index), shown, m_setlistId, {}}, true);
}

void SetlistDetailScreenState::longPressSong(int index)
{
    const QList<SetlistSongResponse> shown = shownSongs();
    if (!registry() || !canEdit() || isSelectionMode() || index < 0 || index >= shown.size())
        return;
    // Selection mode is off here, so the first toggle enters it and the second marks the pressed
    // entry. Entries are selected by their own id, not the song's, which several entries can
    // share.
    auto &selection = registry()->notifier(setlistNotifierProvider(m_setlistId));
    selection.toggleSelectionMode();
    selection.toggleSetlistSongSelection(shown.at(index).id());
}

void SetlistDetailScreenState::reorderSongs(int oldIndex, int newIndex)
{
    const QList<SetlistSongResponse> shown = shownSongs();
    if (!registry() || !canEdit() || oldIndex < 0 || oldIndex >= shown.size())
        return;
    // Shown keeps the order from before the move, the one both indexes refer to, and is what the
    // notifier receives below.
    m_localSongs = reorderSetlistSongsOptimistically(shown, oldIndex, newIndex);
    m_isReorderPending = true;
    // Must precede runReorder, which reads the generation as it starts.
    ++m_reorderGeneration;
    // Run directly rather than through recomputeLater, so the new order is in place before the
    // save begins.
    recompute();
    runReorder(QPointer(this), registry(), m_setlistId, oldIndex, newIndex, shown);
}

QCoro::Task<void> SetlistDetailScreenState::runReorder(QPointer<SetlistDetailScreenState> self,
                                                       QPointer<ProviderContainer> container,
                                                       qint64 id, int oldIndex, int newIndex,
                                                       QList<SetlistSongResponse> shown)
{
    // Identifies this drag after the waits. With drags 1 and 2 in quick succession, run 1 wakes to
    // find generation 2 and, by default, leaves the local order to run 2.
    const int generation = self->m_reorderGeneration;
    std::exception_ptr failure;
    try {
        auto reorder = container->notifier(setlistNotifierProvider(id))
                           .reorderSongs(oldIndex, newIndex, std::move(shown));
        co_await reorder;
    } catch (...) {
        failure = std::current_exception();
    }
    // The page may be gone or show another set by now; this result must not touch that set's
    // snapshot or raise a toast there.
    if (!self || !container || self->m_setlistId != id)
        co_return;
    if (failure) {
        // Back to the service's order: the local one and the pause on detail updates go,
        // and the detail loads again.
        if (generation == self->m_reorderGeneration) {
            // When an older drag fails, the newer one keeps its local order and pending flag.
            self->m_localSongs.reset();
            self->m_isReorderPending = false;
        }
        self->m_snapshot.reset();
        container->invalidate(setlistDetailApiProvider(id));
        self->toast(false, apiFailureMessage(failure));
        self->recompute();
        co_return;
    }
    // The local order stays in place through the settle delay, so taking the saved detail now does
    // not disturb the list. Without a fresh detail the old snapshot stays.
    if (const auto fresh = self->freshDetail())
        self->m_snapshot = fresh;
    self->recompute();
    co_await container->clock().sleep(std::chrono::milliseconds(kReorderSettleMs));
    if (!self || !container)
        co_return;
    // A later drag settles on its own, unless every save settles its own order.
    const bool latest = generation == self->m_reorderGeneration;
    if (!latest && !self->settlesEachReorder())
        co_return;
    if (latest) {
        // Read again to catch a detail that arrived during the delay, before the local order is
        // dropped.
        if (const auto fresh = self->freshDetail())
            self->m_snapshot = fresh;
        // An older run that got past the check above through settlesEachReorder still drops the
        // local order, but leaves this flag to the newest drag.
        self->m_isReorderPending = false;
    }
    self->m_localSongs.reset();
    self->recompute();
}

QVariantMap SetlistDetailScreenState::removeSongsConfirmation() const
{
    const int n = selectedCount();
    return {{u"count"_s, n},
            {u"title"_s, Tr::t(u"songs.remove_setlist_title"_s)},
            {u"message"_s, Tr::plural(u"songs.remove_setlist_desc"_s, n)},
            {u"confirmLabel"_s, Tr::t(u"common.remove"_s)}};
}

void SetlistDetailScreenState::removeSelectedSongs()
{
    // The selection is checked again after the confirmation; if it is empty, nothing runs and
    // songsRemoved is not emitted.
    if (registry() && selectedCount() > 0)
        runRemoveSongs(QPointer(this), registry(), m_setlistId);
}

QCoro::Task<void> SetlistDetailScreenState::runRemoveSongs(QPointer<SetlistDetailScreenState> self,
                                                           QPointer<ProviderContainer> container,
                                                           qint64 id)
{
    bool ok = true;
    // Taken before the removal, since the selection may no longer hold these songs when the toast
    // needs their number.
    const int count = self->selectedCount();
    try {
        auto removal = container->notifier(setlistNotifierProvider(id)).removeSelectedFromSetlist();
        co_await removal;
        // Toasts go through the container, not the page, so the outcome is reported even if the
        // page has closed.
        if (container)
            container->notifier(appToastProvider)
                .showSuccessToast(Tr::plural(u"songs.remove_setlist_success"_s, count));
    } catch (...) {
        ok = false;
        if (container)
            container->notifier(appToastProvider)
                .showErrorToast(apiFailureMessage(std::current_exception()));
    }
    if (self)
        Q_EMIT self->songsRemoved(ok);
}

void SetlistDetailScreenState::patchUpdatedSong(const SongResponse &song)
{
    std::optional<SetlistDetailResponse> base = m_snapshot;
    // With no snapshot the cached detail serves as base, and its patched copy becomes the
    // snapshot.
    if (!base && registry())
        base = registry()->read(setlistDetailApiProvider(m_setlistId)).valueOrNull();
    if (!base)
        return;
    const auto &entries = base->songs();
    // A song that is not in this set leaves the snapshot and local order as they were.
    if (std::none_of(entries.cbegin(), entries.cend(),
                     [&song](const SetlistSongResponse &e) { return e.songId() == song.id(); }))
        return;
    const QList<SetlistSongResponse> patched = patchedEntries(entries, song);
    m_snapshot = copySetlistDetail(*base, {.songs = patched});
    // An existing local order is patched in place: with detail A, B and local order B, A, a change
    // to A keeps B first. Otherwise the patched detail entries become the local list.
    m_localSongs = m_localSongs ? patchedEntries(*m_localSongs, song) : patched;
    recompute();
}

QVariantMap SetlistDetailScreenState::addSongsArguments() const
{
    std::optional<qint64> organizationId = m_snapshot ? m_snapshot->organizationId() : std::nullopt;
    // Also reached when the snapshot has no organisation. If the cached detail has none either,
    // the argument is an invalid QVariant, which QML sees as undefined.
    if (!organizationId && registry()) {
        const auto held = registry()->read(setlistDetailApiProvider(m_setlistId));
        if (held.hasValue())
            organizationId = held.value().organizationId();
    }
    QVariantList existing;
    // Taken from the detail currently shown; the list is empty while there is none.
    if (m_current) {
        for (const SetlistSongResponse &entry : m_current->songs())
            existing.append(QVariant::fromValue(entry));
    }
    return {{u"setlistId"_s, m_setlistId},
            {u"organizationId"_s, organizationId ? QVariant(*organizationId) : QVariant()},
            {u"existingSongs"_s, existing}};
}

} // namespace melodeck
