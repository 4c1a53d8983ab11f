#pragma once

#include "core/api_client.h"
#include "models/api/page_request.h"
#include "models/api/paginated_response.h"
#include "notifications/domain/notification_preference.h"
#include "notifications/domain/notification_response.h"
#include "registry/provider.h"

#include <QCoroTask>

#include <memory>
#include <optional>

namespace melodeck {

class Clock;

// The service's notification inbox and delivery preferences. Each call sends one request
// and passes every failure on unchanged.
class NotificationRepository
{
public:
    static constexpr qint64 kPageSize = 30;

    NotificationRepository(std::shared_ptr<ApiClient> client, Clock *clock)
        : m_client(std::move(client)), m_clock(clock)
    {
    }

    // "is_read" only when `isRead` is given.
    QCoro::Task<PaginatedResponse<NotificationResponse>>
    listNotifications(std::optional<bool> isRead = std::nullopt,
                      PageRequest pageRequest = PageRequest({.page = 1, .pageSize = kPageSize}));
    QCoro::Task<NotificationResponse> getNotification(qint64 id);
    // 0 when the reply has no count; a count that is not an integer fails.
    QCoro::Task<qint64> unreadCount();
    QCoro::Task<NotificationResponse> markRead(qint64 id);
    QCoro::Task<void> markAllRead();
    QCoro::Task<void> deleteNotification(qint64 id);
    // The groups the client knows, in the service's order; other entries are dropped.
    QCoro::Task<QList<NotificationPreferenceResponse>> listPreferences();
    QCoro::Task<NotificationPreferenceResponse>
    updatePreference(NotificationPreferenceGroup group, bool inboxEnabled, bool pushEnabled);

private:
    NotificationResponse notificationOf(const nlohmann::ordered_json &json) const;

    std::shared_ptr<ApiClient> m_client;
    Clock *m_clock;
};

extern const Provider<std::shared_ptr<NotificationRepository>> notificationRepositoryProvider;

} // namespace melodeck
