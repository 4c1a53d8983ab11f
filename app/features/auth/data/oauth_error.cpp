/*
 * Passes a listed code through unchanged and turns everything else into "unknown"; the comparison
 * is exact, so an empty code or "Invalid_Grant" becomes "unknown" too.
 */
#include "features/auth/data/oauth_error.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace melodeck {

QString oauthError(const QString &code)
{
    static const QStringList known{
        u"invalid_request"_s,     u"invalid_client"_s,         u"invalid_grant"_s,
        u"unauthorized_client"_s, u"unsupported_grant_type"_s, u"invalid_scope"_s,
        u"access_denied"_s,       u"server_error"_s,           u"temporarily_unavailable"_s};
    return known.contains(code) ? code : u"unknown"_s;
}

} // namespace melodeck
