/*
 * Turns an offered release into its id, its JSON record and its outside address, and decides
 * whether it is an update of the installed program. Platform and status names come from two tables
 * indexed by enum value; the id and the JSON share the platform name, which fromJson maps back.
 * The comparison runs from platform to version core to build number, a later step counting only
 * where the earlier ones leave the answer open.
 */
#include "features/app_updates/domain/app_update.h"

#include "features/app_updates/domain/app_version.h"
#include "models/api/json_reader.h"

#include <array>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// Entries must keep the declaration order of AppUpdatePlatform, and those of kStatusNames the
// order of AppUpdateStatus, because the casts below go by position. A platform entry out of place
// would also make fromJson read records already written as another platform.
constexpr std::array kPlatformNames{"ios", "android", "macos", "windows", "linux", "unsupported"};
constexpr std::array kStatusNames{"idle", "checking", "available", "upToDate", "unavailable"};

std::optional<qint64> integerText(const QString &text)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

// False when either number is absent or the installed text is no integer: "56" against 57 is true,
// "57" or "56a" against 57 is false.
bool installedBuildIsBelow(const AppVersionInfo &installed, const std::optional<qint64> &build)
{
    const auto installedBuild = integerText(installed.build);
    return installedBuild && build && *installedBuild < *build;
}

} // namespace

QString appUpdatePlatformName(AppUpdatePlatform platform)
{
    return QString::fromLatin1(kPlatformNames.at(static_cast<std::size_t>(platform)));
}

std::optional<AppUpdatePlatform> appUpdatePlatformFromName(const QString &name)
{
    for (std::size_t i = 0; i < kPlatformNames.size(); ++i) {
        if (name == QLatin1String(kPlatformNames[i]))
            return static_cast<AppUpdatePlatform>(i);
    }
    return std::nullopt;
}

QString appUpdateStatusName(AppUpdateStatus status)
{
    return QString::fromLatin1(kStatusNames.at(static_cast<std::size_t>(status)));
}

QString AppUpdate::id() const
{
    return appUpdatePlatformName(platform) + u':' + version.value_or(QString()) + u':' +
           (build ? QString::number(*build) : QString());
}

nlohmann::ordered_json AppUpdate::toJson() const
{
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["platform"] = appUpdatePlatformName(platform).toStdString();
    json["version"] = version ? nlohmann::ordered_json(version->toStdString()) : nullptr;
    json["build"] = build ? nlohmann::ordered_json(*build) : nullptr;
    return json;
}

AppUpdate AppUpdate::fromJson(const nlohmann::ordered_json &json)
{
    const JsonReader reader(json, "AppUpdate");
    const auto platform = appUpdatePlatformFromName(reader.requiredText("platform"));
    if (!platform)
        reader.fail("platform", "names no platform");
    return AppUpdate{*platform, reader.optionalText("version"), reader.optionalInt("build")};
}

QUrl AppUpdate::destination(const AppUpdateLinks &links) const
{
    switch (platform) {
    case AppUpdatePlatform::ios:
        return links.appStorePage;
    case AppUpdatePlatform::android:
        return links.googlePlayPage;
    default:
        return links.downloadPage;
    }
}

bool AppUpdate::isNewerThan(const AppVersionInfo &installed) const
{
    if (platform == AppUpdatePlatform::unsupported)
        return false;
    // Android goes by build number alone; no version text is parsed, so a missing or malformed one
    // cannot throw here.
    if (platform == AppUpdatePlatform::android)
        return installedBuildIsBelow(installed, build);
    // Both texts are parsed before the pre-release test, so an unreadable installed version throws
    // even for an offer that would be turned down. An offer without a version is parsed as empty
    // text and throws too.
    const AppVersion offered = parseAppVersion(version.value_or(QString()));
    const AppVersion running = parseAppVersion(installed.version);
    if (offered.isPreRelease())
        return false;
    const auto order = offered.compareCore(running);
    if (order != 0)
        return order > 0;
    if (platform == AppUpdatePlatform::ios)
        return false;
    // Equal cores on the desktop: 1.4.2 build 57 is an update of 1.4.2 build 56, but not of
    // another build 57.
    return installedBuildIsBelow(installed, build);
}

} // namespace melodeck
