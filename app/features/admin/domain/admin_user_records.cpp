/*
 * Reads users, organisations, user details and purge results from decoded JSON, and builds display
 * names. The fromJson methods pull required and optional keys through a JsonReader, hand nested
 * objects to their own record types and use adminStatsDate for dates that may be missing. A
 * failing key throws, so the caller gets a complete record or none. Directory rows keep only their
 * top-level numbers for later lookup, while a user detail keeps the whole object.
 */
#include "features/admin/domain/admin_user_records.h"

#include "models/api/json_reader.h"

namespace melodeck {

using Json = nlohmann::ordered_json;

namespace {

// Missing, null and non-list values all fail here under the key's name. The pointer is
// dereferenced afterwards, so fail must not return.
const Json &requiredList(const JsonReader &reader, const char *key)
{
    const Json *found = reader.value(key);
    if (found == nullptr || !found->is_array())
        reader.fail(key, "must be a list");
    return *found;
}

QStringList requiredTexts(const JsonReader &reader, const char *key)
{
    requiredList(reader, key);
    return reader.strictTextList(key);
}

// Every element a string-keyed object, kept as a read-only copy.
QList<AdminStatsGroup> records(const JsonReader &reader, const char *key)
{
    return reader.requiredRecordList<AdminStatsGroup>(key);
}

// The object's numbers, which are all a row's counts are read from; copying the whole row
// (its installations and dates) costs a page of 50 more than its reading.
AdminStatsGroup numbersOf(const Json &json)
{
    Json numbers = Json::object();
    // Only the top level is walked, and booleans, texts, nulls, lists and objects are skipped:
    // {"id": 7, "active": true, "clients": []} becomes {"id": 7}. Asking the group for active
    // later fails as for a missing key.
    for (const auto &[key, value] : json.items()) {
        if (value.is_number())
            numbers[key] = value;
    }
    return AdminStatsGroup(std::move(numbers));
}

} // namespace

QString adminPersonName(const std::optional<QString> &firstName,
                        const std::optional<QString> &lastName)
{
    QStringList parts;
    for (const auto &part : {firstName, lastName}) {
        // Tested and added trimmed, so " Ann " with a blank last name gives "Ann" without a
        // trailing space.
        if (part && !part->trimmed().isEmpty())
            parts.append(part->trimmed());
    }
    return parts.join(u' ').trimmed();
}

AdminAppClient AdminAppClient::fromJson(const Json &json)
{
    const JsonReader reader(json, "AdminAppClient");
    return {reader.requiredText("platform"),         reader.requiredText("app_version"),
            reader.optionalInt("app_build"),         reader.requiredDateTime("first_seen_at"),
            reader.requiredDateTime("last_seen_at"), reader.requiredDateTime("version_changed_at")};
}

AdminUser AdminUser::fromJson(const Json &json)
{
    const JsonReader reader(json, "AdminUser");
    AdminUser user;
    user.id = reader.requiredInt("id");
    user.email = reader.optionalText("email");
    user.firstName = reader.optionalText("first_name");
    user.lastName = reader.optionalText("last_name");
    user.profilePhotoUrl = reader.optionalText("profile_photo_url");
    user.languageCode = reader.optionalText("language_code");
    user.createdAt = reader.requiredDateTime("created_at");
    user.lastActive = adminStatsDate(reader.value("last_active"), "AdminUser", "last_active");
    user.lastLoginAt = adminStatsDate(reader.value("last_login_at"), "AdminUser", "last_login_at");
    user.active = reader.requiredBool("active");
    user.admin = reader.requiredBool("admin");
    user.platforms = requiredTexts(reader, "platforms");
    user.loginProviders = requiredTexts(reader, "login_providers");
    user.clients = reader.requiredRecordList<AdminAppClient>("clients");
    // Built from the row itself, so a new numeric key in the reply becomes readable here without a
    // new member.
    user.figures = numbersOf(json);
    return user;
}

AdminOrganizationOwner AdminOrganizationOwner::fromJson(const Json &json)
{
    const JsonReader reader(json, "AdminOrganizationOwner");
    return {reader.requiredInt("id"), reader.optionalText("email"),
            reader.optionalText("first_name"), reader.optionalText("last_name")};
}

AdminOrganization AdminOrganization::fromJson(const Json &json)
{
    const JsonReader reader(json, "AdminOrganization");
    AdminOrganization organization;
    organization.id = reader.requiredInt("id");
    organization.name = reader.requiredText("name");
    organization.organizationType = reader.requiredText("organization_type");
    organization.status = reader.requiredText("status");
    organization.imageUrl = reader.optionalText("image_url");
    organization.createdAt = reader.requiredDateTime("created_at");
    organization.lastLiveAt =
        adminStatsDate(reader.value("last_live_at"), "AdminOrganization", "last_live_at");
    // An organisation must come with an owner object, though the owner's e-mail and names may be
    // missing.
    organization.owner = reader.requiredNestedObject<AdminOrganizationOwner>("owner");
    organization.figures = numbersOf(json);
    return organization;
}

AdminUserDetail AdminUserDetail::fromJson(const Json &json)
{
    const JsonReader reader(json, "AdminUserDetail");
    // The same object is read twice: once as a user, whose errors name AdminUser, and once copied
    // whole into counts. Unlike user.figures, counts therefore also holds lists and objects, so
    // breakdown can work on it. The values follow the member order of AdminUserDetail.
    return {AdminUser::fromJson(json),
            AdminStatsGroup(json),
            adminStatsDate(reader.value("last_song_created_at"), "AdminUserDetail",
                           "last_song_created_at"),
            adminStatsDate(reader.value("last_setlist_created_at"), "AdminUserDetail",
                           "last_setlist_created_at"),
            adminStatsDate(reader.value("last_live_joined_at"), "AdminUserDetail",
                           "last_live_joined_at"),
            records(reader, "organizations"),
            records(reader, "devices"),
            records(reader, "identities")};
}

AdminUnusedSkipped AdminUnusedSkipped::fromJson(const Json &json)
{
    const JsonReader reader(json, "AdminUnusedSkipped");
    return {reader.requiredInt("id"), reader.requiredText("reason")};
}

AdminUnusedPurgeResult AdminUnusedPurgeResult::fromJson(const Json &json)
{
    const JsonReader reader(json, "AdminUnusedPurgeResult");
    AdminUnusedPurgeResult result;
    result.dryRun = reader.requiredBool("dry_run");
    // Checked and then dropped; the result has no member for it.
    reader.requiredInt("min_age_hours");
    // Needed because the next step turns a list that was not read into an empty one: without this
    // check a reply lacking deleted could pass as a purge of nothing.
    requiredList(reader, "deleted");
    result.deleted = reader.optionalIntList("deleted").value_or(QList<qint64>());
    result.skipped = reader.requiredRecordList<AdminUnusedSkipped>("skipped");
    // None when the reply gives no number, which callers can tell from 0.
    result.remaining = reader.optionalInt("remaining");
    return result;
}

} // namespace melodeck
