#pragma once

#include "core/realtime_socket_client.h"
#include "registry/provider.h"

#include <functional>
#include <optional>

namespace melodeck {

class ProviderContainer;

// The random part of the realtime sockets' back-off delays, 0 to 349 ms; tests override it
// with a seeded source.
extern const Provider<std::function<Milliseconds()>> realtimeJitterProvider;

// A socket's sources from the registry: the configured base address, the registry's token
// store, the session's one shared refresh (sharedTokenRefreshProvider, which the shared
// client's refreshes join too) and the jitter above. `sessionAccessToken` is the signed-in state's
// token, for when the store holds none. Once the registry is gone the sources give nothing.
RealtimeSocketSources
realtimeSocketSources(ProviderContainer &container,
                      std::function<std::optional<QString>()> sessionAccessToken);

} // namespace melodeck
