#pragma once

#include "core/app_version_info.h"

#include <QString>
#include <QUrl>

#include <nlohmann/json.hpp>

#include <optional>

// GNU C++ predefines `linux` as 1; the platform below needs the name (the rest of the tree
// tests __linux__ or Q_OS_LINUX).
#ifdef linux
#undef linux
#endif

namespace melodeck {

// Declared in this order: the update source branches on it.
enum class AppUpdatePlatform { ios, android, macos, windows, linux, unsupported };

enum class AppUpdateStatus { idle, checking, available, upToDate, unavailable };

enum class AppUpdateUnavailableReason { appStoreInstallationRequired };

QString appUpdatePlatformName(AppUpdatePlatform platform);
std::optional<AppUpdatePlatform> appUpdatePlatformFromName(const QString &name);
QString appUpdateStatusName(AppUpdateStatus status);

// Where a release is fetched outside the program: deployment settings.
struct AppUpdateLinks
{
    QUrl appStorePage;
    QUrl googlePlayPage;
    QUrl downloadPage;
};

// An offered release.
struct AppUpdate
{
    AppUpdatePlatform platform = AppUpdatePlatform::unsupported;
    std::optional<QString> version;
    std::optional<qint64> build;

    // "windows:1.4.2:57", "android::57", "ios:2.0.0:"; skip and snooze remember offers by it.
    QString id() const;
    nlohmann::ordered_json toJson() const;
    // Throws RecordFormatError on an unknown platform or a value of the wrong kind.
    static AppUpdate fromJson(const nlohmann::ordered_json &json);
    QUrl destination(const AppUpdateLinks &links) const;
    // Whether this offer is an update of the running program. Throws AppUpdateFormatError
    // when a version that must be compared does not parse.
    bool isNewerThan(const AppVersionInfo &installed) const;

    bool operator==(const AppUpdate &other) const = default;
};

// What the update state holder publishes.
struct AppUpdateState
{
    AppUpdateStatus status = AppUpdateStatus::idle;
    std::optional<AppUpdate> update;
    bool visible = false;
    bool isOpening = false;
    std::optional<AppUpdateUnavailableReason> unavailableReason;

    bool operator==(const AppUpdateState &other) const = default;
};

} // namespace melodeck
