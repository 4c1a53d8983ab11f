#include "organizations/screens/organization_variant.h"

#include "organizations/domain/organization_type_values.h"

using namespace Qt::StringLiterals;

namespace melodeck {

QVariantMap organizationRecordToVariant(const OrganizationResponse &organization)
{
    return {
        {u"id"_s, organization.id()},
        {u"name"_s, organization.name()},
        {u"imageUrl"_s, organization.imageUrl().value_or(QString())},
        {u"ownerId"_s, organization.ownerId()},
        {u"type"_s, toApiString(organization.organizationType())},
        {u"memberCount"_s, organization.memberCount().value_or(-1)},
    };
}

QVariantList organizationRecordsToVariant(const QList<OrganizationResponse> &organizations)
{
    QVariantList list;
    list.reserve(organizations.size());
    for (const OrganizationResponse &organization : organizations)
        list.append(organizationRecordToVariant(organization));
    return list;
}

QVariant scopeToVariant(std::optional<qint64> scope)
{
    // An empty QVariant would reach QML as undefined, while a wrapped nullptr arrives as null. A
    // scope of 0 stays 0, as presence is tested.
    return scope ? QVariant(*scope) : QVariant::fromValue(nullptr);
}

} // namespace melodeck
