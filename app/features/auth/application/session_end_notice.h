#pragma once

#include "registry/provider.h"

#include <QString>

#include <memory>
#include <optional>

namespace melodeck {

// The session the shared client could not keep, told to the sign-in screen that follows:
// it says why once and offers the account's address again (sign-out forgets the stored
// one). Kept in memory only.
class SessionEndNotice
{
public:
    void record(QString email) { m_email = std::move(email); }
    // The notice once, with the address of the account that was signed in (may be empty).
    std::optional<QString> take() { return std::exchange(m_email, std::nullopt); }

private:
    std::optional<QString> m_email;
};

extern const Provider<std::shared_ptr<SessionEndNotice>> sessionEndNoticeProvider;

} // namespace melodeck
