#pragma once

#include "registry/provider_container.h"

#include <QUrl>

#include <vector>

namespace melodeck {

// "qrc:/Melodeck/Chat/<name>.qml".
QUrl chatScreenUrl(const QString &name);

// What the chat screens fill at start-up: the shell's chat screens, the set lists' chat
// entry and information views, the share pickers and the share actions of the viewer and
// the songbooks.
std::vector<Override> chatScreensProviderOverrides();

} // namespace melodeck
