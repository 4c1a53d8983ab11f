#pragma once

#include <QString>

#include <optional>

namespace melodeck {

// The session: whether somebody is signed in, with the tokens recorded at sign-in (or
// found at start-up) and the normalised e-mail address. The tokens are never updated
// afterwards (the HTTP client keeps the stored pair current), so other parts read only
// `isAuthenticated` and `email`.
struct AuthState
{
    bool isAuthenticated = false;
    std::optional<QString> accessToken;
    std::optional<QString> refreshToken;
    std::optional<QString> email;

    static AuthState signedOut() { return {}; }

    friend bool operator==(const AuthState &, const AuthState &) = default;
};

} // namespace melodeck
