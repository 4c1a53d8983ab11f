#pragma once

#include "registry/provider_container.h"

#include <QUrl>

#include <vector>

namespace melodeck {

// The account area's answers to the other areas: the shell's account tab and settings
// screen, the settings behind the notation, the viewer's display defaults, the editor's
// inline suggestions and the settings the current user's record brings.
std::vector<Override> accountProviderOverrides();
// "qrc:/Melodeck/Account/<name>.qml".
QUrl accountScreenUrl(const QString &name);
// The account's state holders that screens reach by name.
void registerAccountQmlHolders();

} // namespace melodeck
