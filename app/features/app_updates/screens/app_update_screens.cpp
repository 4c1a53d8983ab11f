/*
 * Fills two slots of other features by overriding their providers: the update section gets the
 * address of a QML file, and the home attention slot gets the visible update with the address of
 * its card.
 */
#include "app_update_screens.h"

#include "features/account/ports/app_update_port.h"
#include "features/app_updates/application/app_update_notifier.h"
#include "features/app_updates/application/app_update_providers.h"
#include "notifications/ports/home_attention_ports.h"

using namespace Qt::StringLiterals;

namespace melodeck {

QUrl appUpdatesScreenUrl(const QString &name)
{
    // The name goes in without its extension: "AppUpdateCard" becomes
    // qrc:/Melodeck/AppUpdates/AppUpdateCard.qml.
    return QUrl(u"qrc:/Melodeck/AppUpdates/%1.qml"_s.arg(name));
}

std::vector<Override> appUpdatesScreensProviderOverrides()
{
    return {
        appUpdateSectionPortProvider.overrideWith([](Ref &ref) {
            // An empty address stands for no section on a platform without updates.
            if (ref.watch(appUpdatePlatformProvider) == AppUpdatePlatform::unsupported)
                return QUrl();
            return appUpdatesScreenUrl(u"AppUpdateSettings"_s);
        }),
        homeAttentionUpdateProvider.overrideWith(
            [](Ref &ref) -> std::optional<HomeAttentionUpdate> {
                const std::optional<AppUpdate> update = ref.watch(visibleAppUpdateProvider);
                if (!update)
                    return std::nullopt;
                return HomeAttentionUpdate{update->id(), appUpdateVariant(*update),
                                           appUpdatesScreenUrl(u"AppUpdateCard"_s)};
            }),
    };
}

} // namespace melodeck
