#pragma once

#include "core/api_client.h"
#include "registry/provider.h"

#include <QCoroTask>
#include <QDateTime>
#include <QString>

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>

namespace melodeck {

// This device's push token as the service keeps it.
struct DeviceTokenResponse
{
    qint64 id = 0;
    QString platform;
    std::optional<QString> deviceLabel;
    std::optional<QDateTime> lastSeenAt;
    std::optional<QDateTime> createdAt;

    // Throws RecordFormatError without an integer "id" or a text "platform"; times that are
    // empty or not texts read as none.
    static DeviceTokenResponse fromJson(const nlohmann::ordered_json &json);
};

// The service's device tokens of the signed-in user.
class DeviceTokenRepository
{
public:
    explicit DeviceTokenRepository(std::shared_ptr<ApiClient> client) : m_client(std::move(client))
    {
    }

    // "device_label" goes only when its trimmed text is not empty.
    QCoro::Task<DeviceTokenResponse> registerToken(QString token, QString platform,
                                                   QString deviceLabel);
    // Done also when the service no longer knows the token (404).
    QCoro::Task<void> deleteToken(QString token);

private:
    std::shared_ptr<ApiClient> m_client;
};

extern const Provider<std::shared_ptr<DeviceTokenRepository>> deviceTokenRepositoryProvider;

} // namespace melodeck
