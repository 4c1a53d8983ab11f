// The set-list socket's frames as the socket routes them: each object is read as a lifecycle
// frame, an event frame with its payload readers and a control frame. None of these readers
// may throw (the socket's frame handler has no catch) or report; a transposition they let
// through stays within a set-list song's range.
#include "../../fuzz_json.h"
#include "features/live/domain/live_setlist_event.h"
#include "features/live/domain/live_values.h"
#include "organizations/domain/realtime_access_revocation.h"

#include <QSet>

#include <array>

using namespace melodeck;
using namespace melodeck::fuzz;

namespace {

// One frame object goes through the lifecycle, event and revocation readers in turn, whatever its
// kind, and the event's payload is then probed key by key. No call is wrapped in a try, so an
// exception from a reader leaves the entry point and ends the run. These names are probed on every
// event, whether its payload holds them or not.
constexpr std::array kPayloadKeys{"current_song_id",
                                  "current_setlist_song_id",
                                  "current_transpose_steps",
                                  "current_line_offset",
                                  "loader_seconds",
                                  "is_current_song",
                                  "paused_at",
                                  "new_leader_user_id",
                                  "request_id",
                                  "requested_by_user_id",
                                  "expires_at",
                                  "countdown_seconds",
                                  "position",
                                  "song_id",
                                  "version",
                                  "setlist_song_id",
                                  "updated_at"};

// Asks every typed reader for the same key, so a value also meets the readers meant for other
// types. An empty transposition is accepted; a present one of 24 passes and 25 fails.
void readPayload(const Json &payload, std::string_view key)
{
    static_cast<void>(hasPayloadKey(payload, key));
    static_cast<void>(intPayload(payload, {key}));
    static_cast<void>(stringPayload(payload, {key}));
    static_cast<void>(boolPayload(payload, {key}));
    static_cast<void>(dateTimePayload(payload, {key}));
    if (const auto steps = liveTransposeSteps(payload, key))
        check(*steps >= -24 && *steps <= 24);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const Json frame = parsedJson(data, size);
    if (!frame.is_object())
        return 0;

    const LiveSetlistLifecycleEvent lifecycle = LiveSetlistLifecycleEvent::fromJson(frame);
    // An invalid lifecycle frame is an accepted outcome; only one that calls itself valid must
    // carry an event id and a positive set-list id.
    if (lifecycle.isValid())
        check(!lifecycle.eventId().isEmpty() && lifecycle.setlistId() > 0);
    static_cast<void>(memberName(lifecycle.type()));

    const LiveSetlistEvent event = LiveSetlistEvent::fromJson(frame);
    static_cast<void>(wireName(event.type()));
    const Json &payload = event.payload();
    // Must hold for any frame object, even one without a usable payload, because the key lookups
    // and the item loop below work on an object's members.
    check(payload.is_object());
    for (const char *key : kPayloadKeys)
        readPayload(payload, key);
    // Adds the names the input itself brought; one that is also in the fixed list is simply read
    // twice.
    for (const auto &[key, value] : payload.items())
        readPayload(payload, key);
    const LiveSetlistSongUpdatedPayload updated = LiveSetlistSongUpdatedPayload::fromEvent(event);
    // A set drops duplicates, so equal sizes prove the ids distinct: 4, 4 gives a set of one
    // against a list of two and fails.
    check(QSet<qint64>(updated.setlistSongIds.cbegin(), updated.setlistSongIds.cend()).size() ==
          updated.setlistSongIds.size());
    for (const qint64 id : updated.setlistSongIds)
        check(id > 0);

    if (const auto revocation = RealtimeAccessRevocation::fromControlFrame(frame)) {
        for (const QSet<qint64> &ids : {revocation->conversationIds, revocation->setlistIds}) {
            for (const qint64 id : ids)
                check(id > 0);
        }
    }
    static_cast<void>(liveInt(frame, "setlist_id"));
    static_cast<void>(liveText(frame, "error"));
    return 0;
}
