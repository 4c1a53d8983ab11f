#pragma once

#include <QString>

#include <optional>

namespace melodeck {

// The Google sign-in: a request running, the last failure as the last part of an
// "auth." translation key, and the address awaiting a confirmation code.
struct GoogleLoginState
{
    bool isLoading = false;
    std::optional<QString> errorKey;
    std::optional<QString> confirmationEmail;

    friend bool operator==(const GoogleLoginState &, const GoogleLoginState &) = default;
};

} // namespace melodeck
