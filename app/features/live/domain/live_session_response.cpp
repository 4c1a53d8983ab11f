/*
 * Reads the service's session replies into value records and derives changed copies of a session.
 * The fromJson readers refuse anything but an object, then give defaults to scalars that are
 * absent. The session reader accepts its fields either wrapped in "session" or flat, and passes
 * the presence and leadership request lists through one helper that keeps their object elements.
 * The start reader insists on the wrapper and hands its content to the session reader.
 */
#include "features/live/domain/live_session_response.h"

#include "features/live/domain/live_values.h"
#include "models/api/record_format_error.h"

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace melodeck {

namespace {

// The object elements of the key's list, each read by T; other elements are skipped.
template <typename T> QList<T> objectElements(const Json &object, std::string_view key)
{
    QList<T> records;
    const Json *list = liveField(object, key);
    // An absent list and a value of another type both read as empty, so callers cannot tell them
    // from a list without elements.
    if (!list || !list->is_array())
        return records;
    for (const Json &element : *list) {
        // The record readers throw on a non-object, so without this check one stray element would
        // fail the whole reply; an object, a null and a 3 give one record.
        if (element.is_object())
            records.append(T::fromJson(element));
    }
    return records;
}

// Runs before any field is looked up; the record's name goes into the message to show which reader
// refused the value.
void requireObject(const Json &json, const char *record)
{
    if (!json.is_object())
        throw RecordFormatError(std::string(record) + ": expected a JSON object");
}

} // namespace

LiveSessionPresenceResponse LiveSessionPresenceResponse::fromJson(const Json &json)
{
    requireObject(json, "LiveSessionPresenceResponse");
    // A participant without "is_active" counts as active, which also raises the participant count
    // of a summary made from the snapshot.
    return LiveSessionPresenceResponse({
        .userId = liveInt(json, "user_id").value_or(0),
        .firstName = liveText(json, "first_name"),
        .lastName = liveText(json, "last_name"),
        .profilePhotoUrl = liveText(json, "profile_photo_url"),
        .isActive = liveBool(json, "is_active").value_or(true),
    });
}

// Letter case is ignored, so "auto_accepted" matches too. Absent and unrecognised texts both give
// unknown instead of failing.
LeadershipRequestStatus leadershipRequestStatusFromString(const std::optional<QString> &text)
{
    if (!text)
        return LeadershipRequestStatus::unknown;
    const QString upper = text->toUpper();
    if (upper == "PENDING"_L1)
        return LeadershipRequestStatus::pending;
    if (upper == "ACCEPTED"_L1)
        return LeadershipRequestStatus::accepted;
    if (upper == "REJECTED"_L1)
        return LeadershipRequestStatus::rejected;
    if (upper == "AUTO_ACCEPTED"_L1)
        return LeadershipRequestStatus::autoAccepted;
    if (upper == "CANCELLED"_L1)
        return LeadershipRequestStatus::cancelled;
    if (upper == "OBSOLETE"_L1)
        return LeadershipRequestStatus::obsolete;
    return LeadershipRequestStatus::unknown;
}

LeadershipRequestInfo LeadershipRequestInfo::fromJson(const Json &json)
{
    requireObject(json, "LeadershipRequestInfo");
    // The countdown stays none when absent, which keeps it distinct from a countdown of 0.
    return LeadershipRequestInfo({
        .id = liveInt(json, "id").value_or(0),
        .requestedByUserId = liveInt(json, "requested_by_user_id").value_or(0),
        .expiresAt = liveDateTime(json, "expires_at"),
        .countdownSeconds = liveInt(json, "countdown_seconds"),
    });
}

LiveSetlistSessionResponse LiveSetlistSessionResponse::fromJson(const Json &json)
{
    requireObject(json, "LiveSetlistSessionResponse");
    const Json *nested = liveField(json, "session");
    // Refers to one of the two objects without copying. In a wrapped reply the session's own
    // fields come from the inner object, while presence, "is_leader" and the other fields read
    // from json stay outside it; in a flat reply both names mean the same object.
    const Json &session = nested && nested->is_object() ? *nested : json;
    return LiveSetlistSessionResponse({
        .id = liveInt(session, "id").value_or(0),
        .setlistId = liveInt(session, "setlist_id").value_or(0),
        .leaderUserId = liveInt(session, "leader_user_id"),
        .currentSongId = liveInt(session, "current_song_id"),
        .currentSetlistSongId = liveInt(session, "current_setlist_song_id"),
        .currentTransposeSteps = liveTransposeSteps(session, "current_transpose_steps").value_or(0),
        .currentLineOffset = liveInt(session, "current_line_offset").value_or(0),
        .stateVersion = liveInt(session, "state_version").value_or(0),
        .inviteBroadcastAt = liveDateTime(session, "invite_broadcast_at"),
        .pausedAt = liveDateTime(session, "paused_at"),
        .startedAt = liveDateTime(session, "started_at"),
        .endedAt = liveDateTime(session, "ended_at"),
        .presence = objectElements<LiveSessionPresenceResponse>(json, "presence"),
        .isLeader = liveBool(json, "is_leader").value_or(false),
        .currentSongAccessDenied = liveBool(json, "current_song_access_denied").value_or(false),
        .serverTime = liveDateTime(json, "server_time"),
        .leaderIsActive = liveBool(json, "leader_is_active").value_or(false),
        .leaderLastSeenAt = liveDateTime(json, "leader_last_seen_at"),
        .takeoverAllowed = liveBool(json, "takeover_allowed").value_or(false),
        .pendingLeadershipRequests =
            objectElements<LeadershipRequestInfo>(json, "pending_leadership_requests"),
    });
}

LiveSetlistSessionResponse LiveSetlistSessionResponse::copyWith(const Changes &changes) const
{
    Fields fields = m_fields;
    // Tests whether a change was given, not what it holds, so a given false, 0 or empty list still
    // overwrites the field.
    const auto take = [](auto &field, const auto &change) {
        if (change)
            field = *change;
    };
    // For the song, its set list entry and the pause time, none is a meaningful state, and an
    // unset change already means "keep"; the flag is what expresses the reset, and it wins over a
    // value.
    if (changes.clearCurrentSongId)
        fields.currentSongId.reset();
    else if (changes.currentSongId)
        fields.currentSongId = changes.currentSongId;
    if (changes.clearCurrentSetlistSongId)
        fields.currentSetlistSongId.reset();
    else if (changes.currentSetlistSongId)
        fields.currentSetlistSongId = changes.currentSetlistSongId;
    if (changes.clearPausedAt)
        fields.pausedAt.reset();
    else if (changes.pausedAt)
        fields.pausedAt = changes.pausedAt;
    take(fields.currentTransposeSteps, changes.currentTransposeSteps);
    take(fields.currentLineOffset, changes.currentLineOffset);
    take(fields.stateVersion, changes.stateVersion);
    // This time, like the server time and the leader's last seen time below, can be replaced but
    // not cleared through a change.
    if (changes.inviteBroadcastAt)
        fields.inviteBroadcastAt = changes.inviteBroadcastAt;
    take(fields.presence, changes.presence);
    take(fields.isLeader, changes.isLeader);
    take(fields.currentSongAccessDenied, changes.currentSongAccessDenied);
    if (changes.serverTime)
        fields.serverTime = changes.serverTime;
    take(fields.leaderIsActive, changes.leaderIsActive);
    if (changes.leaderLastSeenAt)
        fields.leaderLastSeenAt = changes.leaderLastSeenAt;
    take(fields.takeoverAllowed, changes.takeoverAllowed);
    take(fields.pendingLeadershipRequests, changes.pendingLeadershipRequests);
    // The ids, the leader and the start and end times are not touched above, so they carry over as
    // they were.
    return LiveSetlistSessionResponse(std::move(fields));
}

LiveSetlistStartResponse LiveSetlistStartResponse::fromJson(const Json &json)
{
    requireObject(json, "LiveSetlistStartResponse");
    const Json *session = liveField(json, "session");
    // Stricter than the session reader, which would take a reply without "session" as flat and
    // give a session with id 0.
    if (!session || !session->is_object())
        throw RecordFormatError("LiveSetlistStartResponse: \"session\" must be an object");
    // The session reader sees just the inner object, so of the fields beside it "already_active"
    // alone is used, and its absence means false.
    return LiveSetlistStartResponse(LiveSetlistSessionResponse::fromJson(*session),
                                    liveBool(json, "already_active").value_or(false));
}

} // namespace melodeck
