/*
 * Finishes import reviews by joining the song and notification repositories with the notifiers
 * that hold the local state. markImportSongReviewed reloads a song, has ImportedSongsNotifier take
 * it off its batch and, once that batch is complete, settles the notification, the batch and the
 * running import in that order. The other workflows find an import's notification through
 * findImportNotification, which tries the loaded inbox before it sends a request. The caller is
 * held through QPointers, so the container must be tested again after a wait before it is used.
 */
#include "features/song_import/application/import_review_workflows.h"

#include "components/app_toast_notifier.h"
#include "core/api_error_message.h"
#include "features/auth/application/app_text_lookup.h"
#include "features/library/song_repository.h"
#include "features/song_import/application/imported_songs_notifier.h"
#include "features/song_import/application/song_import_notifier.h"
#include "localization/translator.h"
#include "notifications/application/notifications_notifier.h"
#include "notifications/data/notification_repository.h"
#include "registry/provider_container.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

std::optional<NotificationResponse> loadedNotification(ProviderContainer &container,
                                                       qint64 notificationId)
{
    const NotificationsState inbox = container.read(notificationsProvider);
    for (const NotificationResponse &item : inbox.notifications()) {
        if (item.id() == notificationId)
            return item;
    }
    return std::nullopt;
}

} // namespace

ImportWorkflowCaller ImportWorkflowCaller::of(ProviderContainer &container, QObject *view)
{
    // hasView records that a view was given, because a QPointer whose object was destroyed looks
    // the same as one that was never set.
    return {&container, view, view != nullptr};
}

QCoro::Task<> markImportSongReviewed(ImportWorkflowCaller caller, qint64 songId,
                                     std::optional<qint64> importId, bool reportPending)
{
    if (!caller.container)
        co_return;
    // An active import found here is fixed before the song loads, so switching to another review
    // during the wait does not change which batch is marked.
    if (!importId)
        importId = caller.container->read(importedSongsProvider).activeReviewImportId;
    std::optional<SongResponse> song;
    std::exception_ptr failure;
    try {
        auto loading = caller.container->read(songRepositoryProvider)->getSong(songId);
        song = co_await loading;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // The toast needs only the registry, so a failed load is reported even when the view has
        // gone.
        if (caller.container)
            caller.container->notifier(appToastProvider)
                .showErrorToast(
                    buildApiErrorMessage(failure, Tr::t(u"api_errors.generic"_s), appTextLookup()));
        co_return;
    }
    // From here the view counts as well: if it has gone, the song stays unmarked.
    if (!caller.shown())
        co_return;
    ProviderContainer &container = *caller.container;
    // The service still wants its chords reviewed.
    if (song->chordValidation().needsReview()) {
        if (reportPending)
            container.notifier(appToastProvider)
                .showErrorToast(Tr::t(u"song_import.chord_review_pending"_s));
        co_return;
    }
    const std::optional<qint64> notificationId =
        container.notifier(importedSongsProvider).markSongReviewed(songId, importId);
    // None means that other songs or failed items keep the batch open, or that the song was not
    // pending in it.
    if (!notificationId)
        co_return;
    // An id of 0 means the review is finished but its notification is unknown, so only this step
    // is skipped and the batch is still dismissed.
    if (*notificationId > 0) {
        std::optional<NotificationResponse> notification =
            loadedNotification(container, *notificationId);
        if (!notification) {
            auto fetching =
                container.read(notificationRepositoryProvider)->getNotification(*notificationId);
            notification = co_await fetching;
            if (!caller.container)
                co_return;
        }
        // Marking comes before the dismissal, so if the request throws, the batch is not dropped
        // and the running import is not reset.
        auto marking = caller.container->notifier(notificationsProvider).markRead(*notification);
        co_await marking;
        if (!caller.container)
            co_return;
    }
    if (importId)
        caller.container->notifier(importedSongsProvider).dismissImportIssue(*importId);
    caller.container->notifier(songImportProvider).reset();
}

QCoro::Task<std::optional<NotificationResponse>> findImportNotification(ImportWorkflowCaller caller,
                                                                        qint64 importId)
{
    if (!caller.container)
        co_return std::nullopt;
    const NotificationsState inbox = caller.container->read(notificationsProvider);
    for (const NotificationResponse &item : inbox.notifications()) {
        if (item.songImportId() == importId)
            co_return item;
    }
    try {
        auto listing = caller.container->read(notificationRepositoryProvider)
                           ->listNotifications(false, PageRequest({.page = 1, .pageSize = 100}));
        const auto page = co_await listing;
        for (const NotificationResponse &item : page.content()) {
            if (item.songImportId() == importId)
                co_return item;
        }
    } catch (...) {
    }
    co_return std::nullopt;
}

QCoro::Task<> acknowledgeImportNotification(ImportWorkflowCaller caller, qint64 importId)
{
    auto finding = findImportNotification(caller, importId);
    const std::optional<NotificationResponse> notification = co_await finding;
    if (!notification || notification->isRead() || !caller.container)
        co_return;
    try {
        auto marking = caller.container->notifier(notificationsProvider).markRead(*notification);
        co_await marking;
    } catch (...) {
    }
}

QCoro::Task<qint64> resolveImportNotificationId(ImportWorkflowCaller caller, qint64 importId)
{
    auto finding = findImportNotification(caller, importId);
    const std::optional<NotificationResponse> notification = co_await finding;
    // 0 suits showImportReview, which takes over a notification id only when it is above 0.
    co_return notification ? notification->id() : 0;
}

} // namespace melodeck
