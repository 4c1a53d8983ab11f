#pragma once

#include "../library/library_fixture.h"
#include "import_json.h"
#include "theme/session_email_provider.h"

namespace melodeck::test {

// A signed-in registry (ann@example.com) whose client talks to the fake service; the
// session's e-mail follows the test session as it does in the program.
struct ImportFixture : LibraryFixture
{
    explicit ImportFixture(std::vector<Override> overrides = {},
                           std::optional<QString> email = QStringLiteral("ann@example.com"))
        : LibraryFixture(withSessionEmail(std::move(overrides)), email)
    {
    }

    static std::vector<Override> withSessionEmail(std::vector<Override> overrides)
    {
        overrides.push_back(
            sessionEmailProvider.overrideWith([](Ref &ref) -> std::optional<QString> {
                const AsyncValue<AuthState> session = ref.watch(authProvider);
                if (!session.hasValue() || !session.value().isAuthenticated)
                    return std::nullopt;
                return session.value().email;
            }));
        return overrides;
    }
};

// Runs a task that never throws to its end.
inline bool ran(QCoro::Task<> task)
{
    const Outcome<void> outcome = settle(std::move(task));
    return outcome.finished && !outcome.error;
}

} // namespace melodeck::test
