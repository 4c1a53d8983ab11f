#pragma once

#include "models/api/user_app_settings_response.h"
#include "registry/provider.h"

#include <QCoroTask>

#include <memory>

namespace melodeck {

// Takes the account's display settings as the service keeps them, without sending
// anything back (the account settings holder implements it). The current-user holder
// hands it every user record with app settings that arrives.
class RemoteSettingsApplier
{
public:
    virtual ~RemoteSettingsApplier() = default;
    virtual QCoro::Task<> applyRemoteSettings(UserAppSettingsResponse settings) = 0;
};

// Until the account settings holder exists, settings from the service are not applied.
extern const Provider<std::shared_ptr<RemoteSettingsApplier>> remoteSettingsApplierProvider;

} // namespace melodeck
