#pragma once

#include "registry/provider.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace melodeck {

class ProviderContainer;

// A running live session the user can see, as the homes read it.
struct LiveSessionSummary
{
    qint64 setlistId = 0;
    qint64 sessionId = 0;
    // Empty when the service gave none.
    QString setlistTitle;

    bool operator==(const LiveSessionSummary &) const = default;
    // { setlistId, sessionId, setlistTitle }.
    QVariantMap toVariant() const;
};

// The live sessions as the shell reaches them: the set-list socket's foreground control and
// the running sessions.
struct LiveSessionsPort
{
    // The live badge: `compact` (the dot alone) or the dot and its text. Empty until the
    // live sessions land: the homes show no badge.
    QUrl liveBadge;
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

// The running live sessions the user can see: none until the live sessions fill it, else
// their asynchronous list. Watched.
extern const Provider<std::optional<AsyncValue<QList<LiveSessionSummary>>>>
    liveSetlistsPortProvider;

} // namespace melodeck
