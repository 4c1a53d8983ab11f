#pragma once

#include "registry/notifier.h"
#include "registry/provider.h"
#include "shell/ports/notifications_port.h"

#include <optional>

namespace melodeck {

// The channel of numbered navigation commands from notification taps, announcement actions
// and in-app links to the main screen, which takes each command once. Numbers grow for the
// life of the process, across sign-outs, so that none is used twice.
class NotificationTapNavigationNotifier : public Notifier<std::optional<NotificationTapCommand>>
{
    Q_OBJECT
public:
    explicit NotificationTapNavigationNotifier(Ref &ref)
        : Notifier<std::optional<NotificationTapCommand>>(ref, std::nullopt)
    {
    }

    // Replaces a command not yet taken.
    void dispatch(const NotificationTapDestination &destination);
    // True, emptying the channel, only when it holds the command `id`.
    bool consume(int id);
    void clear() { setState(std::nullopt); }

private:
    int m_counter = 0;
};

extern const NotifierProvider<NotificationTapNavigationNotifier> notificationTapNavigationProvider;

} // namespace melodeck
