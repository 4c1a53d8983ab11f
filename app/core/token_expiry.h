#pragma once

#include <QDateTime>
#include <QString>

#include <chrono>
#include <optional>

namespace melodeck {

// The `exp` of a JSON Web Token's payload as a UTC instant; nothing for any other shape.
// The token is never verified.
std::optional<QDateTime> jwtExpiresAt(const QString &token);
// True when the token has an expiry at most 120 s after `now` (a past one included).
bool shouldRefreshProactively(const QString &token, const QDateTime &now);
// "Token expires in 0:01:30", "Token expiry unknown", or "No token attached" without a token.
QString tokenExpirySummary(const std::optional<QString> &token, const QDateTime &now);
// "-0:01:30" style: hours unpadded, minutes and seconds two digits.
QString formatDuration(std::chrono::milliseconds duration);

} // namespace melodeck
