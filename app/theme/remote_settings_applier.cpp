/*
 * Supplies the default applier for remote settings, which completes at once and discards what it
 * is given, so users of the provider get an object, not null.
 */
#include "theme/remote_settings_applier.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {
class IgnoringSettingsApplier final : public RemoteSettingsApplier
{
public:
    QCoro::Task<> applyRemoteSettings(UserAppSettingsResponse) override { co_return; }
};
} // namespace

const Provider<std::shared_ptr<RemoteSettingsApplier>> remoteSettingsApplierProvider{
    u"remoteSettingsApplierProvider"_s, [](Ref &) -> std::shared_ptr<RemoteSettingsApplier> {
        return std::make_shared<IgnoringSettingsApplier>();
    }};

} // namespace melodeck
