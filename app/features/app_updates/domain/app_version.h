#pragma once

#include <QString>

#include <compare>

namespace melodeck {

// A version by Semantic Versioning 2.0.0.
struct AppVersion
{
    quint64 major = 0;
    quint64 minor = 0;
    quint64 patch = 0;
    QString preRelease;
    QString build;

    bool isPreRelease() const { return !preRelease.isEmpty(); }
    // Major, minor and patch alone; the pre-release and build parts take no part.
    std::strong_ordering compareCore(const AppVersion &other) const;
    bool operator==(const AppVersion &other) const = default;
};

// Reads a version: "1.4" reads as 1.4.0, anything else must be a full SemVer 2.0.0 text.
// Throws AppUpdateFormatError.
AppVersion parseAppVersion(const QString &text);

} // namespace melodeck
