#pragma once

#include "shell/ports/notifications_port.h"

#include <QString>

#include <nlohmann/json.hpp>

namespace melodeck {

// Where opening a notification leads, from its type (any case) and its data.
NotificationTapDestination
notificationTapDestinationFromNotification(const nlohmann::ordered_json &data, const QString &type);

// The live-session types that open a set list's live view.
bool opensLiveSetlistSession(const QString &upperCaseType);

} // namespace melodeck
