/*
 * Leads the user through copying songs, from choosing a target to the final toast, while
 * BulkSongCopyNotifier holds the progress. The order is start, loadPreview, then commit. Without
 * conflicts the commit follows in the first loading overlay; otherwise a review dialog comes
 * between and the commit gets its own overlay. Once started, the flow resets the notifier on
 * whichever way it ends, provided the container still exists.
 */
#include "features/library/bulk_song_copy_flow.h"

#include "components/app_toast_notifier.h"
#include "components/deferred_loading_run.h"
#include "core/api_error_message.h"
#include "features/auth/application/app_text_lookup.h"
#include "features/library/bulk_song_copy_notifier.h"
#include "features/library/copy_loading_messages.h"
#include "features/library/library_view_host.h"
#include "localization/translator.h"
#include "organizations/application/organizations_notifier.h"
#include "registry/provider_container.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// The personal flag wins over an organization id. A dismissed dialog yields an empty map, the
// missing id fails to convert, and the result is no target, which the flow treats as cancelled.
std::optional<SongCopyTarget> targetFromDialog(const QVariant &result)
{
    const QVariantMap chosen = result.toMap();
    if (chosen.value(u"personal"_s).toBool())
        return SongCopyTarget::personal();
    bool ok = false;
    const qint64 organizationId = chosen.value(u"organizationId"_s).toLongLong(&ok);
    if (ok)
        return SongCopyTarget::organization(organizationId);
    return std::nullopt;
}

bool hasConflictingSong(const BulkSongCopyPreviewResponse &preview)
{
    // One song with a conflict is enough to require the review. A preview without songs gives
    // false and so goes straight to the commit.
    return std::any_of(
        preview.songs().cbegin(), preview.songs().cend(),
        [](const BulkSongCopySongPreview &song) { return !song.conflicts().isEmpty(); });
}

// The user's organisations as they are loaded now.
QList<OrganizationResponse> loadedOrganizations(ProviderContainer &container)
{
    // Gives an empty list when no organizations are available, so building the label never waits
    // for a request.
    return container.read(organizationsApiProvider)
        .valueOrNull()
        .value_or(QList<OrganizationResponse>());
}

// What the first overlay run ends with.
struct PreviewStep
{
    // Empty when loadPreview had no target or no songs to ask about.
    std::optional<BulkSongCopyPreviewResponse> preview;
    // Set only when no song had a conflict and the commit ran in the same overlay; empty with a
    // preview present means the review dialog is due.
    std::optional<QList<SongResponse>> copied;
};

} // namespace

QCoro::Task<> copySongsWithReview(LibraryViewHost &view, QList<qint64> songIds, bool offerPersonal,
                                  QList<OrganizationResponse> organizations,
                                  std::function<void()> onCopied)
{
    ProviderContainer *registry = view.container();
    // Ends silently when there is nothing to copy or no target to offer, so the dialog never opens
    // without a choice.
    if (songIds.isEmpty() || !registry || (organizations.isEmpty() && !offerPersonal))
        co_return;
    // View and container can be destroyed while a dialog or request is awaited. These pointers
    // become null then, whereas the plain reference and pointer would dangle.
    QPointer<LibraryViewHost> host(&view);
    QPointer<ProviderContainer> container(registry);

    QVariantList organizationRows;
    for (const OrganizationResponse &organization : organizations) {
        organizationRows.append(
            QVariantMap{{u"id"_s, organization.id()},
                        {u"name"_s, organization.name()},
                        {u"imageUrl"_s, organization.imageUrl().value_or(QString())}});
    }
    // Awaited calls take named values: this compiler mishandles braced temporaries there.
    const QUrl targetDialog = LibraryViewHost::libraryDialog(u"BulkSongCopyTargetDialog"_s);
    const QVariantMap targetProperties{
        {u"offerPersonal"_s, offerPersonal},
        {u"organizations"_s, organizationRows},
        {u"title"_s, Tr::t(u"songs.copy_to_organization"_s)},
        {u"description"_s, songIds.size() == 1 ? Tr::t(u"songs.bulk_copy_target_desc_single"_s)
                                               : Tr::t(u"songs.bulk_copy_target_desc"_s)}};
    const QVariant chosen = co_await view.showDialog(targetDialog, targetProperties);
    const std::optional<SongCopyTarget> target = targetFromDialog(chosen);
    // The first check after a wait; a cancelled dialog leaves here too, before the notifier has
    // been touched.
    if (!host || !container || !target)
        co_return;

    BulkSongCopyNotifier &copy = container->notifier(bulkSongCopyNotifierProvider);
    copy.reset();
    copy.start(songIds, *target);
    AppToastNotifier &toasts = container->notifier(appToastProvider);
    // Declared outside the try so that the handler can choose between the preview and commit error
    // texts. Both paths set it before calling commit, so a failure in that call already counts as
    // a commit failure.
    bool commitStarted = false;
    std::optional<QList<SongResponse>> copied;
    try {
        PreviewStep step;
        {
            // The inner block ends the presenter's life before the review dialog is opened.
            const std::unique_ptr<LoadingDialogPresenter> presenter = host->loadingPresenter();
            // A coroutine lambda reads its captures through the lambda object, so operation has to
            // stay alive until the overlay run below has finished.
            std::function<QCoro::Task<PreviewStep>(DeferredLoadingOverlayController &)> operation =
                [&copy, &commitStarted](
                    DeferredLoadingOverlayController &controller) -> QCoro::Task<PreviewStep> {
                PreviewStep result;
                result.preview = co_await copy.loadPreview();
                if (result.preview && !hasConflictingSong(*result.preview)) {
                    // Nothing to decide: straight on to the copy, in the same overlay.
                    controller.showMessages(
                        bulkSongCopyCommitLoadingMessages(int(result.preview->songs().size())));
                    commitStarted = true;
                    result.copied = co_await copy.commit();
                }
                co_return result;
            };
            const QList<DeferredLoadingMessage> messages = bulkSongCopyPreviewLoadingMessages();
            step = co_await runWithControlledDeferredLoadingOverlay<PreviewStep>(
                container->clock(), *presenter, operation, messages);
        }
        // copy and toasts are references obtained from the container, so neither may be used once
        // it is gone.
        if (!container)
            co_return;
        // A missing preview is an ordinary result here, not an exception, so it needs its own
        // toast and reset.
        if (!step.preview) {
            toasts.showErrorToast(Tr::t(u"songs.bulk_copy_preview_failed"_s));
            copy.reset();
            co_return;
        }
        copied = step.copied;
        // Already filled when the first overlay also did the commit; the review and second overlay
        // are then skipped.
        if (!copied) {
            const QUrl previewDialog =
                LibraryViewHost::libraryDialog(u"BulkSongCopyPreviewDialog"_s);
            const QVariantMap previewProperties{
                {u"targetLabel"_s, songCopyTargetLabel(*target, loadedOrganizations(*container))}};
            const QVariantMap previewOptions{{u"barrierDismissible"_s, false}};
            const QVariant confirmed =
                co_await host->showDialog(previewDialog, previewProperties, previewOptions);
            if (!container)
                co_return;
            // Only a real boolean true confirms. The type test keeps a text or number that merely
            // converts to true from starting the copy.
            if (!host || confirmed.typeId() != QMetaType::Bool || !confirmed.toBool()) {
                copy.reset();
                co_return;
            }
            commitStarted = true;
            const int count = int(step.preview->songs().size());
            const std::unique_ptr<LoadingDialogPresenter> presenter = host->loadingPresenter();
            const std::function<QCoro::Task<QList<SongResponse>>()> commit = [&copy]() {
                return copy.commit();
            };
            const QList<DeferredLoadingMessage> messages = bulkSongCopyCommitLoadingMessages(count);
            copied = co_await runWithDeferredLoadingOverlay<QList<SongResponse>>(
                container->clock(), *presenter, commit, messages);
        }
    } catch (...) {
        // The wait may have ended by an exception after the container was destroyed, so this check
        // comes before the reset and the toast.
        if (!container)
            co_return;
        copy.reset();
        toasts.showErrorToast(
            buildApiErrorMessage(std::current_exception(),
                                 Tr::t(commitStarted ? u"songs.bulk_copy_commit_failed"_s
                                                     : u"songs.bulk_copy_preview_failed"_s),
                                 appTextLookup()));
        co_return;
    }
    // If the container vanished during the commit, the copy is not undone, but onCopied and the
    // toast are skipped.
    if (!container)
        co_return;
    // From here copied has a value, since the paths without one have returned. The review state is
    // cleared before onCopied runs, so the callback does not meet a finished copy.
    copy.reset();
    if (onCopied)
        onCopied();
    // The plural form follows the number of songs returned by the commit, not the number first
    // selected.
    toasts.showSuccessToast(
        Tr::plural(u"songs.bulk_copy_success_to"_s, copied->size(),
                   {{u"target"_s, songCopyTargetLabel(*target, organizations)}}));
}

} // namespace melodeck
