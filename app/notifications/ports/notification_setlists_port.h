#pragma once

#include "registry/provider.h"

#include <QSet>

#include <functional>

namespace melodeck {

class ProviderContainer;

// What the inbox and push handling ask of the set lists beyond the shell's set-list port.
// The set lists fill it when they land; until then nothing is cached, so each call does
// nothing and no detail screen is open.
struct NotificationSetlistsPort
{
    // Adds one unread chat message to the cached set list (no request).
    std::function<void(ProviderContainer &, qint64)> markChatUnreadLocally = [](auto &, auto) {};
    // Fetches one set list's detail again and patches its row.
    std::function<void(ProviderContainer &, qint64)> refreshSetlist = [](auto &, auto) {};
    // Makes the set-list list load again on next use.
    std::function<void(ProviderContainer &)> invalidateSetlists = [](auto &) {};
    // The set lists whose detail screen is open.
    std::function<QSet<qint64>(ProviderContainer &)> activeSetlistDetailIds = [](auto &) {
        return QSet<qint64>();
    };
};

extern const Provider<NotificationSetlistsPort> notificationSetlistsPortProvider;

} // namespace melodeck
