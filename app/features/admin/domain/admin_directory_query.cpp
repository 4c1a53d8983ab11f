/*
 * Turns the admin directory's filters into query parameters, hashes them for use as a key, and
 * wraps a user or an organisation in one common item type. The kind chosen in the query decides
 * which filters are sent.
 */
#include "features/admin/domain/admin_directory_query.h"

using namespace Qt::StringLiterals;

namespace melodeck {

AdminQueryParameters AdminDirectoryQuery::parameters(qint64 page, qint64 pageSize) const
{
    AdminQueryParameters query{{u"page"_s, QString::number(page)},
                               {u"page_size"_s, QString::number(pageSize)},
                               {u"sort"_s, sort},
                               {u"order"_s, order}};
    // Blank searches are left out: "  ann " is sent as "ann", and "   " is not sent at all.
    const QString trimmedSearch = search.trimmed();
    if (!trimmedSearch.isEmpty())
        query.append({u"search"_s, trimmedSearch});
    if (organizations) {
        if (!organizationType.isEmpty())
            query.append({u"organization_type"_s, organizationType});
        if (!status.isEmpty())
            query.append({u"status"_s, status});
        // Returns before the user filters, so a platform or version still set in the query is not
        // sent for organisations.
        return query;
    }
    if (!platform.isEmpty())
        query.append({u"platform"_s, platform});
    if (!appPlatform.isEmpty())
        query.append({u"app_platform"_s, appPlatform});
    const QString version = appVersion.trimmed();
    if (!version.isEmpty())
        query.append({u"app_version"_s, version});
    if (activeWithinDays)
        query.append({u"active_within_days"_s, QString::number(*activeWithinDays)});
    query.append({u"include_deleted"_s, includeDeleted ? u"true"_s : u"false"_s});
    return query;
}

// Equal queries must hash equally, so a field hashed here must also count in the comparison. The
// search is hashed untrimmed.
size_t qHash(const AdminDirectoryQuery &query, size_t seed) noexcept
{
    seed = qHashMulti(seed, query.organizations, query.search, query.platform, query.appPlatform,
                      query.appVersion, query.organizationType, query.status, query.sort);
    // Hashing the presence beside the value lets an unset day limit differ from a limit of 0.
    return qHashMulti(seed, query.order, query.activeWithinDays.has_value(),
                      query.activeWithinDays.value_or(0), query.includeDeleted);
}

// The record is immutable and held by shared pointer, so copies of an item share it.
AdminDirectoryItem::AdminDirectoryItem(AdminUser user)
    : m_id(user.id), m_record(std::make_shared<const Record>(std::move(user)))
{
}

AdminDirectoryItem::AdminDirectoryItem(AdminOrganization organization)
    : m_id(organization.id), m_record(std::make_shared<const Record>(std::move(organization)))
{
}

AdminDirectoryItem AdminDirectoryItem::userFromJson(const nlohmann::ordered_json &json)
{
    return AdminDirectoryItem(AdminUser::fromJson(json));
}

AdminDirectoryItem AdminDirectoryItem::organizationFromJson(const nlohmann::ordered_json &json)
{
    return AdminDirectoryItem(AdminOrganization::fromJson(json));
}

// Null for an organisation or an item without a record. The pointer is valid only while some copy
// of the item holds the record.
const AdminUser *AdminDirectoryItem::user() const
{
    return m_record ? std::get_if<AdminUser>(m_record.get()) : nullptr;
}

const AdminOrganization *AdminDirectoryItem::organization() const
{
    return m_record ? std::get_if<AdminOrganization>(m_record.get()) : nullptr;
}

} // namespace melodeck
