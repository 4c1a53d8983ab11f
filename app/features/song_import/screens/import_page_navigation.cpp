/*
 * Pushes one of two QML pages about an import through the shell navigator and keeps the caller's
 * coroutine suspended until that page closes. The public functions only assemble the URL, the
 * properties and a route name carrying the import id; pushAndWait() does the push and the wait for
 * both.
 */
#include "features/song_import/screens/import_page_navigation.h"

#include "features/library/song_open_workflows.h"
#include "registry/provider_container.h"
#include "shell/main_screen/shell_navigator.h"

#include <QCoroSignal>
#include <QPointer>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// Takes its arguments by value because the coroutine frame must own them once the caller has moved
// on.
QCoro::Task<> pushAndWait(ProviderContainer &container, QUrl screen, QVariantMap properties,
                          QString routeName)
{
    QPointer<QObject> page =
        container.read(shellNavigatorProvider)->pushNamed(screen, properties, routeName);
    // Without a page there is no close to wait for, so the caller resumes at once.
    if (!page)
        co_return;
    // The watcher lives in the coroutine frame and so lasts through the wait.
    PageCloseWatcher watcher(page);
    co_await qCoro(&watcher, &PageCloseWatcher::closed);
}

} // namespace

QCoro::Task<> openImportResultsPage(ProviderContainer &container, qint64 importId,
                                    QString importName, qint64 notificationId)
{
    auto showing =
        pushAndWait(container, QUrl(u"qrc:/Melodeck/SongImport/ImportResultsScreen.qml"_s),
                    {{u"importId"_s, importId},
                     {u"importName"_s, importName},
                     {u"notificationId"_s, notificationId}},
                    u"import-results-%1"_s.arg(importId));
    co_await showing;
}

QCoro::Task<> openImportDetailsPage(ProviderContainer &container, qint64 importId)
{
    auto showing =
        pushAndWait(container, QUrl(u"qrc:/Melodeck/SongImport/ImportHistoryScreen.qml"_s),
                    {{u"importId"_s, importId}}, u"import-details-%1"_s.arg(importId));
    co_await showing;
}

} // namespace melodeck
