/*
 * Builds the update settings from the app's configuration and derives the manifest address from
 * them. fromConfig does not judge the release server; productionManifest does so each time it is
 * called, so a bad server surfaces only when the manifest is needed.
 */
#include "features/app_updates/data/release_settings.h"

#include "features/app_updates/domain/app_update_errors.h"

#include <QHostAddress>

using namespace Qt::StringLiterals;

namespace melodeck {

ReleaseSettings ReleaseSettings::fromConfig(const AppConfig &config)
{
    ReleaseSettings settings;
    settings.releaseServer = config.webAddress(QString::fromLatin1(releaseServerKey));
    settings.links.appStorePage = config.webAddress(QString::fromLatin1(appStorePageKey));
    settings.links.googlePlayPage = config.webAddress(QString::fromLatin1(googlePlayPageKey));
    if (QUrl website = config.webAddress(QString::fromLatin1(websiteKey)); website.isValid()) {
        QString path = website.path();
        // Trailing slashes go first to avoid a doubled one: "/en/" becomes "/en/download", and a
        // bare "/" becomes "/download".
        while (path.endsWith(u'/'))
            path.chop(1);
        website.setPath(path + u"/download"_s);
        settings.links.downloadPage = website;
    }
    settings.appStoreLookup = config.webAddress(QString::fromLatin1(appStoreLookupKey));
    // A missing or non-numeric id ends up as 0, because toLongLong() returns 0 when it cannot
    // convert.
    settings.appStoreId =
        config.value(QString::fromLatin1(appStoreIdKey)).value_or(QString()).toLongLong();
    settings.mobileBundleId =
        config.value(QString::fromLatin1(mobileBundleIdKey)).value_or(QString());
    return settings;
}

QUrl ReleaseSettings::productionManifest() const
{
    // QHostAddress parses numeric addresses only and resolves no names, so plain http to
    // "localhost" is not taken as loopback and is refused.
    const bool loopback = QHostAddress(releaseServer.host()).isLoopback();
    const bool secure =
        releaseServer.scheme() == "https"_L1 || (releaseServer.scheme() == "http"_L1 && loopback);
    if (!releaseServer.isValid() || releaseServer.host().isEmpty() || !secure)
        throw AppUpdateFormatError("Invalid release download server");
    QUrl manifest = releaseServer;
    manifest.setPath(u"/melodeck/latest.json"_s);
    manifest.setQuery(QString());
    manifest.setFragment(QString());
    return manifest;
}

} // namespace melodeck
