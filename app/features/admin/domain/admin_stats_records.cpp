/*
 * Turns the decoded JSON of the admin statistics replies into typed records and throws when a
 * value does not have the kind it needs. The records read their keys through a JsonReader that
 * carries the record's name for error texts. AdminStatsGroup is different: it keeps its object as
 * it came and checks a key only when count or breakdown asks for it. Groups and overviews sit
 * behind shared pointers to const data, so copying one copies a pointer.
 */
#include "features/admin/domain/admin_stats_records.h"

#include "models/api/iso_date_time.h"
#include "models/api/json_reader.h"

using namespace Qt::StringLiterals;

namespace melodeck {

using Json = nlohmann::ordered_json;

// recordName and key serve only the error text, for example "AdminUser.last_active must be a date
// text"; the caller has already looked the value up.
std::optional<QDateTime> adminStatsDate(const Json *value, const char *recordName, const char *key)
{
    if (value == nullptr || value->is_null())
        return std::nullopt;
    if (!value->is_string())
        throw RecordFormatError(std::string(recordName) + "." + key + " must be a date text");
    const auto parsed = parseIsoDateTime(QString::fromStdString(value->get<std::string>()));
    if (!parsed)
        throw RecordFormatError(std::string(recordName) + "." + key +
                                " is not an ISO-8601 date-time");
    return parsed;
}

AdminBreakdown AdminBreakdown::fromJson(const Json &json)
{
    const JsonReader reader(json, "AdminBreakdown");
    return AdminBreakdown(reader.requiredText("key"), reader.requiredInt("count"));
}

// Starts with an empty object, not a null pointer, because count, breakdown, json and the
// comparison dereference m_json unchecked.
AdminStatsGroup::AdminStatsGroup() : m_json(std::make_shared<const Json>(Json::object())) {}

AdminStatsGroup::AdminStatsGroup(Json object)
    : m_json(std::make_shared<const Json>(std::move(object)))
{
}

qint64 AdminStatsGroup::count(const char *key) const
{
    const JsonReader reader(*m_json, "AdminStatsGroup");
    return reader.requiredInt(key);
}

QList<AdminBreakdown> AdminStatsGroup::breakdown(const char *key) const
{
    const JsonReader reader(*m_json, "AdminStatsGroup");
    return reader.requiredRecordList<AdminBreakdown>(key);
}

AdminPlatformStats AdminPlatformStats::fromJson(const Json &json)
{
    const JsonReader reader(json, "AdminPlatformStats");
    return {reader.requiredText("platform"), reader.requiredInt("users"),
            reader.requiredInt("users_active_30d")};
}

namespace {

// Maps version and users onto a bucket's key and count. AdminBreakdown::fromJson expects the keys
// key and count, so it cannot read these elements.
AdminBreakdown versionBucket(const Json &json)
{
    const JsonReader reader(json, "AdminClientVersion");
    return AdminBreakdown(reader.requiredText("version"), reader.requiredInt("users"));
}

AdminStatsGroup groupOf(const JsonReader &reader, const char *key)
{
    return reader.requiredNestedObject<AdminStatsGroup>(key);
}

} // namespace

AdminClientPlatformStats AdminClientPlatformStats::fromJson(const Json &json)
{
    const JsonReader reader(json, "AdminClientPlatformStats");
    AdminClientPlatformStats stats{reader.requiredText("platform"),
                                   reader.requiredInt("users"),
                                   reader.requiredInt("users_active_30d"),
                                   reader.optionalText("latest_version"),
                                   {}};
    const Json *versions = reader.value("versions");
    // The loop below dereferences versions, so fail must not return. An empty list passes and
    // leaves stats.versions empty.
    if (versions == nullptr || !versions->is_array())
        reader.fail("versions", "must be a list");
    for (const Json &element : *versions) {
        if (!element.is_object())
            reader.fail("versions", "must hold only objects");
        stats.versions.append(versionBucket(element));
    }
    return stats;
}

AdminStatsOverview AdminStatsOverview::fromJson(const Json &json)
{
    const JsonReader reader(json, "AdminStatsOverview");
    // Designated initialisers must follow the declaration order of Fields and run in that order,
    // so with several bad keys the first one listed is reported.
    return AdminStatsOverview(Fields{
        .generatedAt = reader.requiredDateTime("generated_at"),
        .users = groupOf(reader, "users"),
        .loginProviders = groupOf(reader, "login_providers"),
        .organizations = groupOf(reader, "organizations"),
        .content = groupOf(reader, "content"),
        .live = groupOf(reader, "live"),
        .imports = groupOf(reader, "imports"),
        .chat = groupOf(reader, "chat"),
        .platforms = reader.requiredRecordList<AdminPlatformStats>("platforms"),
        .clients = reader.requiredRecordList<AdminClientPlatformStats>("clients"),
    });
}

const AdminStatsOverview::Fields &AdminStatsOverview::fields() const
{
    // A default-constructed overview has no fields; the accessors then return references into this
    // one empty instance, with an invalid date and empty lists.
    static const Fields empty;
    return m_fields ? *m_fields : empty;
}

AdminSeriesPoint AdminSeriesPoint::fromJson(const Json &json)
{
    const JsonReader reader(json, "AdminSeriesPoint");
    return {reader.requiredText("date"), reader.requiredInt("count")};
}

AdminTimeSeries AdminTimeSeries::fromJson(const Json &json)
{
    const JsonReader reader(json, "AdminTimeSeries");
    // Read only for its check: a reply without a valid days fails, and the number is dropped.
    reader.requiredInt("days");
    return {reader.requiredText("metric"), reader.requiredInt("total"),
            reader.requiredRecordList<AdminSeriesPoint>("points")};
}

} // namespace melodeck
