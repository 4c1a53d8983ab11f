#pragma once

#include <QString>

#include <optional>

namespace melodeck {

// The code confirmation of the e-mail sign-in. A copy made without a message has none.
struct OtpState
{
    bool isLoading = false;
    bool hasError = false;
    std::optional<QString> errorMessage;

    OtpState copyWith(std::optional<bool> loading, std::optional<bool> error,
                      std::optional<QString> message = std::nullopt) const
    {
        return OtpState{loading.value_or(isLoading), error.value_or(hasError), std::move(message)};
    }

    friend bool operator==(const OtpState &, const OtpState &) = default;
};

} // namespace melodeck
