/*
 * Keeps the page state of one set in the large layout on top of the inherited detail state: which
 * song or conversation is open, whether a join is running, and what the buttons show. Getters
 * derive their answers from that state on each read, so opening or closing something emits
 * changed() to have them read again. A tapped song comes back through openSongPage as a selection,
 * which openSong then turns into viewer inputs. Joins and removals run as coroutines that can
 * outlast the page, so they hold guarded pointers and the set's id.
 */
#include "set_workspace_detail_screen_state.h"

#include "core/api_error_message.h"
#include "features/auth/application/app_text_lookup.h"
#include "features/library/library_view_host.h"
#include "features/library/song_actions_helper.h"
#include "features/setlists/application/setlist_detail_provider.h"
#include "features/setlists/application/setlist_notifier.h"
#include "features/setlists/application/setlist_song_lists.h"
#include "features/setlists/application/setlists_notifier.h"
#include "features/setlists/data/setlist_repository.h"
#include "features/setlists/domain/setlist_chat_access.h"
#include "features/setlists/ports/setlist_chat_pane_port.h"
#include "localization/translator.h"
#include "registry/provider_container.h"
#include "shell/ports/song_viewer_port.h"

using namespace Qt::StringLiterals;

namespace melodeck {

SetWorkspaceDetailScreenState::SetWorkspaceDetailScreenState(QObject *parent)
    : SetlistDetailScreenState(parent)
{
}

void SetWorkspaceDetailScreenState::switchedSetlist()
{
    // Nothing of one set carries over to another.
    m_isConversationOpen = false;
    // Lets the new set start its own join at once; the earlier one still runs, and runJoin drops
    // its result when the id no longer matches.
    m_isJoining = false;
    m_openSong.reset();
}

// The order of the checks matters: a loaded detail keeps its key even if the provider holds an
// error, and an error replaces the preview. For set 7 the key goes from
// set-workspace-detail-preview-7 to set-workspace-detail-7 once the full detail is in.
QString SetWorkspaceDetailScreenState::viewKey() const
{
    const QString id = QString::number(m_setlistId);
    if (m_current && !m_summaryOnly)
        return u"set-workspace-detail-"_s + id;
    if (view() == u"error"_s ||
        (registry() && registry()->read(setlistDetailApiProvider(m_setlistId)).hasError()))
        return u"set-workspace-detail-error"_s;
    if (m_summaryOnly)
        return u"set-workspace-detail-preview-"_s + id;
    return u"set-workspace-detail-loading"_s;
}

QString SetWorkspaceDetailScreenState::sidePaneKind() const
{
    return m_current && !m_summaryOnly && m_policyReady ? u"songs"_s : u"skeleton"_s;
}

QString SetWorkspaceDetailScreenState::liveLabel() const
{
    return Tr::t(isLive() ? u"sets.join_live"_s : u"sets.prepare_live"_s);
}

bool SetWorkspaceDetailScreenState::liveEnabled() const
{
    return !m_summaryOnly && m_policyReady && (canPrepareLive() || canJoinLive());
}

bool SetWorkspaceDetailScreenState::lyricsShown() const
{
    // The preview shows every action, dimmed.
    return m_summaryOnly || !shownSongs().isEmpty();
}

bool SetWorkspaceDetailScreenState::lyricsEnabled() const
{
    return !m_summaryOnly && m_policyReady && !shownSongs().isEmpty();
}

bool SetWorkspaceDetailScreenState::chatActionAllowed() const
{
    return m_current && !m_summaryOnly && canCurrentUserRunSetlistChatAction(*m_current, m_user);
}

bool SetWorkspaceDetailScreenState::chatEntryShown() const
{
    return isOrganizationSet() && chatActionAllowed() && registry() &&
           setlistChatPaneAvailable(*registry());
}

QString SetWorkspaceDetailScreenState::chatLabel() const
{
    return Tr::t(canOpenChat() ? u"chat.title"_s : u"chat.join_for_chat"_s);
}

QVariantList SetWorkspaceDetailScreenState::workspaceParticipantItems() const
{
    QVariantList items = participantItems();
    if (!m_summaryOnly)
        return items;
    // The preview offers no assign-me and no removal.
    QVariantList shown;
    // Slot entries are left out whole, the rest stay with removal switched off: one slot and two
    // people give two items.
    for (const QVariant &item : items) {
        QVariantMap map = item.toMap();
        if (map.value(u"slot"_s).toBool())
            continue;
        map.insert(u"removable"_s, false);
        shown.append(map);
    }
    return shown;
}

QUrl SetWorkspaceDetailScreenState::viewerScreen() const
{
    return registry() ? registry()->read(songViewerPortProvider).songScreen : QUrl();
}

void SetWorkspaceDetailScreenState::showNoEditPermission()
{
    toast(false, Tr::t(u"sets.no_edit_permission"_s));
}

QVariantList SetWorkspaceDetailScreenState::overflowItems() const
{
    QVariantList items = SetlistDetailScreenState::overflowItems();
    if (!m_summaryOnly)
        return items;
    for (QVariant &item : items) {
        QVariantMap map = item.toMap();
        const QString value = map.value(u"value"_s).toString();
        if (value == "edit"_L1 || value == "delete"_L1)
            map.insert(u"enabled"_s, false);
        // toMap() returned a copy, so without this write-back the disabled flag would be lost.
        item = map;
    }
    return items;
}

void SetWorkspaceDetailScreenState::assignMe()
{
    if (m_isJoining || (m_current && m_current->isChatParticipant()))
        return;
    SetlistDetailScreenState::assignMe();
}

void SetWorkspaceDetailScreenState::openConversationPage()
{
    if (m_isConversationOpen)
        return;
    m_isConversationOpen = true;
    Q_EMIT changed();
}

void SetWorkspaceDetailScreenState::closeConversationPage()
{
    if (!m_isConversationOpen)
        return;
    m_isConversationOpen = false;
    Q_EMIT changed();
}

// A user who may already open the chat goes straight in; otherwise the join comes first, and that
// needs m_user. A tap during a join is ignored.
void SetWorkspaceDetailScreenState::tapChatEntry()
{
    if (!chatActionAllowed() || m_isJoining)
        return;
    if (canOpenChat())
        openConversationPage();
    else if (m_user)
        joinSetlistConversation();
}

void SetWorkspaceDetailScreenState::joinSetlistConversation()
{
    if (!registry() || !m_current || !m_user || m_isJoining)
        return;
    if (m_current->isChatParticipant()) {
        openConversationPage();
        return;
    }
    // Set before the coroutine starts, so a second tap returns above instead of sending another
    // join. runJoin clears it when the answer comes, switchedSetlist when the set changes first.
    m_isJoining = true;
    Q_EMIT changed();
    runJoin(QPointer(this), registry(), m_current->id());
}

// Static and fed by value: the copied QPointers and id live in the coroutine frame, so after the
// await it can tell whether the page and the container still exist. A plain this could dangle by
// then.
QCoro::Task<void>
SetWorkspaceDetailScreenState::runJoin(QPointer<SetWorkspaceDetailScreenState> self,
                                       QPointer<ProviderContainer> container, qint64 id)
{
    std::optional<ParticipantResponse> joined;
    // Keeping the exception lets success and failure pass the same check below, so a join that
    // failed for a set already left shows no toast.
    std::exception_ptr failure;
    try {
        auto joining = container->notifier(setlistsApiProvider).joinSetlist(id, false);
        joined = co_await joining;
    } catch (...) {
        failure = std::current_exception();
    }
    // During the await the page may have closed or moved to another set. Joining set 4 and then
    // switching to 9 ends here, leaving the m_isJoining of 9 alone.
    if (!self || !container || self->m_setlistId != id)
        co_return;
    self->m_isJoining = false;
    if (failure) {
        self->toast(false,
                    buildApiErrorMessage(failure, Tr::t(u"sets.join_error"_s), appTextLookup()));
        self->recompute();
        co_return;
    }
    const ParticipantResponse participant = *joined;
    self->updateSnapshot([&participant](const SetlistDetailResponse &detail) {
        QList<ParticipantResponse> participants;
        // An older entry of this user is dropped before the returned one is appended, so the
        // joiner is not listed twice: users 3, 7, 8 with 7 joining become 3, 8, 7.
        for (const ParticipantResponse &p : detail.participants()) {
            if (p.userId() != participant.userId())
                participants.append(p);
        }
        participants.append(participant);
        return copySetlistDetail(
            detail,
            {.chatAvailable = true, .isChatParticipant = true, .participants = participants});
    });
    self->openConversationPage();
}

void SetWorkspaceDetailScreenState::tapSong(int index)
{
    const QList<SetlistSongResponse> shown = shownSongs();
    // The index refers to shownSongs() as it is now, so a negative or stale row is dropped rather
    // than read out of range.
    if (!registry() || index < 0 || index >= shown.size())
        return;
    if (canEdit() && isSelectionMode()) {
        registry()
            ->notifier(setlistNotifierProvider(m_setlistId))
            .toggleSetlistSongSelection(shown.at(index).id());
        return;
    }
    QPointer<SetWorkspaceDetailScreenState> self(this);
    SetlistSongOpenRequest request{shown.at(index), shown, m_setlistId,
                                   [self](const SetlistSongPreviewSelection &selection) {
                                       if (self)
                                           self->openSongPage(selection);
                                   }};
    openSetlistSong(*registry(), std::move(request), false);
}

void SetWorkspaceDetailScreenState::openSongPage(const SetlistSongPreviewSelection &selection)
{
    // The selection can arrive after the page has moved on; one made for another set must not open
    // in this one.
    if (selection.setlistId != m_setlistId)
        return;
    m_openSong = selection;
    Q_EMIT changed();
}

void SetWorkspaceDetailScreenState::closeSongPage()
{
    if (!m_openSong)
        return;
    m_openSong.reset();
    Q_EMIT changed();
}

QVariant SetWorkspaceDetailScreenState::openSong() const
{
    if (!m_openSong || m_openSong->setlistId != m_setlistId)
        return {};
    // The selection supplies the base inputs; title and edit right are added at each read, so they
    // follow the set rather than the moment of the tap.
    QVariantMap properties = m_openSong->viewerProperties(u"pane"_s);
    properties.insert(u"useWorkspaceLayout"_s, true);
    properties.insert(u"setlistTitle"_s, title());
    properties.insert(u"canEditSetlist"_s, canEdit());
    return properties;
}

QString SetWorkspaceDetailScreenState::openSongKey() const
{
    if (!m_openSong || m_openSong->setlistId != m_setlistId)
        return {};
    // Built from the entry's id, not the song's, so a song listed twice gets two keys: entry 12 of
    // set 5 gives set-workspace-pane-song-5-12.
    return u"set-workspace-pane-song-%1-%2"_s.arg(m_setlistId).arg(m_openSong->setlistSongId);
}

void SetWorkspaceDetailScreenState::removeOpenSong(QObject *songActions)
{
    auto *view = qobject_cast<LibraryViewHost *>(songActions);
    if (!registry() || !m_openSong || !view)
        return;
    if (!canEdit()) {
        showRestriction();
        return;
    }
    DeleteSongsTexts texts;
    texts.title = Tr::t(u"songs.remove_setlist_title"_s);
    texts.message = Tr::plural(u"songs.remove_setlist_desc"_s, 1);
    texts.confirmLabel = Tr::t(u"common.remove"_s);
    texts.loadingLabel = Tr::plural(u"songs.remove_loading"_s, 1);
    texts.successMessage = Tr::plural(u"songs.remove_setlist_success"_s, 1);
    QPointer<SetWorkspaceDetailScreenState> self(this);
    QPointer<ProviderContainer> container = registry();
    // Taken now, because m_setlistId and m_openSong can change while the question or the removal
    // is pending.
    const qint64 id = m_setlistId;
    const qint64 setlistSongId = m_openSong->setlistSongId;
    std::function<QCoro::Task<>()> removal = [self, container, id,
                                              setlistSongId]() -> QCoro::Task<> {
        if (!container)
            co_return;
        const auto repository = container->read(setlistRepositoryProvider);
        auto removing = repository->removeSongFromSetlist(id, setlistSongId);
        co_await removing;
        if (!container)
            co_return;
        // Invalidated after the removal so that the reload asks for the list without the song;
        // awaiting it keeps the viewer open until the reload has finished or failed.
        container->invalidate(setlistDetailApiProvider(id));
        try {
            auto reading = container->notifier(setlistDetailApiProvider(id)).future();
            co_await reading;
        } catch (...) {
            // The removal went through; the page shows the reload's failure itself.
        }
        if (self)
            self->closeSongPage();
    };
    SongActionsHelper::deleteSongs(*view, std::move(removal), {m_openSong->songId},
                                   std::move(texts));
}

void SetWorkspaceDetailScreenState::removeSelected(QObject *songActions)
{
    auto *view = qobject_cast<LibraryViewHost *>(songActions);
    // Counted once, so the question, loading and success texts agree on the number.
    const int n = selectedCount();
    if (!registry() || !view || n == 0)
        return;
    QList<qint64> ids;
    for (const QVariant &id : selectedIds())
        ids.append(id.toLongLong());
    DeleteSongsTexts texts;
    texts.title = Tr::t(u"songs.remove_setlist_title"_s);
    texts.message = Tr::plural(u"songs.remove_setlist_desc"_s, n);
    texts.confirmLabel = Tr::t(u"common.remove"_s);
    texts.loadingLabel = Tr::plural(u"songs.remove_loading"_s, n);
    texts.successMessage = Tr::plural(u"songs.remove_setlist_success"_s, n);
    QPointer<ProviderContainer> container = registry();
    const qint64 id = m_setlistId;
    std::function<QCoro::Task<>()> removal = [container, id]() -> QCoro::Task<> {
        if (!container)
            co_return;
        auto removing =
            container->notifier(setlistNotifierProvider(id)).removeSelectedFromSetlist();
        co_await removing;
    };
    SongActionsHelper::deleteSongs(*view, std::move(removal), std::move(ids), std::move(texts));
}

} // namespace melodeck
