#pragma once

#include "features/admin/domain/admin_stats_records.h"

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <optional>

namespace melodeck {

// First and last name, each only when not blank, joined by one space; empty without either.
QString adminPersonName(const std::optional<QString> &firstName,
                        const std::optional<QString> &lastName);

// One installation of the application by a user.
struct AdminAppClient
{
    QString platform;
    QString appVersion;
    std::optional<qint64> appBuild;
    QDateTime firstSeenAt;
    QDateTime lastSeenAt;
    QDateTime versionChangedAt;

    static AdminAppClient fromJson(const nlohmann::ordered_json &json);
    friend bool operator==(const AdminAppClient &, const AdminAppClient &) = default;
};

// The common base of a directory row.
struct AdminDirectoryEntry
{
    qint64 id = 0;
    friend bool operator==(const AdminDirectoryEntry &, const AdminDirectoryEntry &) = default;
};

// A user as the console sees it; `figures` holds the object's numbers, for counts read by key.
struct AdminUser : AdminDirectoryEntry
{
    std::optional<QString> email;
    std::optional<QString> firstName;
    std::optional<QString> lastName;
    std::optional<QString> profilePhotoUrl;
    std::optional<QString> languageCode;
    QDateTime createdAt;
    std::optional<QDateTime> lastActive;
    std::optional<QDateTime> lastLoginAt;
    bool active = false;
    bool admin = false;
    QStringList platforms;
    QStringList loginProviders;
    QList<AdminAppClient> clients;
    AdminStatsGroup figures;

    static AdminUser fromJson(const nlohmann::ordered_json &json);
    QString name() const { return adminPersonName(firstName, lastName); }
    friend bool operator==(const AdminUser &, const AdminUser &) = default;
};

struct AdminOrganizationOwner
{
    qint64 id = 0;
    std::optional<QString> email;
    std::optional<QString> firstName;
    std::optional<QString> lastName;

    static AdminOrganizationOwner fromJson(const nlohmann::ordered_json &json);
    QString name() const { return adminPersonName(firstName, lastName); }
    friend bool operator==(const AdminOrganizationOwner &,
                           const AdminOrganizationOwner &) = default;
};

struct AdminOrganization : AdminDirectoryEntry
{
    QString name;
    QString organizationType;
    QString status;
    std::optional<QString> imageUrl;
    QDateTime createdAt;
    std::optional<QDateTime> lastLiveAt;
    AdminOrganizationOwner owner;
    AdminStatsGroup figures;

    static AdminOrganization fromJson(const nlohmann::ordered_json &json);
    friend bool operator==(const AdminOrganization &, const AdminOrganization &) = default;
};

// The reply of the user-detail request: the user's fields sit at the top level.
struct AdminUserDetail
{
    AdminUser user;
    AdminStatsGroup counts;
    std::optional<QDateTime> lastSongCreatedAt;
    std::optional<QDateTime> lastSetlistCreatedAt;
    std::optional<QDateTime> lastLiveJoinedAt;
    QList<AdminStatsGroup> organizations;
    QList<AdminStatsGroup> devices;
    QList<AdminStatsGroup> identities;

    static AdminUserDetail fromJson(const nlohmann::ordered_json &json);
    friend bool operator==(const AdminUserDetail &, const AdminUserDetail &) = default;
};

// An account the purge did not delete; "not_found" means it no longer exists.
struct AdminUnusedSkipped
{
    qint64 id = 0;
    QString reason;

    static AdminUnusedSkipped fromJson(const nlohmann::ordered_json &json);
    friend bool operator==(const AdminUnusedSkipped &, const AdminUnusedSkipped &) = default;
};

// The content of the purge reply: for a dry run, the ids that would be deleted.
struct AdminUnusedPurgeResult
{
    bool dryRun = false;
    QList<qint64> deleted;
    QList<AdminUnusedSkipped> skipped;
    std::optional<qint64> remaining;

    static AdminUnusedPurgeResult fromJson(const nlohmann::ordered_json &json);
    friend bool operator==(const AdminUnusedPurgeResult &,
                           const AdminUnusedPurgeResult &) = default;
};

} // namespace melodeck

// A directory row handed to the user detail page.
Q_DECLARE_METATYPE(melodeck::AdminUser)
