#pragma once

#include "registry/provider.h"

#include <QString>
#include <QUrl>

#include <vector>

namespace melodeck {

QUrl appUpdatesScreenUrl(const QString &name);

// Fills the about panel's update section with the update row and the homes' attention
// digest's update slot with the update card.
std::vector<Override> appUpdatesScreensProviderOverrides();

} // namespace melodeck
