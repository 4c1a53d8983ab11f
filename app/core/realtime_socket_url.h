#pragma once

#include "async/clock.h"

#include <QString>
#include <QUrl>

namespace melodeck {

// The address of a realtime socket: "wss" for an "https" base and "ws" otherwise, the base's
// host and explicit port (else 443 or 80), `path` alone (the base's own path is not used)
// and the access token as the one query item "token", as the service expects it.
QUrl realtimeSocketUrl(const QUrl &baseUrl, const QString &path, const QString &token);

// False for a "ws" address to anything but a loopback host: the token rides in the address
// and would cross the network in the clear.
bool isAllowedRealtimeUrl(const QUrl &url);

// A delay in log lines: whole milliseconds with "ms" below a second, else seconds with one
// decimal and "s".
QString realtimeDelayText(Milliseconds delay);

} // namespace melodeck
