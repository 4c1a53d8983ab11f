#pragma once

#include "core/http_transport.h"
#include "features/app_updates/data/app_update_source.h"
#include "features/app_updates/data/release_settings.h"
#include "features/app_updates/domain/app_update.h"
#include "registry/provider.h"

#include <QCoroTask>

#include <functional>
#include <memory>

namespace melodeck {

// The running platform for updates: windows in the Windows build, linux in the Linux one.
extern const Provider<AppUpdatePlatform> appUpdatePlatformProvider;
// The release server, store pages and App Store lookup from the configuration.
extern const Provider<ReleaseSettings> releaseSettingsProvider;
// The release client: no session headers, 5 s to connect and 5 s for each part of the answer.
extern const Provider<std::shared_ptr<HttpTransport>> appUpdateHttpClientProvider;
extern const Provider<std::shared_ptr<AppUpdateSource>> appUpdateSourceProvider;

// Installs an offer: "store" sends the user to the store or download page, any other text
// means the installation was handed over ("handled").
using AppUpdateInstaller = std::function<QCoro::Task<QString>(AppUpdate)>;
extern const Provider<AppUpdateInstaller> appUpdateInstallerProvider;

} // namespace melodeck
