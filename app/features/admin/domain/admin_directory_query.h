#pragma once

#include "features/admin/domain/admin_user_records.h"

#include <QHashFunctions>
#include <QList>
#include <QPair>
#include <QString>

#include <memory>
#include <optional>
#include <variant>

namespace melodeck {

// A request's query string, in the order it is sent.
using AdminQueryParameters = QList<QPair<QString, QString>>;

// One directory request: users or organisations, the search as typed, the filters and the
// sort. Every field takes part in equality, so each distinct query has its own list; the
// filters of the other kind are kept but never sent.
struct AdminDirectoryQuery
{
    bool organizations = false;
    QString search;
    QString platform;
    QString appPlatform;
    QString appVersion;
    QString organizationType;
    QString status;
    QString sort;
    QString order = QStringLiteral("desc");
    std::optional<int> activeWithinDays;
    bool includeDeleted = false;

    // page, page_size, sort, order, then search (trimmed, when not blank) and the filters of
    // the query's kind.
    AdminQueryParameters parameters(qint64 page, qint64 pageSize) const;

    friend bool operator==(const AdminDirectoryQuery &, const AdminDirectoryQuery &) = default;
};

size_t qHash(const AdminDirectoryQuery &query, size_t seed = 0) noexcept;

// A row of either directory. Copies share the record, so a list of thousands copies pointers.
class AdminDirectoryItem
{
public:
    AdminDirectoryItem() = default;
    explicit AdminDirectoryItem(AdminUser user);
    explicit AdminDirectoryItem(AdminOrganization organization);
    static AdminDirectoryItem userFromJson(const nlohmann::ordered_json &json);
    static AdminDirectoryItem organizationFromJson(const nlohmann::ordered_json &json);

    qint64 id() const { return m_id; }
    // Null for the other kind.
    const AdminUser *user() const;
    const AdminOrganization *organization() const;

    friend bool operator==(const AdminDirectoryItem &a, const AdminDirectoryItem &b)
    {
        return a.m_record == b.m_record || (a.m_record && b.m_record && *a.m_record == *b.m_record);
    }

private:
    using Record = std::variant<AdminUser, AdminOrganization>;
    qint64 m_id = 0;
    std::shared_ptr<const Record> m_record;
};

} // namespace melodeck
