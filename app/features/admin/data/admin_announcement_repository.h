#pragma once

#include "core/api_request.h"
#include "features/admin/domain/admin_announcement_records.h"
#include "registry/provider.h"

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QString>

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>

namespace melodeck {

class ApiClient;

// The console's road to the service for announcements: one request per operation on the shared
// client, each reply read into its record. It keeps nothing and catches nothing; callers check
// the admin before and after.
class AdminAnnouncementRepository
{
public:
    // Writes and test starts may wait this long for the service's answer.
    static constexpr Milliseconds kWriteReceiveTimeout{60'000};

    explicit AdminAnnouncementRepository(std::shared_ptr<ApiClient> client);

    QCoro::Task<QList<AdminAnnouncement>> list();
    QCoro::Task<AdminAnnouncement> get(qint64 id);
    QCoro::Task<AdminAnnouncement> create(nlohmann::ordered_json input);
    // Sends only the keys given.
    QCoro::Task<AdminAnnouncement> update(qint64 id, nlohmann::ordered_json changes);
    // The reply's body is not read.
    QCoro::Task<> remove(qint64 id);
    QCoro::Task<AdminAnnouncement> translate(qint64 id);
    // Without a moment the service's own time applies.
    QCoro::Task<AdminAnnouncementPreview> preview(qint64 id, std::optional<QDateTime> at,
                                                  qint64 userId);
    QCoro::Task<AdminAnnouncementTestResult> startTest(qint64 id, bool push);
    QCoro::Task<AdminAnnouncement> stopTest(qint64 id);
    // `force` sends again after an earlier push.
    QCoro::Task<AdminAnnouncementPushResult> sendPush(qint64 id, bool force);

private:
    QCoro::Task<nlohmann::ordered_json> content(ApiRequest request);
    QCoro::Task<AdminAnnouncement> announcement(ApiRequest request);

    std::shared_ptr<ApiClient> m_client;
};

extern const Provider<std::shared_ptr<AdminAnnouncementRepository>>
    adminAnnouncementRepositoryProvider;

} // namespace melodeck
