#pragma once

#include <QSet>

#include <nlohmann/json.hpp>

#include <optional>

namespace melodeck {

// A realtime socket's word that conversations or set lists are no longer accessible.
struct RealtimeAccessRevocation
{
    QSet<qint64> conversationIds;
    QSet<qint64> setlistIds;

    // Reads "conversation_ids" and "setlist_ids" of an "access_revoked" control frame;
    // nothing unless both are lists of positive integers.
    static std::optional<RealtimeAccessRevocation>
    fromControlFrame(const nlohmann::ordered_json &frame);
    static RealtimeAccessRevocation forSetlist(qint64 setlistId);
    static RealtimeAccessRevocation forConversation(qint64 conversationId);

    bool operator==(const RealtimeAccessRevocation &) const = default;
};

// A JSON list whose every element is an integer of 1 or more, as a set (an empty list gives
// an empty set); anything else gives nothing.
std::optional<QSet<qint64>> positiveIntSet(const nlohmann::ordered_json &value);

} // namespace melodeck
