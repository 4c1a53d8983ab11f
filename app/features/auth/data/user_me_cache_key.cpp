/*
 * The address is normalised first, so spellings that differ in case or outer spaces share one
 * entry; with neither part the key is just "user_me_cache".
 */
#include "features/auth/data/user_me_cache_key.h"

#include "features/auth/domain/email_rules.h"

using namespace Qt::StringLiterals;

namespace melodeck {

QString userMeCacheKey(const std::optional<QString> &email, const QString &deviceId)
{
    QString key = u"user_me_cache"_s;
    if (const auto normalized = normalizeOptionalEmail(email))
        key += u':' + *normalized;
    if (!deviceId.isEmpty())
        key += u':' + deviceId;
    return key;
}

} // namespace melodeck
