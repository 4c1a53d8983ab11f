#pragma once

#include "features/admin/domain/admin_directory_query.h"
#include "features/admin/domain/admin_user_records.h"

#include <QDateTime>
#include <QHashFunctions>
#include <QString>

#include <optional>

namespace melodeck {

// Which unused accounts a list shows and a purge covers: those at least `minAgeHours` old,
// whose e-mail matches `search` ("" for all).
struct AdminUnusedQuery
{
    QString search;
    int minAgeHours = 24;

    // page, page_size, min_age_hours, then search as it stands when not empty.
    AdminQueryParameters parameters(qint64 page, qint64 pageSize) const;

    friend bool operator==(const AdminUnusedQuery &, const AdminUnusedQuery &) = default;
};

inline size_t qHash(const AdminUnusedQuery &query, size_t seed = 0) noexcept
{
    return qHashMulti(seed, query.search, query.minAgeHours);
}

// One account of the unused list.
struct AdminUnusedAccount
{
    qint64 id = 0;
    QString email;
    std::optional<QString> languageCode;
    QDateTime createdAt;
    std::optional<QDateTime> otpRequestedAt;

    static AdminUnusedAccount fromJson(const nlohmann::ordered_json &json);
    friend bool operator==(const AdminUnusedAccount &, const AdminUnusedAccount &) = default;
};

// What a dry run found, for the admin who ran it: confirmed, exactly its `deleted` ids are
// purged. `remaining` counts the matching accounts the plan leaves for a next batch.
struct AdminUnusedPurgePlan
{
    qint64 adminId = 0;
    AdminUnusedQuery query;
    AdminUnusedPurgeResult result;
    bool fromSelection = false;
    qint64 remaining = 0;

    friend bool operator==(const AdminUnusedPurgePlan &, const AdminUnusedPurgePlan &) = default;
};

} // namespace melodeck
