#pragma once

#include "registry/ref.h"

#include <QString>

#include <functional>
#include <optional>

namespace melodeck {

// Who the inbox belongs to, as far as its holders care: they start afresh when it changes,
// and not when the session or the user record merely reloads.
struct InboxSession
{
    bool signedIn = false;
    std::optional<QString> email;
    // The current user's record, once loaded (only when asked for).
    std::optional<qint64> userId;
    bool admin = false;
    std::optional<QString> languageCode;

    bool operator==(const InboxSession &) const = default;
};

enum class InboxSessionPart {
    SignIn,     // the sign-in state and the e-mail
    UserId,     // and the current user's id
    UserRecord, // and the user's administrator flag and language
};

InboxSession currentInboxSession(ProviderContainer &container, InboxSessionPart part);

// Calls `changed` whenever that part of the session changes; stops when the holder goes.
void listenForInboxSession(Ref &ref, InboxSessionPart part,
                           std::function<void(const InboxSession &)> changed);

} // namespace melodeck
