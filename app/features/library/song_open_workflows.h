#pragma once

#include "models/api/song_response.h"
#include "registry/provider.h"

#include <QCoroTask>
#include <QList>
#include <QObject>

#include <functional>

namespace melodeck {

class ProviderContainer;

// A song tapped in a list, with the list as the viewer's navigation context.
struct SongOpenRequest
{
    SongResponse song;
    QList<SongResponse> songs;
    // The song carries the freshly imported mark, which goes as it opens.
    bool clearImportedLabel = false;
    // Called by the viewer after the song was edited and saved there.
    std::function<QCoro::Task<>(qint64 songId)> onSongEdited = {};
};

// A song tapped in a songbook, with the songbook's songs in their order.
struct SongbookSongOpenRequest
{
    SongResponse song;
    QList<SongResponse> songs;
};

// What the viewer page of a songbook song is given.
struct SongbookSongPreviewSelection
{
    qint64 songId = 0;
    SongResponse song;
    QList<SongResponse> songs;
    QList<qint64> songIds;

    static SongbookSongPreviewSelection fromRequest(const SongbookSongOpenRequest &request);
};

// The viewer's "edited" callback as its page receives it: `onSongEdited.call(songId)`.
class SongEditedCallback : public QObject
{
    Q_OBJECT
public:
    SongEditedCallback(std::function<QCoro::Task<>(qint64)> callback, QObject *parent);
    Q_INVOKABLE void call(qint64 songId);

private:
    std::function<QCoro::Task<>(qint64)> m_callback;
};

// Tells when a pushed page has gone.
class PageCloseWatcher : public QObject
{
    Q_OBJECT
public:
    explicit PageCloseWatcher(QObject *page);

Q_SIGNALS:
    void closed();
};

// Removes a song's freshly imported mark; does nothing until the import area fills it.
using DismissImportedLabel = std::function<void(ProviderContainer &, qint64 songId)>;
extern const Provider<DismissImportedLabel> dismissImportedLabelProvider;

// Push the viewer as a page of its own (the viewer port's song screen, host mode "route")
// and complete once it has been closed.
QCoro::Task<> openSongFromList(ProviderContainer &container, SongOpenRequest request);
QCoro::Task<> openSongbookSong(ProviderContainer &container, SongbookSongOpenRequest request);

} // namespace melodeck
