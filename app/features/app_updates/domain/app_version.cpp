/*
 * Reads version texts into numbers and orders them by their core. A two-part text is first
 * completed to three parts, so a single grammar then checks every input and its capture groups
 * fill the fields.
 */
#include "features/app_updates/domain/app_version.h"

#include "features/app_updates/domain/app_update_errors.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace melodeck {

// The first differing number decides: 1.10.0 is above 1.9.5 because 10 is compared with 9 as a
// number, and the patch is not looked at.
std::strong_ordering AppVersion::compareCore(const AppVersion &other) const
{
    if (const auto order = major <=> other.major; order != 0)
        return order;
    if (const auto order = minor <=> other.minor; order != 0)
        return order;
    return patch <=> other.patch;
}

AppVersion parseAppVersion(const QString &text)
{
    // Anchored with \z: "$" also matches before a final newline, which is no part of a version.
    static const QRegularExpression shortForm(u"^\\d+\\.\\d+\\z"_s);
    // The grammar of semver.org: numbers without leading zeros, dot-separated identifiers.
    static const QRegularExpression semver(u"^(0|[1-9]\\d*)\\.(0|[1-9]\\d*)\\.(0|[1-9]\\d*)"
                                           "(?:-((?:0|[1-9]\\d*|\\d*[a-zA-Z-][0-9a-zA-Z-]*)(?:\\.(?"
                                           ":0|[1-9]\\d*|\\d*[a-zA-Z-][0-9a-zA-Z-]*))*))?"
                                           "(?:\\+([0-9a-zA-Z-]+(?:\\.[0-9a-zA-Z-]+)*))?\\z"_s);
    // Only a bare two-part text is completed: "1.4" becomes "1.4.0", while "1.4-beta" stays as it
    // is and fails. "01.4" becomes "01.4.0" and then fails on the leading zero.
    const QString full = shortForm.match(text).hasMatch() ? text + u".0"_s : text;
    const QRegularExpressionMatch match = semver.match(full);
    if (!match.hasMatch())
        throw AppUpdateFormatError("Not a version: " + text.toStdString());
    AppVersion version;
    // The grammar sets no limit on digits, so 99999999999999999999.0.0 matches but does not fit 64
    // bits; the flags turn that into an error instead of a version 0.
    bool ok[3] = {};
    version.major = match.captured(1).toULongLong(&ok[0]);
    version.minor = match.captured(2).toULongLong(&ok[1]);
    version.patch = match.captured(3).toULongLong(&ok[2]);
    if (!ok[0] || !ok[1] || !ok[2])
        throw AppUpdateFormatError("Version number out of range: " + text.toStdString());
    // An absent part is captured as an empty string, which is what isPreRelease() tests.
    version.preRelease = match.captured(4);
    version.build = match.captured(5);
    return version;
}

} // namespace melodeck
