/*
 * Maps the service's organisation type to the enum without rejecting unknown input: no value means
 * church, an unrecognised one means other.
 */
#include "models/api/organization_type.h"

#include <QString>

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace melodeck {

OrganizationType organizationTypeFromApi(const nlohmann::ordered_json &value)
{
    if (value.is_null())
        return OrganizationType::church;
    // Kinds other than text are compared by their JSON form, so 5 becomes "5" and ends as other,
    // while " band " becomes "BAND".
    const QString text =
        QString::fromStdString(value.is_string() ? value.get<std::string>() : value.dump())
            .trimmed()
            .toUpper();
    // Tested after trimming, so a text of spaces counts as no value.
    if (text.isEmpty())
        return OrganizationType::church;
    static const std::array<std::pair<QLatin1StringView, OrganizationType>, 6> names{{
        {"CHURCH"_L1, OrganizationType::church},
        {"BAND"_L1, OrganizationType::band},
        {"CHOIR"_L1, OrganizationType::choir},
        {"SCHOOL"_L1, OrganizationType::school},
        {"EVENT"_L1, OrganizationType::event},
        {"STUDIO"_L1, OrganizationType::studio},
    }};
    for (const auto &[name, type] : names) {
        if (text == name)
            return type;
    }
    return OrganizationType::other;
}

} // namespace melodeck
