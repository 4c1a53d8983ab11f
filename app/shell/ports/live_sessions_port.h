#pragma once

#include "registry/provider.h"

#include <QCoroTask>

#include <functional>
#include <optional>

namespace melodeck {

class ProviderContainer;

// The live sessions as the shell reaches them: the set-list socket's foreground control and
// the running sessions.
struct LiveSessionsPort
{
    // Reading the live set-list lifecycle coordinator once makes it run from then on.
    std::function<void(ProviderContainer &)> startLifecycleCoordinator = [](auto &) {};
    std::function<void(ProviderContainer &)> connectForeground = [](auto &) {};
    std::function<void(ProviderContainer &)> disconnectForeground = [](auto &) {};
    // The live set lists and every live session state are discarded so they reload.
    std::function<void(ProviderContainer &)> discardLiveSessions = [](auto &) {};
    // Reloads the set list's running session; its id, or none when none runs.
    std::function<QCoro::Task<std::optional<qint64>>(ProviderContainer &, qint64)>
        refreshLiveSession =
            [](auto &, auto) -> QCoro::Task<std::optional<qint64>> { co_return std::nullopt; };
};

extern const Provider<LiveSessionsPort> liveSessionsPortProvider;

} // namespace melodeck
