#pragma once

#include "core/api_client.h"
#include "models/api/invitation_response.h"
#include "models/api/user_app_settings_response.h"
#include "models/api/user_response.h"
#include "registry/provider.h"

#include <QCoroTask>

#include <memory>
#include <optional>

namespace melodeck {

// The service's "/user/me" resources. Failures of the shared client reach the caller unchanged.
class UserRepository
{
public:
    explicit UserRepository(std::shared_ptr<ApiClient> client) : m_client(std::move(client)) {}

    QCoro::Task<UserResponse> getMe();
    // Sends only the names and language that are given.
    QCoro::Task<UserResponse> updateMe(std::optional<QString> firstName,
                                       std::optional<QString> lastName,
                                       std::optional<QString> languageCode);
    QCoro::Task<UserAppSettingsResponse> updateAppSettings(nlohmann::ordered_json patch);
    QCoro::Task<UserResponse> uploadProfilePhoto(QByteArray bytes, QString fileName);
    QCoro::Task<UserResponse> deleteProfilePhoto();
    QCoro::Task<void> deleteMe();
    // The first page (at most 50) of the invitations addressed to the user.
    QCoro::Task<QList<InvitationResponse>> listMyInvitations();

private:
    std::shared_ptr<ApiClient> m_client;
};

extern const Provider<std::shared_ptr<UserRepository>> userRepositoryProvider;

} // namespace melodeck
