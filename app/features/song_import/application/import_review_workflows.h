#pragma once

#include "notifications/domain/notification_response.h"

#include <QCoroTask>
#include <QPointer>

#include <optional>

namespace melodeck {

class ProviderContainer;

// Who runs a workflow: its registry, and the view that must still be shown when a wait
// ends (none: the registry alone decides).
struct ImportWorkflowCaller
{
    QPointer<ProviderContainer> container;
    QPointer<QObject> view;
    bool hasView = false;

    static ImportWorkflowCaller of(ProviderContainer &container, QObject *view = nullptr);
    bool shown() const { return container && (!hasView || view); }
};

// Marks one imported song reviewed once the service no longer asks for its chords to be
// reviewed; when that finishes its import's review, marks the import's notification read,
// drops the batch and resets the running import. A failed song load shows an error toast;
// a failure of the notification step reaches the caller.
QCoro::Task<> markImportSongReviewed(ImportWorkflowCaller caller, qint64 songId,
                                     std::optional<qint64> importId = std::nullopt,
                                     bool reportPending = true);
// The inbox notification that announced the import: among the loaded ones, else among the
// first 100 unread; none when neither holds it or the request fails.
QCoro::Task<std::optional<NotificationResponse>> findImportNotification(ImportWorkflowCaller caller,
                                                                        qint64 importId);
// Marks the import's notification read when it is unread; never fails.
QCoro::Task<> acknowledgeImportNotification(ImportWorkflowCaller caller, qint64 importId);
// The id of the import's notification, or 0.
QCoro::Task<qint64> resolveImportNotificationId(ImportWorkflowCaller caller, qint64 importId);

} // namespace melodeck
