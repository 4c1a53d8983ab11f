#pragma once

#include <QDateTime>
#include <QString>

#include <chrono>
#include <optional>

namespace melodeck {

// The `exp` of a JSON Web Token's payload as a UTC instant; nothing for any other shape, nor
// for an instant more than a century from `now` (seconds that far would overflow as
// milliseconds, and no token is issued for them). The token is never verified.
std::optional<QDateTime> jwtExpiresAt(const QString &token, const QDateTime &now);
// The `iat` of a JSON Web Token's payload as a UTC instant, read like `exp`.
std::optional<QDateTime> jwtIssuedAt(const QString &token, const QDateTime &now);
// How long before its expiry a token is refreshed: 120 s, or half its lifetime when that is
// shorter, so that a short-lived token is not refreshed before every request. The lifetime
// runs from the token's `iat`, or from `seenAt` (when this program first held it) without one.
std::chrono::milliseconds earlyRefreshWindow(const QString &token, const QDateTime &seenAt);
// True when the token has an expiry at most the early window after `now` (a past one
// included). `seenAt` is when the program first held the token; `now` when unknown.
bool shouldRefreshProactively(const QString &token, const QDateTime &now,
                              const QDateTime &seenAt = {});
// "Token expires in 0:01:30", "Token expiry unknown", or "No token attached" without a token.
QString tokenExpirySummary(const std::optional<QString> &token, const QDateTime &now);
// "-0:01:30" style: hours unpadded, minutes and seconds two digits.
QString formatDuration(std::chrono::milliseconds duration);

} // namespace melodeck
