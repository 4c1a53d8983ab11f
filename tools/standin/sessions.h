#pragma once

#include "service_state.h"

#include <QDateTime>
#include <QHash>

namespace melodeck::standin {

// Access and refresh tokens. Access tokens are shaped as a JWT whose payload carries `exp`,
// so the client can tell when to refresh; refresh tokens are single-use and rotate.
class Sessions
{
public:
    explicit Sessions(ServiceState &state) : m_state(state) {}

    // The token pair of a new session: {"access_token", "refresh_token"}.
    Json open(qint64 userId);
    // The user of a valid access token, who is active now; otherwise a 401 with the reason's
    // code.
    qint64 authenticate(const QString &accessToken);
    // A new pair for a valid refresh token; the old refresh token stops working.
    Json refresh(const QString &refreshToken);
    void closeAll(qint64 userId);

private:
    QString accessToken(qint64 userId, const QDateTime &expiresAt) const;

    ServiceState &m_state;
    // When each user was last recorded active, so that a burst of requests writes once.
    QHash<qint64, QDateTime> m_recordedActive;
};

} // namespace melodeck::standin
