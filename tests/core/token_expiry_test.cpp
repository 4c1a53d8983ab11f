/*
 * Checks how a token's expiry is read, described and used to decide on an early refresh, how
 * durations are formatted, and how secrets are blanked out of text. Most checks are tables: a data
 * function adds rows, and its partner fetches one row by column name and compares. The expiry
 * checks pass in a fixed time, noon UTC on 2026-01-01, so the results don't depend on the
 * machine's clock.
 */
#include "client_test_support.h"
#include "core/log_redaction.h"
#include "core/token_expiry.h"
#include "deep_json.h"

#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The payload goes in as raw bytes and isn't parsed here, so rows can carry broken JSON. The
// signature is plain text, not a computed one.
QString tokenWithPayload(const QByteArray &payload)
{
    const auto encode = [](const QByteArray &bytes) {
        return QString::fromLatin1(
            bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    };
    return encode(R"({"alg":"none"})") + u'.' + encode(payload) + u".sig"_s;
}

} // namespace

// Qt Test pairs slots by name: `expiry_data` fills the table, then `expiry` runs once per row.
// Renaming one without the other breaks the pair. The class sits in a .cpp, so the moc include at
// the end is needed.
class TokenExpiryTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void expiry_data();
    void expiry();
    void summary();
    void earlyWindow_data();
    void earlyWindow();
    void duration_data();
    void duration();
    void redaction_data();
    void redaction();
};

void TokenExpiryTest::expiry_data()
{
    QTest::addColumn<QString>("token");
    QTest::addColumn<qint64>("expectedMs"); // -1: no expiry

    QTest::newRow("integer seconds")
        << tokenWithPayload(R"({"exp":1767268800})") << qint64(1767268800000);
    // 1767268800.2346 s is 1767268800234.6 ms, which rounds to 235; cutting the fraction off would
    // give 234.
    QTest::newRow("fraction rounded to the millisecond")
        << tokenWithPayload(R"({"exp":1767268800.2346})") << qint64(1767268800235);
    QTest::newRow("payload needing padding")
        << tokenWithPayload(R"({"exp":1767268800,"s":"ab"})") << qint64(1767268800000);
    QTest::newRow("two parts") << u"abc.def"_s << qint64(-1);
    // An `exp` of 1 is in 1970, within a century of the test's time, so only the extra part can
    // make this token unreadable.
    QTest::newRow("four parts") << tokenWithPayload(R"({"exp":1})") + u".x"_s << qint64(-1);
    QTest::newRow("not base64") << u"a.%%%.c"_s << qint64(-1);
    QTest::newRow("payload not JSON") << tokenWithPayload("exp=1") << qint64(-1);
    QTest::newRow("payload a list") << tokenWithPayload("[1]") << qint64(-1);
    // The same number as in the first row, but quoted: a string is not converted.
    QTest::newRow("exp as text") << tokenWithPayload(R"({"exp":"1767268800"})") << qint64(-1);
    QTest::newRow("no exp") << tokenWithPayload(R"({"sub":"x"})") << qint64(-1);
    QTest::newRow("a deep value before the expiry")
        << tokenWithPayload("{\"x\":" + nestedLists() + ",\"exp\":1767268800}") << qint64(-1);
    QTest::newRow("empty") << QString() << qint64(-1);
    // Within a century of now (2026-01-01) an expiry is read; past it, it is none, since its
    // seconds would overflow as milliseconds.
    QTest::newRow("99 years ahead")
        << tokenWithPayload(R"({"exp":4891363200})") << qint64(4891363200000);
    // Midnight on 1926-01-01, twelve hours more than a century before the test's noon.
    QTest::newRow("a century back") << tokenWithPayload(R"({"exp":-1388534400})") << qint64(-1);
    // As milliseconds this is about 9.007e18, which still fits a qint64, so the row tests the
    // century limit itself.
    QTest::newRow("2^53 s") << tokenWithPayload(R"({"exp":9007199254740992})") << qint64(-1);
    QTest::newRow("2^63-1 s") << tokenWithPayload(R"({"exp":9223372036854775807})") << qint64(-1);
    QTest::newRow("-2^63 s") << tokenWithPayload(R"({"exp":-9223372036854775808})") << qint64(-1);
    // Too large for a qint64 even as seconds, before any conversion to milliseconds.
    QTest::newRow("2^64-1 s") << tokenWithPayload(R"({"exp":18446744073709551615})") << qint64(-1);
    QTest::newRow("1e300 s") << tokenWithPayload(R"({"exp":1e300})") << qint64(-1);
}

void TokenExpiryTest::expiry()
{
    QFETCH(QString, token);
    QFETCH(qint64, expectedMs);
    // A named local, so it lives until the slot returns and covers the parse below; an unnamed
    // temporary would be gone after its own statement.
    const SmallStack stack;
    const auto expiry = jwtExpiresAt(token, QDateTime(QDate(2026, 1, 1), QTime(12, 0), Qt::UTC));
    if (expectedMs < 0) {
        QCOMPARE(expiry.has_value(), false);
        return;
    }
    // On failure QVERIFY returns from the slot, so the empty optional is not dereferenced below.
    QVERIFY(expiry);
    QCOMPARE(expiry->toMSecsSinceEpoch(), expectedMs);
    // Epoch milliseconds are the same in any time zone, so the UTC form needs its own check.
    QCOMPARE(expiry->timeSpec(), Qt::UTC);
}

void TokenExpiryTest::summary()
{
    const QDateTime now(QDate(2026, 1, 1), QTime(12, 0), Qt::UTC);
    QCOMPARE(tokenExpirySummary(std::nullopt, now), u"No token attached"_s);
    QCOMPARE(tokenExpirySummary(u"opaque"_s, now), u"Token expiry unknown"_s);
    QCOMPARE(tokenExpirySummary(jwtExpiringAt(now.addSecs(90)), now),
             u"Token expires in 0:01:30"_s);
    QCOMPARE(tokenExpirySummary(jwtExpiringAt(now.addSecs(-90)), now),
             u"Token expires in -0:01:30"_s);
    // The limit is inclusive: 120 s left refreshes, 121 s does not.
    QCOMPARE(shouldRefreshProactively(jwtExpiringAt(now.addSecs(120)), now), true);
    QCOMPARE(shouldRefreshProactively(jwtExpiringAt(now.addSecs(121)), now), false);
}

void TokenExpiryTest::earlyWindow_data()
{
    QTest::addColumn<int>("lifetimeSeconds"); // -1: no `iat`, held for 10 s before expiry
    QTest::addColumn<int>("secondsLeft");
    QTest::addColumn<bool>("refreshNow");

    // 120 s, or half the lifetime when that is shorter.
    QTest::newRow("1 h token, 120 s left") << 3600 << 120 << true;
    QTest::newRow("1 h token, 121 s left") << 3600 << 121 << false;
    QTest::newRow("4 min token, 120 s left") << 240 << 120 << true;
    // Half of 45 s is 22.5 s, so 23 s left is still too early and 22 s is due.
    QTest::newRow("45 s token, 23 s left") << 45 << 23 << false;
    QTest::newRow("45 s token, 22 s left") << 45 << 22 << true;
    QTest::newRow("5 s token, 3 s left") << 5 << 3 << false;
    QTest::newRow("5 s token, 2 s left") << 5 << 2 << true;
    QTest::newRow("no iat, held 10 s, 6 s left") << -1 << 6 << false;
    QTest::newRow("no iat, held 10 s, 5 s left") << -1 << 5 << true;
    QTest::newRow("expired") << 5 << -1 << true;
}

void TokenExpiryTest::earlyWindow()
{
    QFETCH(int, lifetimeSeconds);
    QFETCH(int, secondsLeft);
    QFETCH(bool, refreshNow);

    const QDateTime now(QDate(2026, 1, 1), QTime(12, 0), Qt::UTC);
    const QDateTime expiry = now.addSecs(secondsLeft);
    const auto lifetime =
        lifetimeSeconds < 0 ? std::nullopt : std::optional<std::chrono::seconds>(lifetimeSeconds);
    const QString token = jwtExpiringAt(expiry, u"u"_s, lifetime);
    // Without `iat`, the 10 s from here to expiry stand in for the lifetime, giving a 5 s window.
    // Rows with `iat` pass it too: the 1 h token due at 120 s shows that `iat` takes precedence.
    const QDateTime heldSince = expiry.addSecs(-10);
    QCOMPARE(shouldRefreshProactively(token, now, heldSince), refreshNow);
}

void TokenExpiryTest::duration_data()
{
    QTest::addColumn<qint64>("milliseconds");
    QTest::addColumn<QString>("expected");

    QTest::newRow("90 s") << qint64(90'000) << u"0:01:30"_s;
    QTest::newRow("minus 90 s") << qint64(-90'000) << u"-0:01:30"_s;
    // Hours run past 24 instead of turning into days.
    QTest::newRow("26 hours") << qint64(26 * 3'600'000LL) << u"26:00:00"_s;
    QTest::newRow("zero") << qint64(0) << u"0:00:00"_s;
    QTest::newRow("fraction dropped") << qint64(59'999) << u"0:00:59"_s;
}

void TokenExpiryTest::duration()
{
    QFETCH(qint64, milliseconds);
    QFETCH(QString, expected);
    QCOMPARE(formatDuration(std::chrono::milliseconds(milliseconds)), expected);
}

void TokenExpiryTest::redaction_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("token in a query")
        << u"ws://h/ws/chat?token=abc.def&x=1"_s << u"ws://h/ws/chat?token=<redacted>&x=1"_s;
    QTest::newRow("access and refresh tokens")
        << u"a?access_token=A1&refresh_token=R1"_s
        << u"a?access_token=<redacted>&refresh_token=<redacted>"_s;
    // The escaped quote is part of the value: stopping at it would leave the end of the secret in
    // the text.
    QTest::newRow("JSON fields")
        << uR"({"access_token": "A1", "token":"T\"2", "id":3})"_s
        << uR"({"access_token": "<redacted>", "token":"<redacted>", "id":3})"_s;
    // Names must match whole: `mytoken` has no underscore before `token`, unlike
    // `device_push_token` below, which is redacted.
    QTest::newRow("other names untouched") << u"?tokens=1&mytoken=2&error_code=E&codes=3"_s
                                           << u"?tokens=1&mytoken=2&error_code=E&codes=3"_s;
    QTest::newRow("sign-in exchange form")
        << u"code=C1&code_verifier=V1&client_secret=S1&redirect_uri=x"_s
        << u"code=<redacted>&code_verifier=<redacted>&client_secret=<redacted>&redirect_uri=x"_s;
    QTest::newRow("any token name") << u"?id_token=I&device_push_token=P"_s
                                    << u"?id_token=<redacted>&device_push_token=<redacted>"_s;
    QTest::newRow("JSON secrets")
        << uR"({"id_token":"I", "client_secret": "S", "code":"C", "scope":"s"})"_s
        << uR"({"id_token":"<redacted>", "client_secret": "<redacted>", "code":"<redacted>", "scope":"s"})"_s;
}

void TokenExpiryTest::redaction()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(redactTokens(text), expected);
    // Uses nothing from the row, so it repeats unchanged for each one.
    QCOMPARE(redactedUrl(QUrl(u"wss://h.test/ws/setlist?token=secret"_s)),
             u"wss://h.test/ws/setlist?token=<redacted>"_s);
}

QTEST_MAIN(TokenExpiryTest)
#include "token_expiry_test.moc"
