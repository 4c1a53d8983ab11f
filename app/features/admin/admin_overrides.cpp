/*
 * Feeds the account area's admin id port from adminUiUserIdProvider, watching it so that the port
 * follows later changes.
 */
#include "features/admin/admin_overrides.h"

#include "features/account/ports/admin_port.h"
#include "features/admin/application/admin_access.h"

namespace melodeck {

std::vector<Override> adminProviderOverrides()
{
    return {
        adminUiUserIdPortProvider.overrideWith(
            [](Ref &ref) { return ref.watch(adminUiUserIdProvider); }),
    };
}

} // namespace melodeck
