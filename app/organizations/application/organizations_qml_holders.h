#pragma once

namespace melodeck {

// Lets screens reach the organisation state holders by name
// (Holder { provider: "organizationAccessPolicyProvider"; key: 7 }).
void registerOrganizationsQmlHolders();

} // namespace melodeck
