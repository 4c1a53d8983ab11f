/*
 * Builds the cache keys of settings around one normalised user scope, so that spellings of an
 * e-mail that differ in case or outer blanks share their entries.
 */
#include "core/settings_cache_keys.h"

#include <QUrl>

using namespace Qt::StringLiterals;

namespace melodeck {

QString normalizedUserScope(const std::optional<QString> &userScope)
{
    const QString trimmed = userScope ? userScope->trimmed() : QString();
    // No scope and a scope of blanks alone both arrive here empty and share one name.
    if (trimmed.isEmpty())
        return u"signed-out"_s;
    // The same unreserved set as a URI component encoder: letters, digits and -_.!~*'().
    return QString::fromLatin1(QUrl::toPercentEncoding(trimmed.toLower(), "!~*'()"));
}

QString settingsAccountCacheKey(const QString &settingKey, const std::optional<QString> &userScope)
{
    return u"settings:"_s + normalizedUserScope(userScope) + u":account:"_s + settingKey;
}

QString settingsDeviceCacheKey(const QString &settingKey, const QString &deviceId,
                               const std::optional<QString> &userScope)
{
    return u"settings:"_s + normalizedUserScope(userScope) + u":device:"_s + deviceId + u':' +
           settingKey;
}

QString settingsCacheScope(const QString &deviceId, const std::optional<QString> &userScope)
{
    return normalizedUserScope(userScope) + u':' + deviceId;
}

} // namespace melodeck
