#include "components/app_toast_notifier.h"
#include "core/api_error_message.h"
#include "features/auth/application/app_text_lookup.h"
#include "features/chord_diagrams/chord_diagram_preferences.h"
#include "features/chords/chord_catalog_providers.h"
#include "features/chords/chord_notation_provider.h"
#include "features/library/song_actions_helper.h"
#include "features/library/song_change_fan_out.h"
#include "features/library/song_recovery_controller.h"
#include "features/library/song_repository.h"
#include "features/setlists/application/setlist_detail_provider.h"
#include "features/viewer/song_info_content.h"
#include "features/viewer/song_preview_hooks.h"
#include "features/viewer/song_preview_notifier.h"
#include "features/viewer/song_preview_screen_state.h"
#include "localization/translator.h"
#include "organizations/application/organization_access_policy_providers.h"
#include "organizations/application/organizations_notifier.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

QVariantMap menuItem(const QString &value, const QString &labelKey, bool enabled = true,
                     const QString &refusalKey = {})
{
    QVariantMap item{{u"value"_s, value}, {u"label"_s, Tr::t(labelKey)}, {u"enabled"_s, enabled}};
    if (!enabled && !refusalKey.isEmpty())
        item.insert(u"refusal"_s, Tr::t(refusalKey));
    return item;
}

} // namespace

// A personal song may always be edited; an organisation song by the organisation's right,
// which counts as missing until it is known.
bool SongPreviewScreenState::canEdit() const
{
    if (!m_shownSong || !m_container)
        return false;
    const auto organization = m_shownSong->organizationId();
    if (!organization)
        return true;
    const auto policy = m_container->read(organizationAccessPolicyProvider(*organization));
    return policy.hasValue() && !policy.hasError() && policy.value().canEditSongs();
}

QString SongPreviewScreenState::diagramInstrument() const
{
    return m_container ? instrumentName(m_container->read(chordDiagramInstrumentProvider))
                       : u"guitar"_s;
}

QVariantList SongPreviewScreenState::songDisplayMenuItems() const
{
    const QString current = !m_showsChordDiagrams               ? u"textView"_s
                            : diagramInstrument() == u"piano"_s ? u"pianoDiagrams"_s
                                                                : u"guitarDiagrams"_s;
    QVariantList items;
    for (const auto &[value, key] :
         {std::pair(u"textView"_s, u"chord_diagrams.text_view"_s),
          std::pair(u"guitarDiagrams"_s, u"chord_diagrams.guitar_view"_s),
          std::pair(u"pianoDiagrams"_s, u"chord_diagrams.piano_view"_s)}) {
        QVariantMap item = menuItem(value, key);
        item.insert(u"checked"_s, value == current);
        if (value == u"textView"_s)
            item.insert(u"sectionLabel"_s, Tr::t(u"chord_diagrams.view_menu"_s));
        items.append(item);
    }
    return items;
}

void SongPreviewScreenState::selectSongDisplayMode(const QString &command)
{
    if (m_wideToolsPanel == BottomControlsPanel::diagrams)
        clearWideToolsPanel();
    else if (m_activeBottomPanel == BottomControlsPanel::diagrams)
        closeBottomPanelConfirmed();
    const bool diagrams = command != u"textView"_s;
    if (diagrams && m_container)
        m_container->notifier(chordDiagramInstrumentProvider)
            .select(command == u"pianoDiagrams"_s ? u"piano"_s : u"guitar"_s);
    if (m_showsChordDiagrams == diagrams) {
        Q_EMIT changed();
        return;
    }
    m_showsChordDiagrams = diagrams;
    Q_EMIT changed();
}

QVariantList SongPreviewScreenState::songActionsMenuItems() const
{
    if (!m_shownSong || !m_container)
        return {};
    const bool edit = canEdit();
    QVariantList items;
    if (m_container->read(songPreviewEditHookProvider))
        items.append(
            menuItem(u"edit"_s, u"editor.edit_song"_s, edit, u"songs.no_edit_permission"_s));
    if (!m_container->read(addSelectedToSetlistDialogProvider).isEmpty())
        items.append(menuItem(u"addToSetlist"_s, u"sets.add_to_upcoming_set"_s, hasSetlistTarget(),
                              u"sets.no_edit_permission"_s));
    items.append(menuItem(u"addToSongbook"_s, u"songs.add_to_songbook_action"_s,
                          hasSongbookTarget(), u"songbooks.no_edit_permission"_s));
    items.append(menuItem(u"copy"_s, u"songs.copy_to_organization"_s, hasValidCopyTarget(),
                          u"songs.no_edit_permission"_s));
    if (m_container->read(songPreviewShareHookProvider))
        items.append(menuItem(u"share"_s, u"songs.share_song"_s));
    if (m_container->read(songPreviewChatShareHookProvider))
        items.append(menuItem(u"shareInChat"_s, u"songs.share_in_chat"_s,
                              m_shownSong->organizationId().has_value(),
                              u"chat.attachment_personal_item"_s));
    QVariantMap info = menuItem(u"songInfo"_s, u"preview.song_info"_s);
    info.insert(u"dividerBefore"_s, true);
    items.append(info);
    QVariantMap remove =
        menuItem(u"delete"_s, u"common.delete"_s, edit, u"songs.no_edit_permission"_s);
    remove.insert(u"dividerBefore"_s, true);
    remove.insert(u"destructive"_s, true);
    items.append(remove);
    items.append(songFullscreenMenuItems());
    return items;
}

// Only on a phone inside a host that offers full screen; wider screens have the button.
QVariantList SongPreviewScreenState::songFullscreenMenuItems() const
{
    if (m_screenWidth > phoneMaxWidth || !m_onToggleFullscreen.isCallable())
        return {};
    return {menuItem(u"fullscreen"_s, m_isFullscreen ? u"preview.exit_fullscreen"_s
                                                     : u"preview.enter_fullscreen"_s)};
}

QVariantList SongPreviewScreenState::setlistSongActionsMenuItems() const
{
    if (!m_shownSong || !m_container)
        return {};
    QVariantList items;
    if (m_container->read(songPreviewEditHookProvider))
        items.append(
            menuItem(u"edit"_s, u"editor.edit_song"_s, canEdit(), u"songs.no_edit_permission"_s));
    QVariantMap remove = menuItem(u"removeFromSet"_s, u"songs.remove_setlist_title"_s,
                                  m_onRemoveFromSetlist.isCallable() && m_canEditSetlist,
                                  u"sets.no_edit_permission"_s);
    remove.insert(u"dividerBefore"_s, !items.isEmpty());
    remove.insert(u"destructive"_s, true);
    items.append(remove);
    items.append(songFullscreenMenuItems());
    return items;
}

// The actions button of the performance bar offers nothing while the live controls show.
QVariantList SongPreviewScreenState::performanceActionsMenuItems() const
{
    return showsLiveControls() ? QVariantList() : songActionsMenuItems();
}

QVariantList SongPreviewScreenState::actionsMenuItems() const
{
    return m_onRemoveFromSetlist.isCallable() ? setlistSongActionsMenuItems()
                                              : songActionsMenuItems();
}

void SongPreviewScreenState::runSongAction(const QString &command)
{
    runSongActionAfterClosing(command);
}

// A command first closes the bottom area; a take the user keeps stops it.
QCoro::Task<> SongPreviewScreenState::runSongActionAfterClosing(QString command)
{
    if (!m_mounted || !m_shownSong)
        co_return;
    auto alive = m_alive;
    const bool closed = co_await closeBottomPanelConfirmed();
    if (!*alive || !closed || !m_shownSong)
        co_return;
    const SongResponse song = *m_shownSong;
    // Named here: this compiler mishandles braced temporaries in coroutines.
    QVariantList ids;
    ids.append(song.id());
    if (command == u"textView"_s || command == u"guitarDiagrams"_s || command == u"pianoDiagrams"_s)
        selectSongDisplayMode(command);
    else if (command == u"edit"_s && canEdit())
        requestEditSong(song.id());
    else if (command == u"songInfo"_s)
        Q_EMIT songInfoRequested(songInfo());
    else if (command == u"delete"_s && canEdit())
        Q_EMIT deleteConfirmationRequested();
    else if (command == u"share"_s)
        co_await shareSong(song);
    else if (command == u"shareInChat"_s && song.organizationId()) {
        if (const auto hook = m_container->read(songPreviewChatShareHookProvider))
            co_await hook(*m_container, this, song);
    } else if (command == u"addToSetlist"_s && hasSetlistTarget()) {
        Q_EMIT addToSetlistRequested(ids, QVariantMap());
    } else if (command == u"addToSongbook"_s && hasSongbookTarget()) {
        Q_EMIT moveToSongbookRequested(ids, QVariantMap());
    } else if (command == u"copy"_s && hasValidCopyTarget()) {
        Q_EMIT copyRequested(ids, song.organizationId().has_value(), copyTargetOrganizationIds());
    } else if (command == u"removeFromSet"_s && m_onRemoveFromSetlist.isCallable()) {
        m_onRemoveFromSetlist.call();
    } else if (command == u"fullscreen"_s) {
        toggleFullscreen();
    }
}

QCoro::Task<> SongPreviewScreenState::shareSong(SongResponse song)
{
    const auto hook = m_container->read(songPreviewShareHookProvider);
    if (!hook)
        co_return;
    const SongPreviewState state = currentPreviewState();
    co_await hook(*m_container,
                  SongPreviewShareRequest{song, state.transposeSteps, state.preferFlats,
                                          shareChordScale(state.chordSizeLevel)});
}

// What the information panel shows, taken when it opens.
QVariantMap SongPreviewScreenState::songInfo() const
{
    if (!m_shownSong || !m_container)
        return {};
    const auto organizations = m_container->read(organizationsApiProvider).valueOrNull();
    return songInfoContent(*m_shownSong, currentPreviewState().transposeSteps,
                           m_container->read(chordRenderingProvider),
                           m_container->read(chordNotationProvider), organizations,
                           Translator::instance().intlLocaleName());
}

void SongPreviewScreenState::deleteShownSong()
{
    if (m_shownSong)
        deleteSong(*m_shownSong);
}

// Each delete decides from its own request: a failure says so and keeps the viewer open.
QCoro::Task<> SongPreviewScreenState::deleteSong(SongResponse song)
{
    if (!m_container)
        co_return;
    QPointer<ProviderContainer> container = m_container;
    auto alive = m_alive;
    const qint64 songId = song.id();
    std::exception_ptr failure;
    try {
        co_await container->read(songRepositoryProvider)->deleteSong(songId);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!container)
        co_return;
    AppToastNotifier &toasts = container->notifier(appToastProvider);
    if (failure) {
        toasts.showErrorToast(apiFailureMessage(failure));
        co_return;
    }
    // The viewer closes on a song that is gone: it stops following it first, so the
    // fan-out's invalidation does not ask the service for it again.
    if (*alive && m_watchedSongId == songId)
        m_songSubscription = Subscription();
    propagateSongDeleted(*container, songId);
    if (*alive && m_setlistId)
        container->invalidate(setlistDetailApiProvider(*m_setlistId));
    if (*alive)
        if (SongPreviewNotifier *notifier = previewNotifier())
            notifier->clearSelectionMode();
    toasts.showSuccessToast(Tr::plural(u"songs.delete_success"_s, 1), Tr::t(u"common.undo"_s),
                            [container, songId] {
                                if (container)
                                    undoDelete(*container, songId);
                            });
    if (*alive && m_mounted)
        callHostAction(closeAction());
}

QCoro::Task<> SongPreviewScreenState::undoDelete(ProviderContainer &container, qint64 songId)
{
    QPointer<ProviderContainer> guard = &container;
    std::exception_ptr failure;
    try {
        co_await SongRecoveryController(container).revive(songId);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!guard)
        co_return;
    if (failure)
        guard->notifier(appToastProvider)
            .showErrorToast(buildApiErrorMessage(
                failure, Tr::t(u"recently_deleted.restore_failed"_s), appTextLookup()));
    else
        guard->notifier(appToastProvider)
            .showSuccessToast(Tr::t(u"recently_deleted.restore_success"_s));
}

// The editor gets the fresh record; a song that cannot be loaded says so.
QCoro::Task<> SongPreviewScreenState::requestEditSong(qint64 songId)
{
    if (!m_container)
        co_return;
    auto alive = m_alive;
    ProviderContainer *container = m_container;
    std::optional<SongResponse> fresh;
    std::exception_ptr failure;
    try {
        fresh = co_await container->read(songRepositoryProvider)->getSong(songId);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!*alive || !m_mounted)
        co_return;
    if (failure) {
        container->notifier(appToastProvider).showErrorToast(apiFailureMessage(failure));
        co_return;
    }
    co_await editSong(*fresh);
}

QCoro::Task<> SongPreviewScreenState::editSong(SongResponse song)
{
    if (!m_container)
        co_return;
    const SongPreviewEditHook hook = m_container->read(songPreviewEditHookProvider);
    if (!hook)
        co_return;
    auto alive = m_alive;
    const bool saved = co_await hook(*m_container, song, m_screenItem.data());
    if (saved && *alive)
        notifySongEdited(song.id());
}

} // namespace melodeck
