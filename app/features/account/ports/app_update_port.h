#pragma once

#include "registry/provider.h"

#include <QUrl>

namespace melodeck {

// The app update section the about panel shows on top of its links (a component without
// inputs), until the updates area overrides it; empty, the panel has no update section.
extern const Provider<QUrl> appUpdateSectionPortProvider;

} // namespace melodeck
