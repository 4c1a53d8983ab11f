#pragma once

#include <QString>

#include <optional>

namespace melodeck {

// The e-mail step of sign-in. A copy made without a message has none.
struct LoginState
{
    bool isEmailValid = false;
    bool isLoading = false;
    std::optional<QString> errorMessage;

    LoginState copyWith(std::optional<bool> emailValid, std::optional<bool> loading,
                        std::optional<QString> message = std::nullopt) const
    {
        return LoginState{emailValid.value_or(isEmailValid), loading.value_or(isLoading),
                          std::move(message)};
    }

    friend bool operator==(const LoginState &, const LoginState &) = default;
};

} // namespace melodeck
