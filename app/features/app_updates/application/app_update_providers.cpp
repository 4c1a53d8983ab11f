/*
 * Wires the update feature together: the platform is fixed at compile time, and the settings, HTTP
 * client and source are built from one another through the registry. The installer is a plain
 * function that finds the install notifier only when it is called, so openUpdate needs no
 * knowledge of it.
 */
#include "features/app_updates/application/app_update_providers.h"

#include "core/app_config.h"
#include "features/app_updates/application/app_install_notifier.h"
#include "platform_providers.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace melodeck {

const Provider<AppUpdatePlatform> appUpdatePlatformProvider{u"appUpdatePlatformProvider"_s,
                                                            [](Ref &) {
#if defined(Q_OS_WIN)
                                                                return AppUpdatePlatform::windows;
#elif defined(Q_OS_MACOS)
                                                                 return AppUpdatePlatform::macos;
#elif defined(Q_OS_LINUX)
                                                                 return AppUpdatePlatform::linux;
#else
                                                                 // With this value the update notifier neither checks
                                                                 // nor opens anything.
                                                                 return AppUpdatePlatform::
                                                                     unsupported;
#endif
                                                            }};

const Provider<ReleaseSettings> releaseSettingsProvider{
    u"releaseSettingsProvider"_s,
    [](Ref &ref) { return ReleaseSettings::fromConfig(ref.watch(appConfigProvider)); }};

const Provider<std::shared_ptr<HttpTransport>> appUpdateHttpClientProvider{
    u"appUpdateHttpClientProvider"_s, [](Ref &ref) {
        return std::make_shared<HttpTransport>(QString(), ref.clock(),
                                               TransportLimits{5s, 5s, 12s});
    }};

const Provider<std::shared_ptr<AppUpdateSource>> appUpdateSourceProvider{
    u"appUpdateSourceProvider"_s, [](Ref &ref) {
        return std::make_shared<AppUpdateSource>(
            ref.watch(appUpdatePlatformProvider), ref.watch(appUpdateHttpClientProvider),
            ref.watch(methodMessengerProvider), ref.watch(releaseSettingsProvider));
    }};

const Provider<AppUpdateInstaller> appUpdateInstallerProvider{
    u"appUpdateInstallerProvider"_s, [](Ref &ref) -> AppUpdateInstaller {
        // The returned function outlives this call, so it holds the container, which must in turn
        // outlive the function.
        ProviderContainer *container = &ref.container();
        return [container](AppUpdate update) -> QCoro::Task<QString> {
            // The capture lives in the function object, not in the coroutine. It is read before
            // the first wait; using it after one would require the caller to keep the object, as
            // openUpdate does.
            auto installing = container->notifier(appInstallProvider).install(update);
            co_return co_await installing;
        };
    }};

} // namespace melodeck
