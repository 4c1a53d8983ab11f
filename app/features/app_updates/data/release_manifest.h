#pragma once

#include "features/app_updates/domain/app_update.h"

#include <QStringList>
#include <QUrl>

#include <nlohmann/json.hpp>

#include <optional>

namespace melodeck {

// The artifact keys of a platform's releases, in the order tried.
QStringList artifactKeysFor(AppUpdatePlatform platform);

// Whether the entry names a usable artifact: over https any https address with a host; over
// http (a local test source) only the manifest's own origin under
// /melodeck/<version>-b<build>/, without user, query or fragment.
bool isValidArtifact(const nlohmann::ordered_json &entry, const QUrl &manifestUrl,
                     const nlohmann::ordered_json &manifest);

// The release the manifest offers to a desktop platform, when newer than the installed
// program. Throws AppUpdateTypeError for wrong kinds, AppUpdateFormatError ("No installer
// for this platform", or a version that does not parse).
std::optional<AppUpdate> desktopOffer(const nlohmann::ordered_json &manifest,
                                      const QUrl &manifestUrl, AppUpdatePlatform platform,
                                      const AppVersionInfo &installed);

} // namespace melodeck
