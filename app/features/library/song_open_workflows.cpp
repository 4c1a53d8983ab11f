/*
 * Opens the song viewer for a song tapped in a list or in a songbook. Both entry points reduce
 * their request to a song and its neighbours and hand them to one shared coroutine, which pushes
 * the page and stays suspended until that page is destroyed. The optional edited callback is
 * wrapped in a QObject so the page can call it, and that wrapper ends up owned by the page.
 */
#include "features/library/song_open_workflows.h"

#include "registry/provider_container.h"
#include "shell/main_screen/shell_navigator.h"
#include "shell/ports/song_viewer_port.h"

#include <QCoroSignal>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

QVariantList songsForView(const QList<SongResponse> &songs)
{
    QVariantList list;
    for (const SongResponse &song : songs)
        list.append(QVariant::fromValue(song));
    return list;
}

QVariantList idsOf(const QList<SongResponse> &songs)
{
    QVariantList ids;
    for (const SongResponse &song : songs)
        ids.append(song.id());
    return ids;
}

QCoro::Task<> pushViewer(ProviderContainer &container, const SongResponse &song,
                         const QList<SongResponse> &songs, SongEditedCallback *onSongEdited)
{
    QVariantMap properties{{u"songId"_s, song.id()},
                           {u"song"_s, QVariant::fromValue(song)},
                           {u"contextSongs"_s, songsForView(songs)},
                           {u"contextSongIds"_s, idsOf(songs)},
                           {u"setlistSongIds"_s, QVariantList()},
                           {u"hostMode"_s, u"route"_s}};
    if (onSongEdited)
        properties.insert(u"songEditedHandler"_s, QVariant::fromValue<QObject *>(onSongEdited));
    // Held as a QPointer because the page is not owned here: it reads as null if the push gave no
    // page or the page has already been destroyed.
    QPointer<QObject> page =
        container.read(shellNavigatorProvider)
            ->push(container.read(songViewerPortProvider).songScreen, properties);
    // The wrapper arrives without a parent, since the page that should own it exists only after
    // the push. Parented to the page it is deleted along with it; without a page nothing else
    // would delete it.
    if (onSongEdited && page)
        onSongEdited->setParent(page);
    else if (onSongEdited)
        onSongEdited->deleteLater();
    if (!page)
        co_return;
    // The watcher lives in this coroutine's frame, so it lasts as long as the wait. Nothing
    // suspends between connecting it and awaiting its signal, so the closing cannot slip by
    // unnoticed.
    PageCloseWatcher watcher(page);
    co_await qCoro(&watcher, &PageCloseWatcher::closed);
}

} // namespace

SongbookSongPreviewSelection
SongbookSongPreviewSelection::fromRequest(const SongbookSongOpenRequest &request)
{
    QList<qint64> ids;
    for (const SongResponse &song : request.songs)
        ids.append(song.id());
    return {request.song.id(), request.song, request.songs, ids};
}

PageCloseWatcher::PageCloseWatcher(QObject *page)
{
    // Relays the page's destruction rather than a close action, so the wait ends whichever way the
    // page goes.
    connect(page, &QObject::destroyed, this, &PageCloseWatcher::closed);
}

SongEditedCallback::SongEditedCallback(std::function<QCoro::Task<>(qint64)> callback,
                                       QObject *parent)
    : QObject(parent), m_callback(std::move(callback))
{
}

void SongEditedCallback::call(qint64 songId)
{
    // The returned task is not awaited: the callback runs on by itself and call() returns at its
    // first suspension.
    if (m_callback)
        m_callback(songId);
}

const Provider<DismissImportedLabel> dismissImportedLabelProvider{
    u"dismissImportedLabelProvider"_s,
    [](Ref &) -> DismissImportedLabel { return [](ProviderContainer &, qint64) {}; }};

QCoro::Task<> openSongFromList(ProviderContainer &container, SongOpenRequest request)
{
    if (request.clearImportedLabel)
        container.read(dismissImportedLabelProvider)(container, request.song.id());
    auto *callback = request.onSongEdited
                         ? new SongEditedCallback(std::move(request.onSongEdited), nullptr)
                         : nullptr;
    // The request was taken by value and stays in this coroutine's frame until the viewer closes,
    // so the references passed on remain valid.
    co_await pushViewer(container, request.song, request.songs, callback);
}

QCoro::Task<> openSongbookSong(ProviderContainer &container, SongbookSongOpenRequest request)
{
    const auto selection = SongbookSongPreviewSelection::fromRequest(request);
    co_await pushViewer(container, selection.song, selection.songs, nullptr);
}

} // namespace melodeck
