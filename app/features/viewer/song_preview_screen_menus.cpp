/*
 * Builds the viewer's menus as lists of maps for QML and carries out the command that comes back.
 * Which entries appear depends on the hooks and handlers that are present, and whether they are
 * enabled depends on the user's rights. A command first has the bottom panel closed, then either
 * emits a signal for a dialog, calls a hook or starts a request. These steps are coroutines, so
 * after each wait they check that the viewer or the container still exists before touching it.
 */
#include "features/viewer/song_preview_screen_menus.h"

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

// Makes one entry. The label is translated at this moment, so a menu must be built again after a
// change of language. The refusal text is added only to a disabled entry that has a reason to
// give.
QVariantMap menuItem(const QString &value, const QString &labelKey, bool enabled = true,
                     const QString &refusalKey = {})
{
    QVariantMap item{{u"value"_s, value}, {u"label"_s, Tr::t(labelKey)}, {u"enabled"_s, enabled}};
    if (!enabled && !refusalKey.isEmpty())
        item.insert(u"refusal"_s, Tr::t(refusalKey));
    return item;
}

} // namespace

SongPreviewScreenMenus::SongPreviewScreenMenus(SongPreviewScreenState &screen)
    : QObject(&screen), m_screen(screen)
{
}

QVariantList SongPreviewScreenMenus::songDisplayMenuItems() const
{
    // Any instrument other than piano counts as guitar, so exactly one of the three entries is
    // checked.
    const QString current = !m_screen.showsChordDiagrams()               ? u"textView"_s
                            : m_screen.diagramInstrument() == u"piano"_s ? u"pianoDiagrams"_s
                                                                         : u"guitarDiagrams"_s;
    QVariantList items;
    for (const auto &[value, key] :
         {std::pair(u"textView"_s, u"chord_diagrams.text_view"_s),
          std::pair(u"guitarDiagrams"_s, u"chord_diagrams.guitar_view"_s),
          std::pair(u"pianoDiagrams"_s, u"chord_diagrams.piano_view"_s)}) {
        QVariantMap item = menuItem(value, key);
        item.insert(u"checked"_s, value == current);
        // The heading travels with the first entry, as the list has no separate heading item.
        if (value == u"textView"_s)
            item.insert(u"sectionLabel"_s, Tr::t(u"chord_diagrams.view_menu"_s));
        items.append(item);
    }
    return items;
}

QVariantList SongPreviewScreenMenus::songActionsMenuItems() const
{
    const std::optional<SongResponse> shown = m_screen.shownSong();
    ProviderContainer *container = m_screen.container();
    if (!shown || !container)
        return {};
    const bool edit = m_screen.rights()->canEdit();
    QVariantList items;
    // A missing hook leaves the entry out, as nothing could carry it out. A missing right keeps it
    // visible but disabled, with the reason attached.
    if (container->read(songPreviewEditHookProvider))
        items.append(
            menuItem(u"edit"_s, u"editor.edit_song"_s, edit, u"songs.no_edit_permission"_s));
    // With no dialog registered for it, the entry is dropped rather than disabled.
    if (!container->read(addSelectedToSetlistDialogProvider).isEmpty())
        items.append(menuItem(u"addToSetlist"_s, u"sets.add_to_upcoming_set"_s,
                              m_screen.rights()->hasSetlistTarget(), u"sets.no_edit_permission"_s));
    items.append(menuItem(u"addToSongbook"_s, u"songs.add_to_songbook_action"_s,
                          m_screen.rights()->hasSongbookTarget(),
                          u"songbooks.no_edit_permission"_s));
    items.append(menuItem(u"copy"_s, u"songs.copy_to_organization"_s,
                          m_screen.rights()->hasValidCopyTarget(), u"songs.no_edit_permission"_s));
    if (container->read(songPreviewShareHookProvider))
        items.append(menuItem(u"share"_s, u"songs.share_song"_s));
    // Only a song that belongs to an organization can go into a chat; a personal one shows the
    // entry disabled.
    if (container->read(songPreviewChatShareHookProvider))
        items.append(menuItem(u"shareInChat"_s, u"songs.share_in_chat"_s,
                              shown->organizationId().has_value(),
                              u"chat.attachment_personal_item"_s));
    QVariantMap info = menuItem(u"songInfo"_s, u"preview.song_info"_s);
    info.insert(u"dividerBefore"_s, true);
    items.append(info);
    QVariantMap remove =
        menuItem(u"delete"_s, u"common.delete"_s, edit, u"songs.no_edit_permission"_s);
    remove.insert(u"dividerBefore"_s, true);
    remove.insert(u"destructive"_s, true);
    items.append(remove);
    // Appending a list adds its entries one by one, so this adds one entry or none and never a
    // nested list.
    items.append(songFullscreenMenuItems());
    return items;
}

// Only on a phone inside a host that offers full screen; wider screens have the button.
QVariantList SongPreviewScreenMenus::songFullscreenMenuItems() const
{
    // A width of exactly phoneMaxWidth still counts as a phone.
    if (m_screen.screenWidth() > phoneMaxWidth || !m_screen.toggleFullscreenHandler().isCallable())
        return {};
    return {menuItem(u"fullscreen"_s, m_screen.isFullscreen() ? u"preview.exit_fullscreen"_s
                                                              : u"preview.enter_fullscreen"_s)};
}

QVariantList SongPreviewScreenMenus::setlistSongActionsMenuItems() const
{
    ProviderContainer *container = m_screen.container();
    if (!m_screen.shownSong() || !container)
        return {};
    QVariantList items;
    if (container->read(songPreviewEditHookProvider))
        items.append(menuItem(u"edit"_s, u"editor.edit_song"_s, m_screen.rights()->canEdit(),
                              u"songs.no_edit_permission"_s));
    // Removal needs both the host's handler and the right to edit the setlist; if either is
    // missing the entry stays, disabled.
    QVariantMap remove =
        menuItem(u"removeFromSet"_s, u"songs.remove_setlist_title"_s,
                 m_screen.removeFromSetlistHandler().isCallable() && m_screen.canEditSetlist(),
                 u"sets.no_edit_permission"_s);
    // The divider separates removal from the edit entry, so it is left out when removal comes
    // first.
    remove.insert(u"dividerBefore"_s, !items.isEmpty());
    remove.insert(u"destructive"_s, true);
    items.append(remove);
    items.append(songFullscreenMenuItems());
    return items;
}

// The actions button of the performance bar offers nothing while the live controls show.
QVariantList SongPreviewScreenMenus::performanceActionsMenuItems() const
{
    return m_screen.showsLiveControls() ? QVariantList() : songActionsMenuItems();
}

QVariantList SongPreviewScreenMenus::actionsMenuItems() const
{
    // The presence of the host's remove handler is what selects the setlist menu; the setlist id
    // is not consulted.
    return m_screen.removeFromSetlistHandler().isCallable() ? setlistSongActionsMenuItems()
                                                            : songActionsMenuItems();
}

void SongPreviewScreenMenus::runSongAction(const QString &command)
{
    // The task is not awaited: it runs up to its first wait and then goes on by itself, so the
    // caller learns nothing about the outcome.
    runSongActionAfterClosing(command);
}

// A command first closes the bottom area; a take the user keeps stops it.
QCoro::Task<> SongPreviewScreenMenus::runSongActionAfterClosing(QString command)
{
    if (!m_screen.mounted() || !m_screen.shownSong())
        co_return;
    // Closing the panel may wait for the user's answer, and this object can be destroyed
    // meanwhile. The command is taken by value for the same reason, so that it outlives the
    // caller's string.
    const QPointer<SongPreviewScreenMenus> self(this);
    QCoro::Task<bool> closing = m_screen.tools()->closeBottomPanelConfirmed();
    const bool closed = co_await std::move(closing);
    // The shown song is asked for again, since it can have changed or gone during the wait. The
    // command therefore applies to the song shown now.
    if (!self || !closed || !m_screen.shownSong())
        co_return;
    SongPreviewScreenState &screen = m_screen;
    ProviderContainer *container = screen.container();
    // A copy, so that the actions below keep working on one record even if the screen moves on to
    // another song.
    const SongResponse song = *screen.shownSong();
    // Named here: this compiler mishandles braced temporaries in coroutines.
    QVariantList ids;
    ids.append(song.id());
    // Rights are tested again here, as they may have changed since the menu was built. A command
    // that lacks its right matches no branch and does nothing: "edit" without canEdit() falls
    // through to the end.
    if (command == u"textView"_s || command == u"guitarDiagrams"_s || command == u"pianoDiagrams"_s)
        screen.selectSongDisplayMode(command);
    else if (command == u"edit"_s && screen.rights()->canEdit())
        requestEditSong(song.id());
    else if (command == u"songInfo"_s)
        Q_EMIT songInfoRequested(songInfo());
    else if (command == u"delete"_s && screen.rights()->canEdit())
        Q_EMIT deleteConfirmationRequested();
    else if (command == u"share"_s) {
        QCoro::Task<> sharing = shareSong(song);
        co_await std::move(sharing);
    } else if (command == u"shareInChat"_s && song.organizationId()) {
        // The hook is read again and may be absent, in which case the command ends quietly.
        if (const auto hook = container->read(songPreviewChatShareHookProvider)) {
            QCoro::Task<> sharing = hook(*container, &screen, song);
            co_await std::move(sharing);
        }
    } else if (command == u"addToSetlist"_s && screen.rights()->hasSetlistTarget()) {
        Q_EMIT addToSetlistRequested(ids, QVariantMap());
    } else if (command == u"addToSongbook"_s && screen.rights()->hasSongbookTarget()) {
        Q_EMIT moveToSongbookRequested(ids, QVariantMap());
    } else if (command == u"copy"_s && screen.rights()->hasValidCopyTarget()) {
        // The dialog is also told whether the song belongs to an organization and which
        // organizations may receive the copy.
        Q_EMIT copyRequested(ids, song.organizationId().has_value(),
                             screen.rights()->copyTargetOrganizationIds());
    } else if (command == u"removeFromSet"_s && screen.removeFromSetlistHandler().isCallable()) {
        screen.removeFromSetlistHandler().call();
    } else if (command == u"fullscreen"_s) {
        screen.toggleFullscreen();
    }
}

QCoro::Task<> SongPreviewScreenMenus::shareSong(SongResponse song)
{
    ProviderContainer *container = m_screen.container();
    const auto hook = container->read(songPreviewShareHookProvider);
    if (!hook)
        co_return;
    // The share carries the transposition, the choice of flats and the chord size as the viewer
    // has them now, not the song's stored form alone.
    const SongPreviewState state = m_screen.currentPreviewState();
    co_await hook(*container, SongPreviewShareRequest{song, state.transposeSteps, state.preferFlats,
                                                      shareChordScale(state.chordSizeLevel)});
}

// What the information panel shows, taken when it opens.
QVariantMap SongPreviewScreenMenus::songInfo() const
{
    const std::optional<SongResponse> shown = m_screen.shownSong();
    ProviderContainer *container = m_screen.container();
    if (!shown || !container)
        return {};
    // While the organizations are loading or have failed there is no value, and the panel's
    // content is built without them.
    const auto organizations = container->read(organizationsApiProvider).valueOrNull();
    return songInfoContent(*shown, m_screen.currentPreviewState().transposeSteps,
                           container->read(chordRenderingProvider),
                           container->read(chordNotationProvider), organizations,
                           Translator::instance().intlLocaleName());
}

void SongPreviewScreenMenus::deleteShownSong()
{
    // The task gets its own copy of the song, so the request stays tied to the song that was shown
    // when the user confirmed.
    if (const std::optional<SongResponse> shown = m_screen.shownSong())
        deleteSong(*shown);
}

// Each delete decides from its own request: a failure says so and keeps the viewer open.
QCoro::Task<> SongPreviewScreenMenus::deleteSong(SongResponse song)
{
    if (!m_screen.container())
        co_return;
    // The request can outlast the viewer and even the container, so both are watched separately.
    // The container is enough to report the result; the screen reference may be used only after
    // self has been checked, since this object is the screen's child.
    QPointer<ProviderContainer> container = m_screen.container();
    const QPointer<SongPreviewScreenMenus> self(this);
    SongPreviewScreenState &screen = m_screen;
    const qint64 songId = song.id();
    std::exception_ptr failure;
    try {
        co_await container->read(songRepositoryProvider)->deleteSong(songId);
    } catch (...) {
        // The error is kept and reported further down, after the check that there is still a
        // container to show a toast.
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
    if (self)
        screen.stopFollowingSong(songId);
    // This runs even if the viewer is gone, because the song is deleted for the rest of the
    // application too.
    propagateSongDeleted(*container, songId);
    // A viewer opened from a setlist also marks that setlist's detail as outdated, as it may still
    // list the song.
    if (self && screen.setlistId())
        container->invalidate(setlistDetailApiProvider(*screen.setlistId()));
    if (self)
        if (SongPreviewNotifier *notifier = screen.previewNotifier())
            notifier->clearSelectionMode();
    // The toast stays after the viewer closes, so its undo action holds only the guarded container
    // and the id, and nothing of this object.
    toasts.showSuccessToast(Tr::plural(u"songs.delete_success"_s, 1), Tr::t(u"common.undo"_s),
                            [container, songId] {
                                if (container)
                                    undoDelete(*container, songId);
                            });
    // Closing comes last, and is skipped if the user has already left the viewer.
    if (self && screen.mounted())
        screen.close();
}

QCoro::Task<> SongPreviewScreenMenus::undoDelete(ProviderContainer &container, qint64 songId)
{
    // The container arrives as a reference, which says nothing about its lifetime; the guard is
    // what may be used after the wait.
    QPointer<ProviderContainer> guard = &container;
    std::exception_ptr failure;
    try {
        // The temporary controller lives until the whole awaited expression is finished, so it is
        // still there when the request ends.
        co_await SongRecoveryController(container).revive(songId);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!guard)
        co_return;
    // Both outcomes are told by toast only; the closed viewer is not opened again.
    if (failure)
        guard->notifier(appToastProvider)
            .showErrorToast(buildApiErrorMessage(
                failure, Tr::t(u"recently_deleted.restore_failed"_s), appTextLookup()));
    else
        guard->notifier(appToastProvider)
            .showSuccessToast(Tr::t(u"recently_deleted.restore_success"_s));
}

// The editor gets the fresh record; a song that cannot be loaded says so.
QCoro::Task<> SongPreviewScreenMenus::requestEditSong(qint64 songId)
{
    ProviderContainer *container = m_screen.container();
    if (!container)
        co_return;
    const QPointer<SongPreviewScreenMenus> self(this);
    std::optional<SongResponse> fresh;
    std::exception_ptr failure;
    try {
        // The song is asked for from the repository again, as the shown record may be older than
        // the stored one.
        fresh = co_await container->read(songRepositoryProvider)->getSong(songId);
    } catch (...) {
        failure = std::current_exception();
    }
    // If the viewer was left during the request, neither the editor nor an error appears. Deleting
    // differs: it reports its result even without the viewer.
    if (!self || !m_screen.mounted())
        co_return;
    if (failure) {
        container->notifier(appToastProvider).showErrorToast(apiFailureMessage(failure));
        co_return;
    }
    // With no failure the record has been set, so it can be read here without a further test.
    QCoro::Task<> editing = editSong(*fresh);
    co_await std::move(editing);
}

QCoro::Task<> SongPreviewScreenMenus::editSong(SongResponse song)
{
    ProviderContainer *container = m_screen.container();
    if (!container)
        co_return;
    // The hook is kept in a local for the length of the edit, and an absent one ends the command
    // without a message.
    const SongPreviewEditHook hook = container->read(songPreviewEditHookProvider);
    if (!hook)
        co_return;
    const QPointer<SongPreviewScreenMenus> self(this);
    // The hook answers only when editing is over, which can take long; the viewer may be closed by
    // then.
    const bool saved = co_await hook(*container, song, m_screen.screenItem());
    // The screen is told only of a saved edit; a cancelled one leaves the shown song as it is.
    if (saved && self)
        m_screen.notifySongEdited(song.id());
}

} // namespace melodeck
