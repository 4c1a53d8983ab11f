/*
 * Runs the delete, move and add-to-setlist flows for selected songs on behalf of a library view.
 * Deleting asks for confirmation, runs the caller's operation under a delayed loading overlay and
 * reports the outcome as a toast. Moving and adding hand the ids to a dialog and call onSuccess
 * only if it closes with true. An empty selection ends each flow before any dialog opens.
 */
#include "features/library/song_actions_helper.h"

#include "components/app_toast_notifier.h"
#include "components/deferred_loading_run.h"
#include "features/auth/application/app_text_lookup.h"
#include "features/library/library_view_host.h"
#include "localization/translator.h"
#include "registry/provider_container.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace melodeck {

// The default is an empty URL, and while it is empty addToSetlist returns without showing
// anything.
const Provider<QUrl> addSelectedToSetlistDialogProvider{u"addSelectedToSetlistDialogProvider"_s,
                                                        [](Ref &) { return QUrl(); }};

namespace {

QVariantList idList(const QList<qint64> &ids)
{
    QVariantList list;
    for (qint64 id : ids)
        list.append(id);
    return list;
}

QVariantMap collectionProperties(const QList<qint64> &songIds, const SongCollectionOptions &options)
{
    // A missing organization id becomes an invalid QVariant rather than 0, so it cannot be
    // mistaken for a real id.
    return {{u"songIds"_s, idList(songIds)},
            {u"compatibleOrganizationId"_s, options.compatibleOrganizationId
                                                ? QVariant(*options.compatibleOrganizationId)
                                                : QVariant()},
            {u"hasKnownCompatibleOrganizationId"_s, options.hasKnownCompatibleOrganizationId}};
}

QVariantMap confirmationProperties(const DeleteSongsTexts &texts, int count)
{
    // Texts given by the caller win over the defaults. value_or evaluates its argument either way,
    // so the default translations are looked up even when unused.
    return {{u"title"_s, texts.title.value_or(count == 1 ? Tr::t(u"songs.delete_title_single"_s)
                                                         : Tr::t(u"songs.delete_title"_s))},
            {u"message"_s, texts.message.value_or(Tr::plural(u"songs.delete_desc"_s, count))},
            {u"confirmLabel"_s, texts.confirmLabel.value_or(Tr::t(u"common.delete"_s))},
            {u"destructive"_s, true}};
}

bool closedWithTrue(const QVariant &result)
{
    // The type is checked because toBool alone is true for a string such as "cancel"; a dialog
    // dismissed without a result yields an invalid variant and counts as no.
    return result.typeId() == QMetaType::Bool && result.toBool();
}

} // namespace

// The operation, ids and texts are taken by value so that they live in the coroutine frame across
// the awaits. The view is only a reference, which is why a QPointer follows it.
QCoro::Task<> SongActionsHelper::deleteSongs(LibraryViewHost &view,
                                             std::function<QCoro::Task<>()> operation,
                                             QList<qint64> songIds, DeleteSongsTexts texts)
{
    if (songIds.isEmpty())
        co_return;
    QPointer<LibraryViewHost> host(&view);
    const int count = int(songIds.size());
    // Arguments are named before each co_await: this compiler mishandles braced
    // temporaries inside an awaited expression.
    const QVariantMap question = confirmationProperties(texts, count);
    const QUrl confirmation = LibraryViewHost::componentsDialog(u"ConfirmationDialog"_s);
    const QVariant confirmed = co_await view.showDialog(confirmation, question);
    // The view may be destroyed or hidden while the question is open, so host is tested before it
    // is dereferenced. On any of these the operation is not run.
    if (!host || !closedWithTrue(confirmed) || !host->shown())
        co_return;
    ProviderContainer *container = host->container();
    if (!container)
        co_return;
    // A loading label from the caller marks the action as a removal and not a deletion, which
    // selects the matching wording for the second loading message.
    const bool isRemoval = texts.loadingLabel.has_value();
    const QString first = texts.loadingLabel.value_or(Tr::plural(u"songs.delete_loading"_s, count));
    // Owned by this frame, so the presenter outlives the overlay run that borrows it.
    const std::unique_ptr<LoadingDialogPresenter> presenter = host->loadingPresenter();
    const QList<DeferredLoadingMessage> messages =
        buildSongLoadingMessages(count, first, isRemoval);
    try {
        co_await runWithDeferredLoadingOverlay<void>(container->clock(), *presenter,
                                                     std::move(operation), messages);
    } catch (...) {
        // The operation may have outlasted the view, so everything is tested again; without a
        // shown view the failure raises no toast. The exception stops here, and the caller's task
        // completes normally either way.
        if (host && host->shown() && host->container()) {
            host->container()
                ->notifier(appToastProvider)
                .showErrorToast(apiFailureMessage(std::current_exception()));
        }
        co_return;
    }
    // The container is fetched anew from the host instead of reusing the pointer taken before the
    // await.
    if (!host || !host->shown() || !host->container())
        co_return;
    const QString message =
        texts.successMessage.value_or(Tr::plural(u"songs.delete_success"_s, count));
    // The action button needs both its label and its callback; with only one of them the plain
    // toast is shown.
    if (texts.successActionLabel && texts.onSuccessAction) {
        host->container()
            ->notifier(appToastProvider)
            .showSuccessToast(message, *texts.successActionLabel, texts.onSuccessAction);
    } else {
        host->container()->notifier(appToastProvider).showSuccessToast(message);
    }
}

QCoro::Task<> SongActionsHelper::moveSongs(LibraryViewHost &view, std::function<void()> onSuccess,
                                           QList<qint64> songIds, SongCollectionOptions options)
{
    if (songIds.isEmpty())
        co_return;
    QVariantMap properties = collectionProperties(songIds, options);
    // Only the move dialog gets the current songbook, so it is added here and not in the shared
    // collectionProperties.
    properties.insert(u"currentSongbookId"_s, options.currentSongbookId
                                                  ? QVariant(*options.currentSongbookId)
                                                  : QVariant());
    const QUrl picker = LibraryViewHost::libraryDialog(u"MoveSongsDialog"_s);
    const QVariant result = co_await view.showDialog(picker, properties);
    // This helper moves nothing itself; true is the dialog's report of success. The view is not
    // used after the await, but onSuccess runs even if it has closed.
    if (closedWithTrue(result) && onSuccess)
        onSuccess();
}

QCoro::Task<> SongActionsHelper::addToSetlist(LibraryViewHost &view,
                                              std::function<void()> onSuccess,
                                              QList<qint64> songIds, SongCollectionOptions options)
{
    ProviderContainer *container = view.container();
    // The container is needed at once to look up the dialog, so a view without one ends the flow
    // here.
    if (songIds.isEmpty() || !container)
        co_return;
    const QUrl dialog = container->read(addSelectedToSetlistDialogProvider);
    if (dialog.isEmpty())
        co_return;
    const QVariantMap properties = collectionProperties(songIds, options);
    const QVariant result = co_await view.showDialog(dialog, properties);
    if (closedWithTrue(result) && onSuccess)
        onSuccess();
}

QList<DeferredLoadingMessage> buildSongLoadingMessages(int songCount, const QString &firstText,
                                                       bool isRemoval)
{
    // The messages are passed in the order of the waiting stages. Only the second depends on the
    // song count and on removal versus deletion; the last three are the same for both.
    return standardDeferredLoadingMessages(
        firstText,
        Tr::plural(isRemoval ? u"songs.remove_loading_still"_s : u"songs.delete_loading_still"_s,
                   songCount),
        Tr::t(u"songs.loading_almost_there"_s), Tr::t(u"songs.loading_finishing_cleanup"_s),
        Tr::t(u"songs.loading_taking_longer"_s));
}

} // namespace melodeck
