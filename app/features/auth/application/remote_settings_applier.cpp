/*
 * Supplies the default applier, which drops the settings it is given and finishes at once, and the
 * provider that shares one instance.
 */
#include "features/auth/application/remote_settings_applier.h"

using namespace Qt::StringLiterals;

namespace melodeck {

QCoro::Task<void> RemoteSettingsApplier::applyRemoteSettings(UserAppSettingsResponse)
{
    co_return;
}

const Provider<std::shared_ptr<RemoteSettingsApplier>> remoteSettingsApplierProvider{
    u"remoteSettingsApplierProvider"_s,
    [](Ref &) { return std::make_shared<RemoteSettingsApplier>(); }};

} // namespace melodeck
