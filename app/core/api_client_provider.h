#pragma once

#include "core/api_client.h"
#include "registry/provider.h"

#include <memory>

namespace melodeck {

// The shared client. Rebuilt when the device id or the client headers change; creating
// it before the configuration file is loaded fails with NotInitializedError.
extern const Provider<std::shared_ptr<ApiClient>> apiClientProvider;

} // namespace melodeck
