/*
 * Builds song request records from JSON and converts their status to and from its wire text.
 * fromJson throws only for JSON that is no object by its own check; single fields go through the
 * lenient readers, so missing ids become 0 and other missing values stay absent or take a
 * fallback.
 */
#include "features/live/domain/song_request_info.h"

#include "features/live/domain/live_values.h"
#include "models/api/record_format_error.h"

using namespace Qt::StringLiterals;

namespace melodeck {

LiveSongRequestStatus liveSongRequestStatusFromString(const std::optional<QString> &text)
{
    if (!text)
        return LiveSongRequestStatus::unknown;
    // Upper-casing makes the match ignore letter case, so "Pending" is pending.
    const QString upper = text->toUpper();
    if (upper == "PENDING"_L1)
        return LiveSongRequestStatus::pending;
    if (upper == "ACCEPTED"_L1)
        return LiveSongRequestStatus::accepted;
    if (upper == "REJECTED"_L1)
        return LiveSongRequestStatus::rejected;
    return LiveSongRequestStatus::unknown;
}

QString wireForm(LiveSongRequestStatus status)
{
    switch (status) {
    case LiveSongRequestStatus::pending:
        return u"PENDING"_s;
    case LiveSongRequestStatus::accepted:
        return u"ACCEPTED"_s;
    case LiveSongRequestStatus::rejected:
        return u"REJECTED"_s;
    case LiveSongRequestStatus::unknown:
        break;
    }
    // Shared by unknown and by any number outside the enum. Reading "UNKNOWN" back gives unknown
    // again, since the parser has no match for it.
    return u"UNKNOWN"_s;
}

SongRequestInfo SongRequestInfo::fromJson(const nlohmann::ordered_json &json)
{
    if (!json.is_object())
        throw RecordFormatError("SongRequestInfo: expected a JSON object");
    return SongRequestInfo({
        .id = liveInt(json, "id").value_or(0),
        .sessionId = liveInt(json, "session_id").value_or(0),
        .songId = liveInt(json, "song_id").value_or(0),
        .songTitle = liveText(json, "song_title"),
        .requestedByUserId = liveInt(json, "requested_by_user_id"),
        .requestedByFirstName = liveText(json, "requested_by_first_name"),
        .requestedByLastName = liveText(json, "requested_by_last_name"),
        .position = liveSongRequestPositionFromWire(
            liveText(json, "insertion_position").value_or(QString())),
        .status = liveSongRequestStatusFromString(liveText(json, "status")),
        .reason = liveText(json, "reason"),
        .createdAt = liveDateTime(json, "created_at"),
        .resolvedAt = liveDateTime(json, "resolved_at"),
        .resolvedByUserId = liveInt(json, "resolved_by_user_id"),
    });
}

// Works on a copy of the fields, so this record stays unchanged and everything but the position
// carries over.
SongRequestInfo SongRequestInfo::copyWith(LiveSongRequestPosition position) const
{
    Fields fields = m_fields;
    fields.position = position;
    return SongRequestInfo(std::move(fields));
}

std::optional<QString> SongRequestInfo::requestedByName() const
{
    // Trimming removes the joining space when one name is missing: "Ann" without a last name gives
    // "Ann". With both missing only the space is left, which trims to empty and gives nothing.
    const QString name = (m_fields.requestedByFirstName.value_or(QString()) + u' ' +
                          m_fields.requestedByLastName.value_or(QString()))
                             .trimmed();
    return name.isEmpty() ? std::nullopt : std::optional(name);
}

} // namespace melodeck
