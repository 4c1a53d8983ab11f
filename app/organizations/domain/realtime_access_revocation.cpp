/*
 * Turns an access-revoked frame into sets of conversation and set list ids, or builds such a value
 * for a single id. Parsing is all or nothing: positiveIntSet checks each list, and one bad element
 * or missing list discards the whole frame.
 */
#include "organizations/domain/realtime_access_revocation.h"

namespace melodeck {

std::optional<QSet<qint64>> positiveIntSet(const nlohmann::ordered_json &value)
{
    if (!value.is_array())
        return std::nullopt;
    QSet<qint64> ids;
    for (const auto &element : value) {
        // Must be tested before is_number_integer, which is also true for unsigned numbers. Read
        // as signed, a value above the qint64 maximum would wrap, so 9223372036854775808 has to be
        // refused here.
        if (element.is_number_unsigned()) {
            const auto id = element.get<std::uint64_t>();
            if (id == 0 || id > static_cast<std::uint64_t>(std::numeric_limits<qint64>::max()))
                return std::nullopt;
            ids.insert(static_cast<qint64>(id));
        } else if (element.is_number_integer()) {
            // The parser stores non-negative integers as unsigned, so parsed text brings only
            // negative numbers here; a positive signed value can come from JSON built in code.
            const auto id = element.get<std::int64_t>();
            if (id <= 0)
                return std::nullopt;
            ids.insert(id);
        } else {
            // Fractions, strings and nulls end here, and so does 3.0, which JSON parsing stores as
            // a float.
            return std::nullopt;
        }
    }
    // Repeated ids collapse: [5, 5] gives {5}.
    return ids;
}

std::optional<RealtimeAccessRevocation>
RealtimeAccessRevocation::fromControlFrame(const nlohmann::ordered_json &frame)
{
    if (!frame.is_object())
        return std::nullopt;
    const auto field = [&](const char *key) {
        const auto found = frame.find(key);
        // A missing key counts the same as a malformed list. {"conversation_ids": [4]} alone gives
        // nothing; with "setlist_ids": [] added it gives {4} and an empty set.
        return found == frame.end() ? std::optional<QSet<qint64>>() : positiveIntSet(*found);
    };
    auto conversations = field("conversation_ids");
    auto setlists = field("setlist_ids");
    if (!conversations || !setlists)
        return std::nullopt;
    return RealtimeAccessRevocation{std::move(*conversations), std::move(*setlists)};
}

RealtimeAccessRevocation RealtimeAccessRevocation::forSetlist(qint64 setlistId)
{
    return RealtimeAccessRevocation{{}, {setlistId}};
}

RealtimeAccessRevocation RealtimeAccessRevocation::forConversation(qint64 conversationId)
{
    return RealtimeAccessRevocation{{conversationId}, {}};
}

} // namespace melodeck
