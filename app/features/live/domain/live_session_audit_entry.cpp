/*
 * Reads one audit log item, throwing RecordFormatError only for a value that is no object by its
 * own check; an id that liveInt cannot supply becomes 0, while the name and time stay none.
 */
#include "features/live/domain/live_session_audit_entry.h"

#include "features/live/domain/live_values.h"
#include "models/api/record_format_error.h"

namespace melodeck {

LiveSessionAuditEntry LiveSessionAuditEntry::fromJson(const nlohmann::ordered_json &json)
{
    if (!json.is_object())
        throw RecordFormatError("LiveSessionAuditEntry: expected a JSON object");
    return LiveSessionAuditEntry({
        .id = liveInt(json, "id").value_or(0),
        .eventType = liveText(json, "event_type").value_or(QString()),
        .actorName = liveText(json, "actor_name"),
        .occurredAt = liveDateTime(json, "occurred_at"),
        .payload = liveMap(json, "payload"),
    });
}

} // namespace melodeck
