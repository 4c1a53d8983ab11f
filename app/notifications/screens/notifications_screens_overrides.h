#pragma once

#include "registry/provider_container.h"

#include <QString>
#include <QUrl>

#include <vector>

namespace melodeck {

// "qrc:/Melodeck/Notifications/<name>.qml".
QUrl notificationsScreenUrl(const QString &name);

// The inbox screens in the shell's notifications port (with the area's calls), and the
// notification preferences and push status in the account's ports.
std::vector<Override> notificationsScreensProviderOverrides();

} // namespace melodeck
