#pragma once

#include "registry/notifier.h"
#include "registry/provider.h"

#include <QSet>

#include <optional>

namespace melodeck {

// Set lists and conversations whose chat access was taken away while the program ran; they
// overrule what a possibly stale set-list record says.
struct SetlistChatAccessRevocationState
{
    QSet<qint64> revokedSetlistIds;
    QSet<qint64> revokedConversationIds;

    // The set list when one is given and revoked; else the conversation, when one is given.
    bool isRevoked(std::optional<qint64> setlistId,
                   std::optional<qint64> conversationId = std::nullopt) const;

    friend bool operator==(const SetlistChatAccessRevocationState &,
                           const SetlistChatAccessRevocationState &) = default;
};

class SetlistChatAccessRevocationNotifier : public Notifier<SetlistChatAccessRevocationState>
{
    Q_OBJECT
public:
    explicit SetlistChatAccessRevocationNotifier(Ref &ref) : Notifier(ref, {}) {}

    // An absent id leaves its set unchanged; both always publish.
    void revoke(std::optional<qint64> setlistId,
                std::optional<qint64> conversationId = std::nullopt);
    void clear(std::optional<qint64> setlistId,
               std::optional<qint64> conversationId = std::nullopt);
};

extern const NotifierProvider<SetlistChatAccessRevocationNotifier>
    setlistChatAccessRevocationProvider;

} // namespace melodeck
