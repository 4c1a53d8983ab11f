/*
 * Reads type text into the enum through one shared parser, then derives the wire value, the
 * translated label or the icon from that enum value. A lenient reading is therefore the same in
 * all four methods.
 */
#include "organizations/screens/organization_types.h"

#include "localization/translator.h"
#include "organizations/domain/organization_type_values.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

OrganizationType parse(const QString &type)
{
    // The domain parser takes JSON, so the text is wrapped as a JSON string first.
    return organizationTypeFromApi(nlohmann::ordered_json(type.toStdString()));
}

} // namespace

QString OrganizationTypes::normalized(const QString &type) const
{
    return toApiString(parse(type));
}

QString OrganizationTypes::label(const QString &type) const
{
    return Tr::t(labelKey(parse(type)));
}

int OrganizationTypes::glyph(const QString &type) const
{
    return iconGlyph(parse(type));
}

QVariantList OrganizationTypes::entries(const QString &current) const
{
    // Compared as an enum value and not as text, so leniently read input still marks its entry.
    const OrganizationType selected = parse(current);
    QVariantList list;
    for (OrganizationType type : organizationTypes())
        list.append(QVariantMap{{u"value"_s, toApiString(type)},
                                {u"label"_s, Tr::t(labelKey(type))},
                                {u"glyph"_s, iconGlyph(type)},
                                {u"selected"_s, type == selected}});
    return list;
}

} // namespace melodeck
