/*
 * Reads the user provider's present value once, without waiting for a load.
 */
#include "features/setlists/application/current_user.h"

#include "features/auth/application/user_me_notifier.h"

namespace melodeck {

std::optional<UserResponse> currentUser(ProviderContainer &container)
{
    const AsyncValue<std::optional<UserResponse>> user = container.read(userMeProvider);
    if (!user.valueOrNull())
        return std::nullopt;
    // The loaded value is itself optional and may be empty.
    return *user.valueOrNull();
}

} // namespace melodeck
