/*
 * Reads the expiry and issue times from a JSON Web Token's payload and judges from them whether to
 * refresh early. instantClaim() parses both and yields nothing for what it cannot read; its
 * callers turn that into no early refresh, the longest window or an unknown expiry. Nothing is
 * stored between calls, and the current time is handed in.
 */
#include "core/token_expiry.h"

#include "json/bounded_json.h"

#include <QByteArray>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

constexpr std::chrono::milliseconds longestEarlyRefreshWindow{120'000};

// A century of seconds: a claim farther from now is no instant the service means, and
// within it no count overflows as milliseconds.
constexpr double kCenturySeconds = 100 * 365.25 * 24 * 3600;

// A numeric claim of the payload as a UTC instant, within a century of `now`.
std::optional<QDateTime> instantClaim(const QString &token, const char *claim, const QDateTime &now)
{
    // The range check further down measures from `now` and needs a valid one.
    if (!now.isValid())
        return std::nullopt;
    const QStringList parts = token.split(u'.');
    if (parts.size() != 3)
        return std::nullopt;
    QByteArray payload = parts.at(1).toLatin1();
    // Base64 never leaves one character over a multiple of four. Two or three are legal without
    // padding, which is put back here: 10 characters become 12.
    if (payload.size() % 4 == 1)
        return std::nullopt;
    while (payload.size() % 4 != 0)
        payload.append('=');
    const auto decoded = QByteArray::fromBase64Encoding(
        payload, QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    const auto json = parseJsonOrDiscarded(decoded.decoded);
    if (json.is_discarded() || !json.is_object())
        return std::nullopt;
    const auto value = json.find(claim);
    if (value == json.end() || !value->is_number())
        return std::nullopt;
    // As a double first, which every integer fits closely enough to be placed in range.
    const double seconds = value->template get<double>();
    const double nowSeconds = double(now.toMSecsSinceEpoch()) / 1000.0;
    // The finiteness test matters for NaN, which would pass the comparison after it.
    if (!std::isfinite(seconds) || std::abs(seconds - nowSeconds) > kCenturySeconds)
        return std::nullopt;
    // Whole seconds are multiplied as integers and stay exact; fractions are rounded, so 1.5 gives
    // 1500. The range check above keeps both from overflowing.
    const qint64 milliseconds = value->is_number_integer()
                                    ? value->template get<qint64>() * 1000
                                    : static_cast<qint64>(std::llround(seconds * 1000.0));
    return QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::UTC);
}

} // namespace

std::optional<QDateTime> jwtExpiresAt(const QString &token, const QDateTime &now)
{
    return instantClaim(token, "exp", now);
}

std::optional<QDateTime> jwtIssuedAt(const QString &token, const QDateTime &now)
{
    return instantClaim(token, "iat", now);
}

std::chrono::milliseconds earlyRefreshWindow(const QString &token, const QDateTime &seenAt)
{
    const auto expiry = jwtExpiresAt(token, seenAt);
    if (!expiry)
        return longestEarlyRefreshWindow;
    const QDateTime start = jwtIssuedAt(token, seenAt).value_or(seenAt);
    if (!start.isValid())
        return longestEarlyRefreshWindow;
    // An `iat` of 1000 and an `exp` of 1100 give a window of 50 s; a lifetime of 600 s halves to
    // 300 and is held to 120. An expiry before the start gives zero, not a negative window.
    const std::chrono::milliseconds half{std::max<qint64>(0, start.msecsTo(*expiry)) / 2};
    return std::min(longestEarlyRefreshWindow, half);
}

bool shouldRefreshProactively(const QString &token, const QDateTime &now, const QDateTime &seenAt)
{
    const auto expiry = jwtExpiresAt(token, now);
    // Without a readable expiry the token never counts as due.
    if (!expiry)
        return false;
    // When `now` stands in, a token without `iat` is measured by its remaining time: 80 s left
    // give a window of 40 s, so it comes due only once expired.
    const QDateTime held = seenAt.isValid() ? seenAt : now;
    // The time left is negative after expiry and the window never is, so an expired token is due.
    return now.msecsTo(*expiry) <= earlyRefreshWindow(token, held).count();
}

QString tokenExpirySummary(const std::optional<QString> &token, const QDateTime &now)
{
    if (!token)
        return u"No token attached"_s;
    const auto expiry = jwtExpiresAt(*token, now);
    if (!expiry)
        return u"Token expiry unknown"_s;
    return u"Token expires in "_s + formatDuration(std::chrono::milliseconds(now.msecsTo(*expiry)));
}

QString formatDuration(std::chrono::milliseconds duration)
{
    const bool negative = duration.count() < 0;
    // The sign is taken before the milliseconds are cut: -90500 gives "-0:01:30" and -500 gives
    // "-0:00:00". Hours do not roll over into days, so 90000 s read "25:00:00".
    const qint64 totalSeconds = std::llabs(duration.count()) / 1000;
    const qint64 hours = totalSeconds / 3600;
    const qint64 minutes = (totalSeconds / 60) % 60;
    const qint64 seconds = totalSeconds % 60;
    return (negative ? u"-"_s : QString()) + QString::number(hours) + u':' +
           u"%1"_s.arg(static_cast<qlonglong>(minutes), 2, 10, QChar(u'0')) + u':' +
           u"%1"_s.arg(static_cast<qlonglong>(seconds), 2, 10, QChar(u'0'));
}

} // namespace melodeck
