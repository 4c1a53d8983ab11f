/*
 * Opens the song editor page and turns its closing into an awaitable result. openSongEditor picks
 * the navigator, pushes the page and suspends on the watcher's ended signal; the watcher folds the
 * two ways a page can end into that one signal, and its saved flag becomes the result.
 */
#include "features/editor/open_song_editor.h"

#include "features/auth/presentation/root_navigator.h"
#include "registry/provider_container.h"
#include "shell/main_screen/shell_navigator.h"

#include <QCoroSignal>
#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace melodeck {

QUrl songEditorScreenUrl()
{
    return QUrl(u"qrc:/Melodeck/Editor/CreateEditSongScreen.qml"_s);
}

SongEditorRouteWatcher::SongEditorRouteWatcher(QObject *page)
{
    // Connected by name because the page is known here just as a QObject; the signal is looked up
    // at run time, so renaming it in the page isn't caught by the compiler.
    connect(page, SIGNAL(finished(bool)), this, SLOT(pageFinished(bool)));
    connect(page, &QObject::destroyed, this, &SongEditorRouteWatcher::pageDestroyed);
}

void SongEditorRouteWatcher::pageFinished(bool saved)
{
    // The first ending wins: a page destroyed after finished(true) keeps its saved result and
    // doesn't emit ended again.
    if (m_ended)
        return;
    m_saved = saved;
    m_ended = true;
    emit ended();
}

void SongEditorRouteWatcher::pageDestroyed()
{
    if (m_ended)
        return;
    m_ended = true;
    emit ended();
}

QCoro::Task<bool> openSongEditor(ProviderContainer &container, SongEditRequest request,
                                 bool rootNavigator, QPointer<QObject> context)
{
    QVariantMap properties{
        {u"song"_s, request.song ? QVariant::fromValue(*request.song) : QVariant()},
        {u"songbookId"_s, request.songbookId ? QVariant(*request.songbookId) : QVariant()},
        {u"organizationId"_s,
         request.organizationId ? QVariant(*request.organizationId) : QVariant()}};
    QPointer<QObject> page;
    if (!rootNavigator && RootNavigator::isInDialog(context)) {
        const auto root = container.read(rootNavigatorProvider);
        page = root->pushAboveDialogs(root->navigator(), songEditorScreenUrl(), properties);
    } else {
        page = container.read(shellNavigatorProvider)->push(songEditorScreenUrl(), properties);
    }
    if (!page)
        co_return false;
    // Lives in the coroutine frame, so it stays connected while suspended and can still be read
    // afterwards.
    SongEditorRouteWatcher watcher(page);
    auto ended = qCoro(&watcher, &SongEditorRouteWatcher::ended);
    co_await std::move(ended);
    co_return watcher.saved();
}

} // namespace melodeck
