#pragma once

#include "registry/provider.h"

#include <QString>
#include <QUrl>

#include <vector>

namespace melodeck {

QUrl appUpdatesScreenUrl(const QString &name);

// Fills the about panel's update section with the update row.
std::vector<Override> appUpdatesScreensProviderOverrides();

} // namespace melodeck
