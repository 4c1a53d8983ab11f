#pragma once

#include "registry/provider_container.h"
#include "shell/ports/notifications_port.h"

#include <vector>

namespace melodeck {

// The calls of the shell's notifications port; the notification screens add their screens
// and fill the port with it.
NotificationsPort notificationsDataPort();

// What the notifications fill of the shell beside the port: the watched inbox count, tap
// command and home announcements.
std::vector<Override> notificationsShellOverrides();

} // namespace melodeck
