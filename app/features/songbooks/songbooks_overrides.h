#pragma once

#include "registry/provider_base.h"

#include <QString>
#include <QUrl>

#include <vector>

namespace melodeck {

struct Override;

// "qrc:/Melodeck/Songbooks/<name>.qml".
QUrl songbooksScreenUrl(const QString &name);

// The songbook screens in the shell's songbooks port (tabs, one songbook, and the cover card,
// cover icon, create dialog and cover palette of the homes), and the cover icon the
// library's dialogs show.
std::vector<Override> songbooksProviderOverrides();

} // namespace melodeck
