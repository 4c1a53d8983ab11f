#pragma once

#include "core/http_transport.h"
#include "features/app_updates/data/release_settings.h"
#include "features/app_updates/domain/app_update.h"
#include "method_channel/method_channel.h"

#include <QCoroTask>
#include <QList>
#include <QPair>

#include <nlohmann/json.hpp>

#include <exception>
#include <memory>
#include <optional>

namespace melodeck {

// Answers whether a newer release exists: desktops read the release manifest, Android asks
// the Play service and iOS the App Store through the update channel. Keeps no state.
class AppUpdateSource
{
public:
    AppUpdateSource(AppUpdatePlatform platform, std::shared_ptr<HttpTransport> client,
                    std::shared_ptr<MethodMessenger> messenger, ReleaseSettings settings);
    virtual ~AppUpdateSource() = default;

    // The offer when newer than the installed program, nothing when not; throws when the
    // answer cannot be had.
    virtual QCoro::Task<std::optional<AppUpdate>> check(AppVersionInfo installed);
    std::optional<AppUpdateUnavailableReason> unavailableReasonFor(std::exception_ptr error) const;
    QCoro::Task<QUrl> desktopManifest();
    // GETs the address and decodes a JSON object; any other body or a status outside
    // 200-299 fails.
    QCoro::Task<nlohmann::ordered_json> getJson(QUrl address,
                                                QList<QPair<QString, QString>> query = {});

    AppUpdatePlatform platform() const { return m_platform; }

private:
    QCoro::Task<std::optional<AppUpdate>> checkDesktop(AppVersionInfo installed);
    QCoro::Task<std::optional<AppUpdate>> checkAndroid(AppVersionInfo installed);
    QCoro::Task<std::optional<AppUpdate>> checkIos(AppVersionInfo installed);

    AppUpdatePlatform m_platform;
    std::shared_ptr<HttpTransport> m_client;
    std::shared_ptr<MethodMessenger> m_messenger;
    ReleaseSettings m_settings;
};

// Reads the storefront's one listing and builds the iOS offer. Throws AppUpdateFormatError
// or AppUpdateUnsupportedError with the lookup's rules.
AppUpdate appStoreOffer(const nlohmann::ordered_json &lookup, const QVariantMap &storeContext,
                        const ReleaseSettings &settings);

// The local macOS test source a "configuration" reply names, or nothing for production.
// Throws AppUpdateFormatError "Invalid local macOS update test source".
std::optional<QUrl> localTestManifest(const QVariant &configuration);

} // namespace melodeck
