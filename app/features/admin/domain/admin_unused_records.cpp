/*
 * Builds the query string of the unused-accounts list and reads its rows from JSON.
 */
#include "features/admin/domain/admin_unused_records.h"

#include "models/api/json_reader.h"

using namespace Qt::StringLiterals;

namespace melodeck {

AdminQueryParameters AdminUnusedQuery::parameters(qint64 page, qint64 pageSize) const
{
    AdminQueryParameters query{{u"page"_s, QString::number(page)},
                               {u"page_size"_s, QString::number(pageSize)},
                               {u"min_age_hours"_s, QString::number(minAgeHours)}};
    // The search is not trimmed, so a single space is still sent.
    if (!search.isEmpty())
        query.append({u"search"_s, search});
    return query;
}

AdminUnusedAccount AdminUnusedAccount::fromJson(const nlohmann::ordered_json &json)
{
    const JsonReader reader(json, "AdminUnusedAccount");
    // The values follow the member order of AdminUnusedAccount; otp_requested_at may be absent or
    // null, but a text that is no date throws.
    return {
        reader.requiredInt("id"), reader.requiredText("email"),
        reader.optionalText("language_code"), reader.requiredDateTime("created_at"),
        adminStatsDate(reader.value("otp_requested_at"), "AdminUnusedAccount", "otp_requested_at")};
}

} // namespace melodeck
