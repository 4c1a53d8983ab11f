/*
 * Parses announcements and their feed from the service's JSON and holds the rules for a single
 * announcement. Changes are made on a copy: `copyWith` returns a new value and leaves the original
 * as it was, and `operator==` tells whether two values differ.
 */
#include "notifications/domain/announcement.h"

#include "models/api/json_reader.h"

using Json = nlohmann::ordered_json;

namespace melodeck {

Announcement Announcement::fromJson(const Json &json)
{
    const JsonReader reader(json, "Announcement");
    const Json *action = reader.value("action");
    // Absence and wrong type are reported separately. Both checks rely on `fail` not returning, as
    // `action` is dereferenced right after the first one and copied below.
    if (action == nullptr)
        reader.fail("action", "is required");
    if (!action->is_object())
        reader.fail("action", "must be an object");
    return Announcement(Fields{
        .id = reader.requiredInt("id"),
        .kind = reader.requiredText("kind"),
        .title = reader.requiredText("title"),
        .body = reader.requiredText("body"),
        .imageUrl = reader.optionalText("image_url"),
        .ctaLabel = reader.optionalText("cta_label"),
        .action = *action,
        .startsAt = reader.requiredDateTime("starts_at"),
        .endsAt = reader.optionalDateTime("ends_at"),
        .pinned = reader.requiredBool("pinned"),
        .seen = reader.requiredBool("seen"),
        .homeDismissed = reader.optionalBool("home_dismissed", false),
    });
}

bool Announcement::isActiveAt(const QDateTime &instant) const
{
    // With a start of 10:00 and an end of 12:00, 10:00 is active and 12:00 is not, so a successor
    // starting at 12:00 never overlaps. Without an end it stays active for good.
    return m_fields.startsAt <= instant && (!m_fields.endsAt || *m_fields.endsAt > instant);
}

// `seen` is always overwritten, so a caller changing just the home mark must pass the present
// `seen` along; `homeDismissed` keeps its value when none is given.
Announcement Announcement::copyWith(bool seen, std::optional<bool> homeDismissed) const
{
    Fields fields = m_fields;
    fields.seen = seen;
    if (homeDismissed)
        fields.homeDismissed = *homeDismissed;
    return Announcement(std::move(fields));
}

bool Announcement::operator==(const Announcement &other) const
{
    const Fields &a = m_fields;
    const Fields &b = other.m_fields;
    // A field added to `Fields` must be added here too, or changes to it go unnoticed. Actions
    // compare as ordered JSON, so the same keys in another order count as different.
    return a.id == b.id && a.kind == b.kind && a.title == b.title && a.body == b.body &&
           a.imageUrl == b.imageUrl && a.ctaLabel == b.ctaLabel && a.action == b.action &&
           a.startsAt == b.startsAt && a.endsAt == b.endsAt && a.pinned == b.pinned &&
           a.seen == b.seen && a.homeDismissed == b.homeDismissed;
}

AnnouncementFeed AnnouncementFeed::fromJson(const Json &json)
{
    const JsonReader reader(json, "AnnouncementFeed");
    const Json *meta = reader.value("meta");
    if (meta == nullptr || !meta->is_object())
        reader.fail("meta", "must be an object");
    const JsonReader metaReader(*meta, "AnnouncementFeed.meta");
    metaReader.requiredInt("unseen_count");
    return AnnouncementFeed{reader.requiredRecordList<Announcement>("content"),
                            metaReader.requiredDateTime("server_time")};
}

} // namespace melodeck
