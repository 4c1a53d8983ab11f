#pragma once

#include "features/auth/data/google_identity_client.h"
#include "registry/provider.h"

#include <memory>

namespace melodeck {

// The desktop Google client: the configuration file, the system browser (urlOpenerProvider),
// the main window's focus, the application logo and the registry's clock. A run still in
// progress is cancelled when the provider goes away.
extern const Provider<std::shared_ptr<GoogleIdentityClient>> googleIdentityClientProvider;

} // namespace melodeck
