/*
 * Parses the service's announcement JSON into records and answers questions about them, such as
 * which title to show or whether work is still running. Parsing goes through JsonReader, and the
 * local helpers add the shapes it is not asked for here: language maps and free-form objects.
 * Values that a record does not keep are still read, so that a malformed one fails the parse. Each
 * parsed announcement takes a number from a process-wide counter, which tells it apart from
 * earlier parses.
 */
#include "features/admin/domain/admin_announcement_records.h"

#include "features/admin/domain/admin_user_records.h"
#include "models/api/json_reader.h"
#include "models/api/utf8_text.h"

#include <atomic>

using namespace Qt::StringLiterals;

namespace melodeck {

using Json = nlohmann::ordered_json;

namespace {

// Atomic so that parses on different threads cannot draw the same number. It is incremented before
// use, so the first parsed record gets 1 and 0 remains the mark of a record that was never parsed.
std::atomic<quint64> announcementSerials{0};

// Keeps the entries in the order of the JSON object, which titleFor() relies on when it falls back
// to the first one. An empty object is accepted and gives an empty list; one entry that is not a
// string fails the whole map.
AdminLanguageTexts languageTexts(const JsonReader &reader, const Json &map, const char *key)
{
    if (!map.is_object())
        reader.fail(key, "must be an object");
    AdminLanguageTexts texts;
    for (const auto &[code, text] : map.items()) {
        if (!text.is_string())
            reader.fail(key, "must hold only texts");
        texts.emplace_back(QString::fromStdString(code),
                           utf8Text(text.get_ref<const std::string &>()));
    }
    return texts;
}

AdminLanguageTexts requiredTexts(const JsonReader &reader, const char *key)
{
    const Json *found = reader.value(key);
    // The dereference below relies on fail() not returning.
    if (found == nullptr)
        reader.fail(key, "is required");
    return languageTexts(reader, *found, key);
}

// Only a missing value gives nothing. A value of the wrong shape still fails, so bad data is not
// mistaken for an absent field.
std::optional<AdminLanguageTexts> optionalTexts(const JsonReader &reader, const char *key)
{
    const Json *found = reader.value(key);
    if (found == nullptr)
        return std::nullopt;
    return languageTexts(reader, *found, key);
}

std::optional<Json> optionalObject(const JsonReader &reader, const char *key)
{
    const Json *found = reader.value(key);
    if (found == nullptr)
        return std::nullopt;
    if (!found->is_object())
        reader.fail(key, "must be an object");
    return *found;
}

} // namespace

AdminAnnouncementAudienceUser AdminAnnouncementAudienceUser::fromJson(const Json &json)
{
    const JsonReader reader(json, "AdminAnnouncementAudienceUser");
    // The values fill the struct by position, so their order must match the member declarations.
    // The email and the two names share one type, and swapping them would still compile.
    return {reader.requiredInt("id"), reader.optionalText("email"),
            reader.optionalText("first_name"), reader.optionalText("last_name"),
            reader.requiredBool("active")};
}

QString AdminAnnouncementAudienceUser::name() const
{
    return adminPersonName(firstName, lastName);
}

AdminAnnouncementTestPush AdminAnnouncementTestPush::fromJson(const Json &json)
{
    const JsonReader reader(json, "AdminAnnouncementTestPush");
    // These three results are dropped on purpose: the calls only make the parse fail on a bad
    // time, or on a missing "requested_at".
    reader.requiredDateTime("requested_at");
    reader.optionalDateTime("started_at");
    reader.optionalDateTime("sent_at");
    return {reader.requiredText("status"), reader.optionalInt("recipients"),
            reader.optionalInt("notified"), reader.optionalInt("failed")};
}

bool AdminAnnouncementTestPush::isPending() const
{
    return status == u"queued"_s || status == u"sending"_s;
}

AdminAnnouncement AdminAnnouncement::fromJson(const Json &json)
{
    const JsonReader reader(json, "AdminAnnouncement");
    AdminAnnouncement item;
    item.id = reader.requiredInt("id");
    item.slug = reader.requiredText("slug");
    item.kind = reader.requiredText("kind");
    item.enabled = reader.requiredBool("enabled");
    item.startsAt = reader.requiredDateTime("starts_at");
    item.endsAt = reader.optionalDateTime("ends_at");
    item.priority = reader.requiredInt("priority");
    item.pinned = reader.requiredBool("pinned");
    item.title = requiredTexts(reader, "title");
    item.body = requiredTexts(reader, "body");
    item.ctaLabel = optionalTexts(reader, "cta_label");
    item.imageUrl = reader.optionalText("image_url");
    // optionalObject() is used for its type check, and the absence is then turned into a failure,
    // so a missing action and one that is not an object give different messages.
    const std::optional<Json> action = optionalObject(reader, "action");
    if (!action)
        reader.fail("action", "is required");
    item.action = *action;
    item.audience = optionalObject(reader, "audience");
    if (item.audience) {
        // Checked here so that the readers below never fail later.
        const JsonReader audience(*item.audience, "AdminAnnouncement.audience");
        audience.optionalIntList("user_ids");
        audience.optionalDateTime("created_after");
    }
    // Without the key the field stays unset, which callers can tell from a list that is present
    // but empty.
    if (reader.has("audience_users"))
        item.audienceUsers = reader.recordList<AdminAnnouncementAudienceUser>("audience_users");
    item.pushAt = reader.optionalDateTime("push_at");
    item.pushSentAt = reader.optionalDateTime("push_sent_at");
    item.testStartedAt = reader.optionalDateTime("test_started_at");
    item.translationStatus = reader.optionalText("translation_status");
    item.testPush = reader.optionalRecord<AdminAnnouncementTestPush>("test_push");
    item.createdBy = reader.optionalInt("created_by");
    item.createdAt = reader.requiredDateTime("created_at");
    item.updatedAt = reader.requiredDateTime("updated_at");
    // Taken after the last check, so a failed parse uses up no number. Plain copies of the record
    // keep the same serial.
    item.serial = ++announcementSerials;
    return item;
}

QString AdminAnnouncement::titleFor(const QString &languageCode) const
{
    // Codes must match exactly. With titles for "de" and "en", asking for "fr" gives the English
    // one; with "de" alone it gives the German one; with no titles it gives the slug. A matching
    // entry is returned even when its text is empty.
    for (const auto &[code, text] : title) {
        if (code == languageCode)
            return text;
    }
    if (const auto english = englishText(title))
        return *english;
    if (!title.empty())
        return title.front().second;
    return slug;
}

std::optional<QList<qint64>> AdminAnnouncement::audienceUserIds() const
{
    if (!audience)
        return std::nullopt;
    // The list is read from the stored JSON on every call, so a caller that needs it repeatedly
    // should keep the result.
    const JsonReader reader(*audience, "AdminAnnouncement.audience");
    return reader.optionalIntList("user_ids");
}

std::optional<QDateTime> AdminAnnouncement::audienceCreatedAfter() const
{
    if (!audience)
        return std::nullopt;
    const JsonReader reader(*audience, "AdminAnnouncement.audience");
    return reader.optionalDateTime("created_after");
}

bool AdminAnnouncement::hasPendingJobs() const
{
    // An unset status compares unequal to the text, so it needs no separate test.
    if (translationStatus == u"pending"_s)
        return true;
    // A pending push counts only while the test has a start time; a record with a "queued" push
    // but no "test_started_at" has no pending job.
    return testStartedAt && testPush && testPush->isPending();
}

AdminAnnouncementTestResult AdminAnnouncementTestResult::fromJson(const Json &json)
{
    const JsonReader reader(json, "AdminAnnouncementTestResult");
    return {reader.requiredNestedObject<AdminAnnouncement>("announcement"),
            reader.requiredBool("push_queued")};
}

AdminAnnouncementPushResult AdminAnnouncementPushResult::fromJson(const Json &json)
{
    const JsonReader reader(json, "AdminAnnouncementPushResult");
    // Checked and dropped, as with the times of a test push.
    reader.optionalDateTime("push_at");
    return {reader.requiredBool("queued")};
}

AdminAnnouncementPreview AdminAnnouncementPreview::fromJson(const Json &json)
{
    const JsonReader reader(json, "AdminAnnouncementPreview");
    // The item stays raw JSON and is only checked to be an object; it is not parsed as an
    // AdminAnnouncement.
    return {reader.requiredBool("visible"), reader.optionalText("reason"),
            optionalObject(reader, "item")};
}

// Looks for the exact code "en"; a regional code such as "en-GB" does not count.
std::optional<QString> englishText(const AdminLanguageTexts &texts)
{
    for (const auto &[code, text] : texts) {
        if (code == u"en"_s)
            return text;
    }
    return std::nullopt;
}

} // namespace melodeck
