#pragma once

#include <QString>
#include <QUrl>

#include <vector>

namespace melodeck {

struct Override;

// A screen or control of the Melodeck.Setlists module by its file name.
QUrl setlistsScreenUrl(const QString &name);

// What the set-list screens fill in at start-up: the shell's set-list port (with the data's
// calls, the homes' summary card and create dialog, and the live performance) and the
// notifications' set-list port.
std::vector<Override> setlistsScreensProviderOverrides();

} // namespace melodeck
