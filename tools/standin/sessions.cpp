/*
 * Issues, checks, renews and revokes token pairs, each kept as one row of the sessions table.
 * Opening a session inserts the row, authenticating looks the access token up among unrevoked rows
 * and compares the stored expiry with the service clock, and refreshing overwrites both tokens in
 * place. Closing a user's sessions marks the rows revoked, so both lookups miss them from then on.
 */
#include "sessions.h"

#include "admin_activity.h"
#include "api_error.h"

#include <QRandomGenerator>

using namespace Qt::StringLiterals;

namespace melodeck::standin {

namespace {

QByteArray randomBytes(int count)
{
    QByteArray bytes(count, Qt::Uninitialized);
    QRandomGenerator::system()->generate(bytes.begin(), bytes.end());
    return bytes;
}

// Uses the URL alphabet without padding, so 12 bytes give 16 characters and no dot can appear
// inside a token part.
QByteArray base64Url(const QByteArray &bytes)
{
    return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

} // namespace

QString Sessions::accessToken(qint64 userId, const QDateTime &expiresAt) const
{
    const Json header{{"alg", "none"}, {"typ", "JWT"}};
    // Times are whole seconds here, while the row keeps milliseconds, so exp can lie just under a
    // second before the stored expiry. The random jti keeps two tokens of one user from the same
    // second apart.
    const Json payload{{"sub", std::to_string(userId)},
                       {"iat", m_state.now().toSecsSinceEpoch()},
                       {"exp", expiresAt.toSecsSinceEpoch()},
                       {"jti", base64Url(randomBytes(12)).toStdString()}};
    return QString::fromLatin1(base64Url(QByteArray::fromStdString(header.dump())) + '.' +
                               base64Url(QByteArray::fromStdString(payload.dump())) + '.' +
                               base64Url(randomBytes(24)));
}

Json Sessions::open(qint64 userId)
{
    const QDateTime expires = m_state.now().addMSecs(m_state.options.tokenLifetime.count());
    const QString access = accessToken(userId, expires);
    const QString refresh = QString::fromLatin1(randomBytes(32).toHex());
    m_state.db.insert(u"INSERT INTO sessions (user_id, access_token, access_expires_at,"
                      " refresh_token) VALUES (?, ?, ?, ?)"_s,
                      {userId, access, ServiceState::isoText(expires), refresh});
    recordUserActivity(m_state, userId, true);
    // Noted here too, so the first requests after signing in do not record the activity again.
    m_recordedActive.insert(userId, m_state.now());
    return {{"access_token", access.toStdString()}, {"refresh_token", refresh.toStdString()}};
}

qint64 Sessions::authenticate(const QString &accessToken)
{
    if (accessToken.trimmed().isEmpty())
        throw ApiError(401, u"AUTH_NOT_AUTHENTICATED"_s, u"Sign in first"_s);
    const auto row = m_state.db.one(
        u"SELECT user_id, access_expires_at FROM sessions WHERE access_token = ? AND revoked = 0"_s,
        {accessToken});
    if (!row)
        throw ApiError(401, u"AUTH_INVALID_TOKEN"_s, u"The token is not valid"_s);
    const QDateTime expires = QDateTime::fromString(row->value(1).toString(), Qt::ISODateWithMs);
    // A token is already expired at the exact instant of its expiry.
    if (expires <= m_state.now())
        throw ApiError(401, u"AUTH_TOKEN_EXPIRED"_s, u"The token has expired"_s);
    const qint64 userId = row->value(0).toLongLong();
    const auto recorded = m_recordedActive.constFind(userId);
    // After a record at 10:00:00, a request at 10:00:59 writes nothing and one at 10:01:00 writes
    // again. The map lives in memory, so a user's first request after a restart finds no entry and
    // writes.
    if (recorded == m_recordedActive.constEnd() || recorded->secsTo(m_state.now()) >= 60) {
        recordUserActivity(m_state, userId, false);
        m_recordedActive.insert(userId, m_state.now());
    }
    return userId;
}

Json Sessions::refresh(const QString &refreshToken)
{
    if (m_state.options.refuseRefresh)
        throw ApiError(401, u"AUTH_INVALID_TOKEN"_s, u"Token refreshes are refused"_s);
    const auto row = m_state.db.one(
        u"SELECT id, user_id FROM sessions WHERE refresh_token = ? AND revoked = 0"_s,
        {refreshToken});
    if (!row)
        throw ApiError(401, u"AUTH_INVALID_TOKEN"_s, u"The refresh token is not valid"_s);
    const qint64 userId = row->value(1).toLongLong();
    const QDateTime expires = m_state.now().addMSecs(m_state.options.tokenLifetime.count());
    const QString access = accessToken(userId, expires);
    const QString refresh = QString::fromLatin1(randomBytes(32).toHex());
    // The row is reused, so the previous access token stops working together with the previous
    // refresh token, even if it had time left.
    m_state.db.run(u"UPDATE sessions SET access_token = ?, access_expires_at = ?,"
                   " refresh_token = ? WHERE id = ?"_s,
                   {access, ServiceState::isoText(expires), refresh, row->value(0)});
    return {{"access_token", access.toStdString()}, {"refresh_token", refresh.toStdString()}};
}

void Sessions::closeAll(qint64 userId)
{
    m_state.db.run(u"UPDATE sessions SET revoked = 1 WHERE user_id = ?"_s, {userId});
}

} // namespace melodeck::standin
