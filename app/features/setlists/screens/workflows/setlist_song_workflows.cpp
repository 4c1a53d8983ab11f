/*
 * Opens songs of a set list in the viewer and a set's presentation screen, as pages of the shell
 * navigator or in a pane the caller supplies. The viewer openers first turn the entries into a
 * SetlistSongPreviewSelection, then flatten that into a property map for the page. pushAndWait
 * suspends each page opener until its page has closed, so awaiting one means awaiting the user.
 * Arguments other than the container are taken by value, because a coroutine can outlive its
 * caller's variables; the container is a reference and is not used after the wait.
 */
#include "features/setlists/screens/workflows/setlist_song_workflows.h"

#include "components/app_toast_notifier.h"
#include "features/library/song_open_workflows.h"
#include "features/setlists/ports/setlist_presentation_ports.h"
#include "localization/translator.h"
#include "registry/provider_container.h"
#include "shell/main_screen/shell_navigator.h"
#include "shell/ports/song_viewer_port.h"

#include <QCoroSignal>
#include <QPointer>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

QVariantList variantList(const QList<qint64> &ids)
{
    QVariantList list;
    for (const qint64 id : ids)
        list.append(id);
    return list;
}

// Pushes the page and waits until it has gone.
QCoro::Task<> pushAndWait(ProviderContainer &container, QUrl screen, QVariantMap properties)
{
    // A push that yields no page ends the wait at once. The openers then complete just as if the
    // page had been closed, so openLiveSetlistPerformance still gives true.
    QPointer<QObject> page = container.read(shellNavigatorProvider)->push(screen, properties);
    if (!page)
        co_return;
    // The watcher lives in the coroutine frame, so it stays alive across the suspension and its
    // signal can resume it.
    PageCloseWatcher watcher(page);
    co_await qCoro(&watcher, &PageCloseWatcher::closed);
}

} // namespace

// One pass fills the three lists, so index i means the same entry in each. A song entered twice
// has one songId in two places, which is why the chosen entry's own id is carried as well. The
// chosen entry is not looked up among the entries; the caller must pass one that belongs to them.
SetlistSongPreviewSelection
SetlistSongPreviewSelection::fromEntries(const QList<SetlistSongResponse> &entries,
                                         const SetlistSongResponse &chosen, qint64 setlistId)
{
    SetlistSongPreviewSelection selection;
    selection.songId = chosen.songId();
    selection.song = chosen.toSongResponse();
    selection.setlistId = setlistId;
    selection.setlistSongId = chosen.id();
    for (const SetlistSongResponse &entry : entries) {
        selection.songs.append(entry.toSongResponse());
        selection.songIds.append(entry.songId());
        selection.setlistSongIds.append(entry.id());
    }
    return selection;
}

// Records are wrapped one by one and ids become plain variants, so that QML gets lists it can
// index. The host mode is "route" for a single song and "performance" for a live set.
QVariantMap SetlistSongPreviewSelection::viewerProperties(const QString &hostMode) const
{
    QVariantList records;
    for (const SongResponse &record : songs)
        records.append(QVariant::fromValue(record));
    return {{u"songId"_s, songId},
            {u"song"_s, QVariant::fromValue(song)},
            {u"contextSongs"_s, records},
            {u"contextSongIds"_s, variantList(songIds)},
            {u"setlistId"_s, setlistId},
            {u"setlistSongId"_s, setlistSongId},
            {u"setlistSongIds"_s, variantList(setlistSongIds)},
            {u"hostMode"_s, hostMode}};
}

QCoro::Task<> openSetlistSong(ProviderContainer &container, SetlistSongOpenRequest request,
                              bool phoneSized)
{
    const SetlistSongPreviewSelection selection = SetlistSongPreviewSelection::fromEntries(
        request.setlistSongs, request.setlistSong, request.setlistId);
    // An empty std::function tests false here; calling it would throw std::bad_function_call.
    if (!phoneSized && request.openInPane) {
        request.openInPane(selection);
        co_return;
    }
    const QUrl screen = container.read(songViewerPortProvider).songScreen;
    const QVariantMap properties = selection.viewerProperties(u"route"_s);
    co_await pushAndWait(container, screen, properties);
}

SetlistSongPreviewSelection
buildSetlistPerformanceSelection(qint64 setlistId, const QList<SetlistSongResponse> &songs)
{
    // first() has no valid result on an empty list, so this check must come before it.
    if (songs.isEmpty())
        throw std::invalid_argument("songs: must not be empty");
    return SetlistSongPreviewSelection::fromEntries(songs, songs.first(), setlistId);
}

QCoro::Task<bool> openLiveSetlistPerformance(ProviderContainer &container,
                                             QList<SetlistSongResponse> songs,
                                             LiveSetlistLaunchIntent intent, qint64 setlistId,
                                             std::optional<qint64> liveSessionId)
{
    // Checked before the selection is built, so the user gets a toast and the
    // std::invalid_argument below is not reached from here.
    if (songs.isEmpty()) {
        container.notifier(appToastProvider)
            .showNotificationToast(Tr::t(u"sets.start_requires_songs"_s));
        co_return false;
    }
    const SetlistSongPreviewSelection selection =
        buildSetlistPerformanceSelection(setlistId, songs);
    const QUrl screen = container.read(songViewerPortProvider).songScreen;
    // The viewer's live controls prepare, or join the session the caller expects.
    QVariantMap properties = selection.viewerProperties(u"performance"_s);
    properties.insert(u"prepareLive"_s, intent == LiveSetlistLaunchIntent::prepare);
    properties.insert(u"joinLive"_s, intent == LiveSetlistLaunchIntent::join);
    // No session travels as -1, so the property holds a number in both cases.
    properties.insert(u"liveSessionId"_s, liveSessionId ? QVariant(*liveSessionId) : QVariant(-1));
    co_await pushAndWait(container, screen, properties);
    co_return true;
}

QCoro::Task<> openSetlistLyricsPresentation(ProviderContainer &container,
                                            std::optional<qint64> organizationId, qint64 setlistId,
                                            QString title, QList<SetlistSongResponse> songs)
{
    const QUrl screen = container.read(setlistPresentationPortProvider).controlScreen;
    if (songs.isEmpty() || screen.isEmpty())
        co_return;
    QVariantList entries;
    // std::as_const keeps the loop from detaching the shared list.
    for (const SetlistSongResponse &entry : std::as_const(songs))
        entries.append(QVariant::fromValue(entry));
    const QVariantMap properties{{u"setlistId"_s, setlistId},
                                 {u"title"_s, title},
                                 {u"songs"_s, entries},
                                 {u"organizationId"_s, organizationId.value_or(-1)}};
    co_await pushAndWait(container, screen, properties);
}

QString setlistEditRestrictionKey(const std::optional<QDateTime> &performanceDate, QDate today)
{
    // The comparison is strict: with today the 12th, a set of the 11th is read-only as past, while
    // one of the 12th or one without a date gets the permission text.
    if (performanceDate && performanceDate->date() < today)
        return u"sets.past_set_read_only"_s;
    return u"sets.no_edit_permission"_s;
}

} // namespace melodeck
