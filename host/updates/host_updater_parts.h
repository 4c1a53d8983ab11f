#pragma once

#include "updates/feed_updater.h"
#include "updates/install_location.h"
#include "updates/portable_update.h"

#include <memory>

namespace melodeck::host {

// The platform's parts of the update channel. Windows: the feed-driven updater's binding, the
// installer's uninstall entry of this user and the system calls of the portable hand-over.
// Elsewhere there is no feed-driven updater: it refuses every key, so "start" answers
// "configuration", no copy counts as installed, and nothing is handed over.
std::unique_ptr<FeedUpdater> systemFeedUpdater();
std::unique_ptr<InstallLocationSource> systemInstallLocation(const QString &installerId);
std::unique_ptr<PortableUpdateSystem> systemPortableUpdate();

} // namespace melodeck::host
