#pragma once

#include "registry/provider.h"

#include <QString>

namespace melodeck {

// The application's version (such as 3.1.0) and build number (such as 12).
struct AppVersionInfo
{
    QString version;
    QString build;

    // "3.1.0 (12)".
    QString combined() const { return version + QStringLiteral(" (") + build + u')'; }
    bool operator==(const AppVersionInfo &other) const = default;

    // What this program was built as.
    static AppVersionInfo current();
};

extern const FutureProvider<AppVersionInfo> appVersionInfoProvider;

} // namespace melodeck
