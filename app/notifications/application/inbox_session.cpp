/*
 * Builds a comparable snapshot of the session from the sign-in state and the user record, and
 * reports only real differences between snapshots. A listener on either provider takes a new
 * snapshot and compares it with the last one, so a reload that yields the same values goes
 * unnoticed.
 */
#include "notifications/application/inbox_session.h"

#include "features/auth/application/auth_notifier.h"
#include "features/auth/application/user_me_notifier.h"

#include <memory>

namespace melodeck {

InboxSession currentInboxSession(ProviderContainer &container, InboxSessionPart part)
{
    InboxSession session;
    const AsyncValue<AuthState> auth = container.read(authProvider);
    if (auth.hasValue()) {
        session.signedIn = auth.value().isAuthenticated;
        session.email = auth.value().email;
    }
    if (part == InboxSessionPart::SignIn || !session.signedIn)
        return session;
    const auto user = container.read(userMeProvider);
    // While the record is not loaded the id stays empty, so its arrival later counts as a change.
    if (!user.hasValue() || !user.value())
        return session;
    session.userId = user.value()->id();
    if (part == InboxSessionPart::UserRecord) {
        session.admin = user.value()->admin();
        session.languageCode = user.value()->languageCode();
    }
    return session;
}

void listenForInboxSession(Ref &ref, InboxSessionPart part,
                           std::function<void(const InboxSession &)> changed)
{
    ProviderContainer &container = ref.container();
    // Both listeners hold a copy of the check, so the last snapshot is shared; separate ones would
    // report the same change twice.
    auto last = std::make_shared<InboxSession>(currentInboxSession(container, part));
    auto check = [&container, part, last, changed = std::move(changed)] {
        InboxSession next = currentInboxSession(container, part);
        if (next == *last)
            return;
        *last = next;
        // The snapshot is stored before this call, so a check set off by the callback compares
        // with the new value.
        changed(next);
    };
    ref.listen(authProvider, [check](const auto &, const auto &) { check(); });
    if (part != InboxSessionPart::SignIn)
        ref.listen(userMeProvider, [check](const auto &, const auto &) { check(); });
}

} // namespace melodeck
