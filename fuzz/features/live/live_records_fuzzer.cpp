// The live session's REST replies on any JSON: every object of a reply (the envelope, its
// content, the entries of its lists) through each record reader, as the repository reads
// them. A reader refuses with RecordFormatError or gives a record whose transposition lies
// within a set-list song's range.
#include "../../fuzz_json.h"
#include "features/live/domain/active_live_session_summary.h"
#include "features/live/domain/live_session_audit_entry.h"
#include "features/live/domain/live_session_response.h"
#include "features/live/domain/song_request_info.h"

using namespace melodeck;
using namespace melodeck::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    forEachObject(parsedJson(data, size), [](const Json &object) {
        readRecord([&] {
            const auto session = LiveSetlistSessionResponse::fromJson(object);
            check(session.currentTransposeSteps() >= -24 && session.currentTransposeSteps() <= 24);
            static_cast<void>(session.copyWith({}));
        });
        readRecord([&] { static_cast<void>(LiveSetlistStartResponse::fromJson(object)); });
        readRecord([&] {
            const auto summary = ActiveLiveSessionSummary::fromJson(object);
            check(summary.currentTransposeSteps() >= -24 && summary.currentTransposeSteps() <= 24);
        });
        readRecord([&] { static_cast<void>(LiveSessionAuditEntry::fromJson(object)); });
        readRecord([&] { static_cast<void>(SongRequestInfo::fromJson(object)); });
        readRecord([&] { static_cast<void>(LeadershipRequestInfo::fromJson(object)); });
        readRecord([&] { static_cast<void>(LiveSessionPresenceResponse::fromJson(object)); });
    });
    return 0;
}
