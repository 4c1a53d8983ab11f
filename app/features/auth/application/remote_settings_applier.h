#pragma once

#include "models/api/user_app_settings_response.h"
#include "registry/provider.h"

#include <QCoroTask>

#include <memory>

namespace melodeck {

// Takes the settings the service keeps for the account into the local display settings,
// without sending them back. The settings subsystem provides its SettingsNotifier here by
// overriding remoteSettingsApplierProvider; until it does, nothing is applied.
class RemoteSettingsApplier
{
public:
    virtual ~RemoteSettingsApplier() = default;
    virtual QCoro::Task<void> applyRemoteSettings(UserAppSettingsResponse settings);
};

extern const Provider<std::shared_ptr<RemoteSettingsApplier>> remoteSettingsApplierProvider;

} // namespace melodeck
