/*
 * Builds the compact summary of a running session from a service list item, a full session
 * snapshot or a lifecycle event, and derives changed copies of it. A list item's inner session is
 * read by LiveSetlistSessionResponse, so it gets the same defaults as a snapshot. Snapshots and
 * events can be given the previous summary, which fills in what they don't carry, such as the
 * leader's name. fromSession takes the snapshot's state version as it is; isRolledBackBy, asked of
 * the held summary, is the separate test for an older one.
 */
#include "features/live/domain/active_live_session_summary.h"

#include "features/live/domain/live_values.h"
#include "models/api/record_format_error.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace melodeck {

namespace {

std::optional<QString> joinedName(const std::optional<QString> &first,
                                  const std::optional<QString> &last)
{
    // The space is added even when a part is absent, and trimming removes it again: none and "Lee"
    // give " Lee", then "Lee". Two absent parts leave just the space, which ends as none rather
    // than an empty name.
    const QString name = (first.value_or(QString()) + u' ' + last.value_or(QString())).trimmed();
    return name.isEmpty() ? std::nullopt : std::optional(name);
}

} // namespace

ActiveLiveSessionSummary ActiveLiveSessionSummary::fromJson(const Json &json)
{
    const Json *session = liveField(json, "session");
    if (!session || !session->is_object())
        throw RecordFormatError("ActiveLiveSessionSummary: \"session\" must be an object");
    const LiveSetlistSessionResponse read = LiveSetlistSessionResponse::fromJson(*session);
    // The set list's id is taken from the item itself, not from the inner session; when it or the
    // participant count is absent, it becomes 0.
    return ActiveLiveSessionSummary({
        .sessionId = read.id(),
        .setlistId = liveInt(json, "setlist_id").value_or(0),
        .setlistTitle = liveText(json, "setlist_title"),
        .leaderUserId = read.leaderUserId(),
        .leaderName =
            joinedName(liveText(json, "leader_first_name"), liveText(json, "leader_last_name")),
        .participantCount = liveInt(json, "participant_count").value_or(0),
        .currentSongId = read.currentSongId(),
        .currentSetlistSongId = read.currentSetlistSongId(),
        .currentTransposeSteps = read.currentTransposeSteps(),
        .stateVersion = read.stateVersion(),
        .pausedAt = read.pausedAt(),
        .startedAt = read.startedAt(),
        .inviteBroadcastAt = read.inviteBroadcastAt(),
    });
}

ActiveLiveSessionSummary
ActiveLiveSessionSummary::fromSession(const LiveSetlistSessionResponse &session,
                                      const std::optional<ActiveLiveSessionSummary> &previous,
                                      const std::optional<QString> &title)
{
    // Two sides without a leader also compare equal. Session ids are not compared here, so the
    // title and the name can carry over from a previous summary of another session.
    const bool sameLeader = previous && previous->leaderUserId() == session.leaderUserId();
    return ActiveLiveSessionSummary({
        .sessionId = session.id(),
        .setlistId = session.setlistId(),
        .setlistTitle = title ? title : (previous ? previous->setlistTitle() : std::nullopt),
        .leaderUserId = session.leaderUserId(),
        .leaderName = sameLeader ? previous->leaderName() : std::nullopt,
        .participantCount = std::ranges::count_if(
            session.presence(), [](const auto &participant) { return participant.isActive(); }),
        .currentSongId = session.currentSongId(),
        .currentSetlistSongId = session.currentSetlistSongId(),
        .currentTransposeSteps = session.currentTransposeSteps(),
        .stateVersion = session.stateVersion(),
        .pausedAt = session.pausedAt(),
        .startedAt = session.startedAt(),
        .inviteBroadcastAt = session.inviteBroadcastAt(),
    });
}

ActiveLiveSessionSummary
ActiveLiveSessionSummary::fromLifecycle(const LiveSetlistLifecycleEvent &event,
                                        const std::optional<ActiveLiveSessionSummary> &previous,
                                        const std::optional<QString> &title)
{
    // Live state is handed on only within one session; a previous summary of another session still
    // lends its title below.
    const std::optional<ActiveLiveSessionSummary> same =
        previous && previous->sessionId() == event.sessionId() ? previous : std::nullopt;
    // Starting values for a session not held yet: the event's actor stands in as leader and sole
    // participant, and the event's time as the start.
    Fields fields{
        .sessionId = event.sessionId(),
        .setlistId = event.setlistId(),
        .setlistTitle = previous && previous->setlistTitle() ? previous->setlistTitle() : title,
        .leaderUserId = event.actorUserId(),
        .participantCount = event.actorUserId() ? 1 : 0,
        .stateVersion = event.stateVersion(),
        .startedAt = event.occurredAt(),
    };
    // Held values replace the starting ones even when they are none, so an event's actor does not
    // become leader of a session that is already held.
    if (same) {
        const Fields &held = same->fields();
        fields.leaderUserId = held.leaderUserId;
        fields.leaderName = held.leaderName;
        fields.participantCount = held.participantCount;
        fields.currentSongId = held.currentSongId;
        fields.currentSetlistSongId = held.currentSetlistSongId;
        fields.currentTransposeSteps = held.currentTransposeSteps;
        fields.pausedAt = held.pausedAt;
        fields.inviteBroadcastAt = held.inviteBroadcastAt;
        // The version never falls: held 7 with event 5 stays 7, held 7 with event 9 becomes 9.
        fields.stateVersion = std::max(held.stateVersion, event.stateVersion());
        // Unlike the fields above, a held none does not overwrite here; the event's time then
        // remains as the start.
        if (held.startedAt)
            fields.startedAt = held.startedAt;
    }
    return ActiveLiveSessionSummary(std::move(fields));
}

ActiveLiveSessionSummary ActiveLiveSessionSummary::copyWith(const Changes &changes) const
{
    Fields fields = m_fields;
    // With neither a flag nor a value the field keeps what the copy holds.
    const auto apply = [](auto &field, const auto &value, bool clear) {
        if (clear)
            field.reset();
        else if (value)
            field = value;
    };
    apply(fields.leaderUserId, changes.leaderUserId, changes.clearLeaderUserId);
    // The name can be cleared but not replaced, and a new leader id leaves it alone, so a change
    // of leader has to set this flag too or the old name stays.
    if (changes.clearLeaderName)
        fields.leaderName.reset();
    apply(fields.currentSongId, changes.currentSongId, changes.clearCurrentSongId);
    apply(fields.currentSetlistSongId, changes.currentSetlistSongId,
          changes.clearCurrentSetlistSongId);
    apply(fields.pausedAt, changes.pausedAt, changes.clearPausedAt);
    if (changes.inviteBroadcastAt)
        fields.inviteBroadcastAt = changes.inviteBroadcastAt;
    if (changes.currentTransposeSteps)
        fields.currentTransposeSteps = *changes.currentTransposeSteps;
    if (changes.stateVersion)
        fields.stateVersion = *changes.stateVersion;
    return ActiveLiveSessionSummary(std::move(fields));
}

// Held version 7 is rolled back by an incoming 5, but not by 7 or 9. An incoming 0, which is also
// what a reply without a version reads as, never counts as older.
bool ActiveLiveSessionSummary::isRolledBackBy(const ActiveLiveSessionSummary &incoming) const
{
    return incoming.sessionId() == sessionId() && incoming.stateVersion() > 0 &&
           incoming.stateVersion() < stateVersion();
}

} // namespace melodeck
