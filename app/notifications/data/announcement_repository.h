#pragma once

#include "core/api_client.h"
#include "notifications/domain/announcement.h"
#include "registry/provider.h"

#include <QCoroTask>

#include <memory>

namespace melodeck {

// The service's "/announcements" resource with its three acknowledgements. An
// acknowledgement answered 404 means the announcement is gone for this user.
class AnnouncementRepository
{
public:
    explicit AnnouncementRepository(std::shared_ptr<ApiClient> client) : m_client(std::move(client))
    {
    }

    QCoro::Task<AnnouncementFeed> list();
    // False on 404.
    QCoro::Task<bool> markSeen(qint64 id);
    // Done also on 404.
    QCoro::Task<void> dismiss(qint64 id);
    // False on 404.
    QCoro::Task<bool> dismissHome(qint64 id);

private:
    QCoro::Task<bool> acknowledge(QString path);

    std::shared_ptr<ApiClient> m_client;
};

extern const Provider<std::shared_ptr<AnnouncementRepository>> announcementRepositoryProvider;

} // namespace melodeck
