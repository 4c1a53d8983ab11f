/*
 * Decides from a downloaded manifest whether a desktop release can be offered. desktopOffer goes
 * through the platform's artifact keys until isValidArtifact accepts an entry, then reads version
 * and build and compares them with the installed program. The functions hold no state and do no
 * network access.
 */
#include "features/app_updates/data/release_manifest.h"

#include "features/app_updates/domain/app_update_errors.h"

using namespace Qt::StringLiterals;

namespace melodeck {

QStringList artifactKeysFor(AppUpdatePlatform platform)
{
    switch (platform) {
    case AppUpdatePlatform::windows:
        return {u"windows-x64-installer"_s, u"windows-x64-portable"_s};
    case AppUpdatePlatform::macos:
        return {u"macos-universal"_s};
    case AppUpdatePlatform::linux:
        return {u"linux-x64-deb"_s, u"linux-x64-appimage"_s};
    default:
        // With no keys to try, desktopOffer ends in "No installer for this platform".
        return {};
    }
}

bool isValidArtifact(const nlohmann::ordered_json &entry, const QUrl &manifestUrl,
                     const nlohmann::ordered_json &manifest)
{
    // The contains() test must come first: operator[] on a const JSON object has no defined result
    // for a missing key.
    if (!entry.is_object() || !entry.contains("url") || !entry["url"].is_string())
        return false;
    const QUrl url(QString::fromStdString(entry["url"].get<std::string>()), QUrl::StrictMode);
    if (!url.isValid())
        return false;
    if (manifestUrl.scheme() != "http"_L1)
        return url.scheme() == "https"_L1 && !url.host().isEmpty();
    const auto version = manifest.find("version");
    const auto build = manifest.find("build");
    if (version == manifest.end() || !version->is_string() || build == manifest.end() ||
        !build->is_number_integer())
        return false;
    // Version "1.4.0" with build 27 gives "/melodeck/1.4.0-b27/". The closing slash matters:
    // without it, the prefix for build 2 would also match the folder of build 27.
    const QString prefix = u"/melodeck/"_s + QString::fromStdString(version->get<std::string>()) +
                           u"-b"_s + QString::number(build->get<qint64>()) + u'/';
    // QUrl reports -1 for an unnamed port on both sides, so two addresses without a port still
    // compare equal.
    return url.scheme() == manifestUrl.scheme() && url.host() == manifestUrl.host() &&
           url.port() == manifestUrl.port() && url.userInfo().isEmpty() && !url.hasQuery() &&
           !url.hasFragment() && url.path().startsWith(prefix);
}

std::optional<AppUpdate> desktopOffer(const nlohmann::ordered_json &manifest,
                                      const QUrl &manifestUrl, AppUpdatePlatform platform,
                                      const AppVersionInfo &installed)
{
    const auto artifacts = manifest.find("artifacts");
    if (artifacts == manifest.end() || !artifacts->is_object())
        throw AppUpdateTypeError("The manifest's \"artifacts\" is not an object");
    bool published = false;
    // One usable artifact is enough. The offer does not record which key matched.
    for (const QString &key : artifactKeysFor(platform)) {
        const auto entry = artifacts->find(key.toStdString());
        if (entry != artifacts->end() && isValidArtifact(*entry, manifestUrl, manifest)) {
            published = true;
            break;
        }
    }
    // Comes before the version comparison, so a manifest without a usable artifact throws even
    // when its release is no newer than the installed one.
    if (!published)
        throw AppUpdateFormatError("No installer for this platform");
    // Still needed after the loop, because isValidArtifact looks at version and build only for a
    // manifest fetched over http.
    const auto version = manifest.find("version");
    if (version == manifest.end() || !version->is_string())
        throw AppUpdateTypeError("The manifest's \"version\" is not a text");
    const auto build = manifest.find("build");
    if (build == manifest.end() || !build->is_number_integer())
        throw AppUpdateTypeError("The manifest's \"build\" is not an integer");
    AppUpdate offer{platform, QString::fromStdString(version->get<std::string>()),
                    build->get<qint64>()};
    if (offer.isNewerThan(installed))
        return offer;
    return std::nullopt;
}

} // namespace melodeck
