/*
 * Connects the update feature to the rest of the app by name for QML and by a provider override
 * for the port.
 */
#include "features/app_updates/app_updates_overrides.h"

#include "features/app_updates/application/app_install_notifier.h"
#include "features/app_updates/application/app_update_notifier.h"
#include "registry/qml_holder.h"
#include "shell/ports/app_updates_port.h"

using namespace Qt::StringLiterals;

namespace melodeck {

void registerAppUpdatesQmlHolders()
{
    QmlHolderCatalog::addProvider(u"appUpdateProvider"_s, appUpdateProvider);
    QmlHolderCatalog::addProvider(u"appInstallProvider"_s, appInstallProvider);
}

std::vector<Override> appUpdatesProviderOverrides()
{
    return {
        visibleAppUpdatePortProvider.overrideWith(
            [](Ref &ref) { return ref.watch(visibleAppUpdateProvider).has_value(); }),
    };
}

} // namespace melodeck
