/*
 * Feeds the recordings panel of a viewer with the shown song's takes, reference link and edit
 * rights, and carries out its actions: play, record, save a link, delete. The subscriptions made
 * in watchPanelSong call rebuild(), and the value getters work out their answers afresh from
 * panelSong() and the providers. Plain methods such as playRecording start a coroutine and drop
 * its task. A coroutine that uses the object again after a wait copies m_alive beforehand and
 * tests the copy on resuming. The reference player and the saved-recording player share one bottom
 * panel, so showing one ends the other.
 */
#include "core/api_error_message.h"
#include "core/app_config.h"
#include "core/failure_summary.h"
#include "features/auth/application/app_text_lookup.h"
#include "features/editor/song_reference_link_editor_state.h"
#include "features/library/song_change_fan_out.h"
#include "features/library/song_providers.h"
#include "features/song_recordings/compact/compact_take_rules.h"
#include "features/song_recordings/data/song_recording_repository.h"
#include "features/song_recordings/presentation/viewer/viewer_recordings.h"
#include "features/song_recordings/recording_log.h"
#include "features/viewer/ports/song_notifier_port.h"
#include "localization/translator.h"
#include "organizations/application/organization_access_policy_providers.h"
#include "platform_providers.h"
#include "url_opener/url_opener.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

QString webOrigin(ProviderContainer &container)
{
    // A missing host becomes an empty string for referenceWebOrigin, and a standard exception from
    // either call becomes an empty origin, so callers can go on to parse a link without handling
    // configuration errors.
    try {
        return referenceWebOrigin(
            container.read(appConfigProvider).value(u"WEB_LINK_HOST"_s).value_or(QString()));
    } catch (const std::exception &) {
        return {};
    }
}

// The editor's save, through a viewer that may be gone by the time it runs.
QCoro::Task<> saveLinkThrough(QPointer<ViewerRecordings> self, std::optional<QString> link)
{
    // The pointer is tested only before the save starts; from then on saveReferenceLink relies on
    // its own m_alive copy.
    if (!self)
        co_return;
    auto saving = self->saveReferenceLink(link);
    co_await saving;
}

} // namespace

std::optional<SongResponse> ViewerRecordings::panelSong() const
{
    return m_host ? m_host->mediaShownSong() : std::nullopt;
}

// Returns -1 when no song is shown.
qint64 ViewerRecordings::panelSongId() const
{
    const auto song = panelSong();
    return song ? song->id() : -1;
}

// The panel follows the song's list, its record and the rights of its organisation.
void ViewerRecordings::watchPanelSong(qint64 songId)
{
    // Calling this again for the song already watched is a no-op, which keeps the live
    // subscriptions and the remembered failure in place.
    if (!m_container || m_panelSongId == songId)
        return;
    m_panelSongId = songId;
    // The failure flag belongs to one song, so it is cleared before the new list subscription can
    // report anything.
    m_lastListFailed = false;
    m_panelListSubscription =
        m_container->listen(songRecordingsProvider(songId),
                            [this](const std::optional<AsyncValue<QList<RecordingResponse>>> &,
                                   const AsyncValue<QList<RecordingResponse>> &next) {
                                // A reload shows the last answer until the new one comes.
                                if (next.hasError())
                                    m_lastListFailed = true;
                                else if (next.hasValue() && !next.isLoading())
                                    m_lastListFailed = false;
                                rebuild();
                            });
    m_panelSongSubscription = m_container->listen(
        songApiProvider(songId), [this](const std::optional<AsyncValue<SongResponse>> &,
                                        const AsyncValue<SongResponse> &) { rebuild(); });
    // Dropped even when the new song has no organisation, otherwise the rights of the previous
    // song's organisation would go on triggering rebuilds.
    m_panelPolicySubscription = Subscription();
    if (const auto song = panelSong(); song && song->organizationId())
        m_panelPolicySubscription =
            m_container->listen(organizationAccessPolicyProvider(*song->organizationId()),
                                [this](const auto &, const auto &) { rebuild(); });
}

// Yields "data", "error" or "loading". A value counts as data only while it carries no error, and
// a list provider that does not exist yet is reported as loading instead of being read.
QString ViewerRecordings::recordingsStatus() const
{
    const auto song = panelSong();
    if (!song || !m_container || !m_container->exists(songRecordingsProvider(song->id())))
        return u"loading"_s;
    const auto list = m_container->read(songRecordingsProvider(song->id()));
    if (list.hasValue() && !list.hasError())
        return u"data"_s;
    // The remembered failure keeps "error" on display while a retry is loading without a value. It
    // is used only if the watched song is still the shown one, so one song's failure cannot colour
    // another.
    if (list.hasError() || (m_lastListFailed && m_panelSongId == song->id()))
        return u"error"_s;
    return u"loading"_s;
}

QList<RecordingResponse> ViewerRecordings::loadedRecordings() const
{
    const auto song = panelSong();
    if (!song || !m_container || !m_container->exists(songRecordingsProvider(song->id())))
        return {};
    // A list that is still loading or has failed without a value gives an empty result, so callers
    // need recordingsStatus to tell that apart from a song with no takes.
    return m_container->read(songRecordingsProvider(song->id()))
        .valueOrNull()
        .value_or(QList<RecordingResponse>());
}

QVariantList ViewerRecordings::recordingsValue() const
{
    const std::optional<qint64> loading = loadingSavedRecordingId();
    QVariantList rows;
    for (const RecordingResponse &recording : loadedRecordings()) {
        // When nothing is loading the optional is empty and equals no id, so this is false for all
        // rows.
        const bool isLoading = loading == recording.id();
        const bool deleting = m_deletingRecordingIds.contains(recording.id());
        rows.append(QVariantMap{
            {u"id"_s, recording.id()},
            {u"label"_s, recording.label()},
            {u"loading"_s, isLoading},
            {u"deleting"_s, deleting},
            {u"playable"_s, !recording.playbackUrl().isEmpty() && !isLoading && !deleting}});
    }
    return rows;
}

int ViewerRecordings::skeletonRows() const
{
    const auto song = panelSong();
    // Placeholder rows follow the song's own count, held between 1 and 4: no song or a count of 0
    // gives 1, 3 gives 3, and 12 gives 4.
    return int(std::clamp<qint64>(song ? song->recordingsCount() : 0, 1, 4));
}

// A personal song, or the organisation's right to edit songs; unknown counts as no right.
bool ViewerRecordings::canEditSong() const
{
    const auto song = panelSong();
    if (!song || !m_container)
        return false;
    if (!song->organizationId())
        return true;
    const auto policy =
        loadedValue(m_container->read(organizationAccessPolicyProvider(*song->organizationId())));
    // A policy that has not loaded gives no value and so refuses. The policy subscription rebuilds
    // the panel when the answer arrives.
    return policy && policy->canEditSongs();
}

QString ViewerRecordings::referenceLink() const
{
    const auto song = panelSong();
    return song ? song->audioUrl().value_or(QString()) : QString();
}

bool ViewerRecordings::showsReferenceSection() const
{
    // Someone without edit rights sees the section only if there is a link to open; an editor also
    // sees it empty, in order to add one. A link of blanks counts as none.
    return canEditSong() || !referenceLink().trimmed().isEmpty();
}

QVariantMap ViewerRecordings::referenceTile() const
{
    const QString link = referenceLink().trimmed();
    if (link.isEmpty())
        return {};
    // A link that cannot be parsed still gets a tile, with the general audio label and
    // opensExternally false. Opening it then ends in the error message of
    // showSongReferencePlayerAfterSheetDismiss.
    const auto media = SongReferenceMedia::tryParse(link, webOrigin(*m_container));
    const auto song = panelSong();
    return {{u"link"_s, link},
            {u"title"_s, song ? song->title() : QString()},
            {u"sourceLabel"_s, media ? media->sourceLabel() : Tr::t(u"preview.audio"_s)},
            {u"opensExternally"_s, media && !media->isDirectAudio()}};
}

void ViewerRecordings::openReference(const QString &link, bool fromDialog)
{
    openReferenceFrom(link, fromDialog);
}

QCoro::Task<> ViewerRecordings::openReferenceFrom(QString link, bool fromDialog)
{
    // From the wide layout the tools panel is cleared here; from a dialog it is left alone at this
    // point.
    if (!fromDialog && m_host)
        m_host->clearWideToolsPanel();
    auto showing = showSongReferencePlayerAfterSheetDismiss(link);
    co_await showing;
}

void ViewerRecordings::playRecording(qint64 recordingId, bool fromDialog)
{
    playRecordingFrom(recordingId, fromDialog);
}

QCoro::Task<> ViewerRecordings::playRecordingFrom(qint64 recordingId, bool fromDialog)
{
    // The id is looked up again in the current list, since the take may have gone after the row
    // was drawn. An unknown id does nothing.
    const QList<RecordingResponse> recordings = loadedRecordings();
    const auto found = std::find_if(recordings.cbegin(), recordings.cend(),
                                    [recordingId](const auto &r) { return r.id() == recordingId; });
    if (found == recordings.cend())
        co_return;
    // Copied out of the list, so playback does not depend on the list staying as it is.
    const RecordingResponse recording = *found;
    if (!fromDialog && m_host)
        m_host->clearWideToolsPanel();
    auto showing = showSavedRecordingPlayerAfterSheetDismiss(recording);
    co_await showing;
}

void ViewerRecordings::record(bool fromDialog)
{
    recordFrom(fromDialog);
}

QCoro::Task<> ViewerRecordings::recordFrom(bool fromDialog)
{
    // Rights are checked again at the moment of the action, because a policy change may have
    // withdrawn them since the panel was drawn.
    if (!canEditSong())
        co_return;
    if (fromDialog) {
        auto opening = openCompactRecordingPanel();
        co_await opening;
    } else {
        auto opening = openCompactRecordingFromWidePanel();
        co_await opening;
    }
}

// Stores the new link through the song notifier, then passes the answer to the host and the rest
// of the library. An exception from the update is not caught here; it travels through
// saveLinkThrough to the code awaiting the editor's onSave.
QCoro::Task<> ViewerRecordings::saveReferenceLink(std::optional<QString> link)
{
    // Kept from before the update because propagateSongUpdated takes both the old and the new
    // song.
    const auto previous = panelSong();
    if (!previous || !canEditSong())
        co_return;
    // The copied pointer outlives this object, so the flag can be read after the wait without
    // touching a member. That is why it is tested before mounted().
    auto alive = m_alive;
    ProviderContainer &container = *m_container;
    SongUpdateFields fields;
    fields.audioUrl = link;
    fields.includeAudioMetadata = true;
    auto updating =
        container.read(songNotifierProvider)->updateSong(container, previous->id(), fields);
    const SongResponse updated = co_await updating;
    if (!*alive || !mounted())
        co_return;
    m_host->storeInitialSong(updated);
    propagateSongUpdated(container, *previous, updated);
    rebuild();
}

void ViewerRecordings::attachReferenceEditor(QObject *editorState)
{
    auto *editor = qobject_cast<SongReferenceLinkEditorState *>(editorState);
    // A null object or one of another type is ignored.
    if (!editor)
        return;
    QPointer<ViewerRecordings> self(this);
    // The editor holds a guarded pointer, which turns null when the viewer is destroyed, so a late
    // save ends quietly in saveLinkThrough.
    editor->onSave = [self](std::optional<QString> link) { return saveLinkThrough(self, link); };
}

void ViewerRecordings::confirmDeleteRecording(qint64 recordingId)
{
    confirmDeleteRecordingAsync(recordingId);
}

QCoro::Task<> ViewerRecordings::confirmDeleteRecordingAsync(qint64 recordingId)
{
    auto alive = m_alive;
    auto asking = m_dialogs->showDialog(LibraryViewHost::componentsDialog(u"ConfirmationDialog"_s),
                                        {{u"title"_s, Tr::t(u"song_recording.delete_title"_s)},
                                         {u"message"_s, Tr::t(u"song_recording.delete_desc"_s)},
                                         {u"confirmLabel"_s, Tr::t(u"common.delete"_s)},
                                         {u"destructive"_s, true}});
    const QVariant answer = co_await asking;
    // Only a real boolean true goes on. The type is checked first because QVariant would also
    // convert a text or a non-zero number to true, and a dismissed dialog may return no value.
    if (!*alive || answer.typeId() != QMetaType::Bool || answer.toBool() != true)
        co_return;
    auto deleting = deleteRecording(recordingId);
    co_await deleting;
}

// Closes the player if it holds this take, removes the cached file, deletes on the service, then
// invalidates the providers that show it. The id stays in m_deletingRecordingIds throughout, which
// marks the row and turns a second request for the same take away.
QCoro::Task<> ViewerRecordings::deleteRecording(qint64 recordingId)
{
    const auto song = panelSong();
    if (!song || m_deletingRecordingIds.contains(recordingId))
        co_return;
    auto alive = m_alive;
    ProviderContainer &container = *m_container;
    const qint64 songId = song->id();
    m_deletingRecordingIds.insert(recordingId);
    rebuild();
    try {
        // The player is closed before its file is removed, so that it is not left playing from a
        // file that has gone.
        if (const auto active = activeSavedRecording(); active && active->id() == recordingId) {
            auto closing = closeSavedRecordingPlayerAsync();
            co_await closing;
            if (!*alive)
                co_return;
        }
        // The local copy goes before the service answers. If the service then refuses, the take
        // remains and its next playback downloads the file again.
        deleteCachedSavedRecordingFile(recordingId);
        auto removing =
            container.read(songRecordingRepositoryProvider)->deleteRecording(songId, recordingId);
        co_await removing;
        if (!*alive)
            co_return;
        // The list, the song itself and the recently opened songs are all refreshed, as the
        // deletion affects more than the panel's rows.
        container.invalidate(songRecordingsProvider(songId));
        container.invalidate(songApiProvider(songId));
        container.invalidate(recentlyOpenedSongsApiProvider);
        if (mounted())
            showSuccess(Tr::t(u"song_recording.delete_success"_s));
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        if (!*alive)
            co_return;
        qCWarning(lcRecording) << "Could not delete recording." << failureSummary(failure);
        if (mounted())
            showError(buildApiErrorMessage(failure, Tr::t(u"song_recording.delete_failed"_s),
                                           appTextLookup()));
    }
    // Reached after success and after failure alike, so a failed deletion frees the row for
    // another try.
    if (!*alive)
        co_return;
    m_deletingRecordingIds.remove(recordingId);
    if (mounted())
        rebuild();
}

QCoro::Task<> ViewerRecordings::showSongReferencePlayerAfterSheetDismiss(QString link)
{
    const auto media = SongReferenceMedia::tryParse(link, webOrigin(*m_container));
    if (!media) {
        showError(Tr::t(u"preview.open_url_failed"_s));
        co_return;
    }
    // An external link is opened at once; only the built-in player waits for the sheet to leave
    // the screen.
    if (!media->isDirectAudio()) {
        auto opening = openSongReferenceMedia(*media);
        co_await opening;
        co_return;
    }
    auto alive = m_alive;
    co_await m_container->clock().sleep(kAfterSheet);
    if (!*alive || !mounted())
        co_return;
    auto showing = showSongReferencePlayer(*media);
    co_await showing;
}

QCoro::Task<> ViewerRecordings::openSongReferenceMedia(SongReferenceMedia media)
{
    if (media.isDirectAudio()) {
        auto showing = showSongReferencePlayer(media);
        co_await showing;
        co_return;
    }
    bool opened = false;
    try {
        // A standard exception from the opener is treated like a plain refusal: one message, and
        // the current player and panel stay untouched.
        opened = m_container->read(urlOpenerProvider)->open(media.sourceUri);
    } catch (const std::exception &) {
        opened = false;
    }
    if (!opened) {
        showError(Tr::t(u"preview.open_url_failed"_s));
        co_return;
    }
    auto alive = m_alive;
    // Saved playback stops only once the link has really opened.
    auto closing = m_savedPlayer->close();
    co_await closing;
    if (!*alive || !mounted())
        co_return;
    m_activeReferenceMedia.reset();
    if (m_host->mediaBottomPanel() == BottomControlsPanel::recordings)
        m_host->setMediaBottomPanel(std::nullopt);
    rebuild();
}

QCoro::Task<> ViewerRecordings::showSongReferencePlayer(SongReferenceMedia media)
{
    if (m_host && m_host->mediaToolsPanel())
        m_host->clearWideToolsPanel();
    auto alive = m_alive;
    // Closes the controller directly: closeSavedRecordingPlayerAsync would also take down the
    // bottom panel that is set again just below. The reference is stored after the wait, when the
    // saved player has finished closing.
    auto closing = m_savedPlayer->close();
    co_await closing;
    if (!*alive || !mounted())
        co_return;
    m_activeReferenceMedia = media;
    m_host->setMediaBottomPanel(BottomControlsPanel::recordings);
    rebuild();
}

void ViewerRecordings::closeSongReferencePlayer()
{
    // Without an active reference nothing happens, so this cannot hide the bottom panel while it
    // belongs to a saved recording.
    if (!mounted() || !m_activeReferenceMedia)
        return;
    m_activeReferenceMedia.reset();
    m_host->setMediaBottomPanel(std::nullopt);
    rebuild();
}

QVariantMap ViewerRecordings::activeReferenceValue() const
{
    // An empty map means that no reference is being played.
    if (!m_activeReferenceMedia)
        return {};
    const SongReferenceMedia &media = *m_activeReferenceMedia;
    return {{u"source"_s, media.sourceUri.toString()},
            {u"playback"_s, media.playbackUri.toString()},
            {u"directAudio"_s, media.isDirectAudio()},
            {u"title"_s, media.isDirectAudio() ? Tr::t(u"song_recording.source_label"_s)
                                               : media.sourceLabel()}};
}

} // namespace melodeck
