#pragma once

#include "core/app_config.h"
#include "features/app_updates/domain/app_update.h"

#include <QString>
#include <QUrl>

namespace melodeck {

// The deployment settings of app updates: the release download server (whose
// /melodeck/latest.json is the manifest), the store pages, the web site's download page and
// the App Store lookup.
struct ReleaseSettings
{
    static constexpr auto releaseServerKey = "RELEASE_BASE_URL";
    static constexpr auto websiteKey = "WEBSITE_BASE_URL";
    static constexpr auto appStorePageKey = "APP_STORE_URL";
    static constexpr auto googlePlayPageKey = "GOOGLE_PLAY_URL";
    static constexpr auto appStoreLookupKey = "APP_STORE_LOOKUP_URL";
    static constexpr auto appStoreIdKey = "APP_STORE_ID";
    static constexpr auto mobileBundleIdKey = "MOBILE_BUNDLE_ID";

    QUrl releaseServer;
    AppUpdateLinks links;
    QUrl appStoreLookup;
    qint64 appStoreId = 0;
    QString mobileBundleId;

    static ReleaseSettings fromConfig(const AppConfig &config);
    // The manifest on the release server. Throws AppUpdateFormatError when the server is
    // not an https origin (or http on the loopback address, the stand-in's).
    QUrl productionManifest() const;

    bool operator==(const ReleaseSettings &other) const = default;
};

} // namespace melodeck
