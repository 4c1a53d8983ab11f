/*
 * Signs users in with a one-time code. /auth/otp creates the user when the address is new, stores
 * the code and announces it through state.say; /auth/token exchanges it for a session. The two
 * handlers share an in-memory count of wrong codes per address, which a new code or a right one
 * clears. Both normalise the address alike, because it is the key in users, otp_codes and that
 * count.
 */
#include "api_error.h"
#include "body_reader.h"
#include "routes.h"

#include <QHash>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <memory>

using namespace Qt::StringLiterals;

namespace melodeck::standin {

namespace {

constexpr qint64 codeLifetimeSeconds = 600;
// Wrong codes allowed per address before its code is void and only a new one helps.
constexpr int wrongCodeLimit = 5;

QString normalizedEmail(const QString &email)
{
    return email.trimmed().toLower();
}

bool isEmail(const QString &email)
{
    static const QRegularExpression pattern(u"^[\\w.+-]+@([\\w-]+\\.)+[\\w-]+$"_s);
    return pattern.match(email).hasMatch();
}

} // namespace

// The handlers hold state and sessions by reference, so both must outlive the routes. The count is
// a shared pointer because it has to live on after this function returns.
void addAuthRoutes(Router &router, ServiceState &state, Sessions &sessions)
{
    // Wrong codes per address since its last code was sent.
    auto wrongCodes = std::make_shared<QHash<QString, int>>();

    router.add(
        u"POST"_s, u"/auth/otp"_s, Access::Device, [&state, wrongCodes](RouteContext &context) {
            const BodyReader body(context.body(), {"email"});
            const QString email = normalizedEmail(body.requiredText("email"));
            if (!isEmail(email))
                throw validationError(u"email"_s, u"Not an e-mail address"_s);
            // Without this, an address that reached the limit would keep getting 429 even with a
            // fresh code.
            wrongCodes->remove(email);
            // A fixed code from the options wins; otherwise the number is padded to six digits, so
            // 1234 becomes "001234".
            const QString code = state.options.fixedCode.value_or(
                u"%1"_s.arg(QRandomGenerator::global()->bounded(1'000'000), 6, 10, QChar(u'0')));
            state.db.transaction([&] {
                // A new address signs up; the add-name screen asks for the name.
                if (!state.db.one(u"SELECT id FROM users WHERE email = ?"_s, {email})) {
                    const QString lang =
                        QString::fromUtf8(context.request().header("lang").value_or("en")).left(8);
                    state.db.insert(u"INSERT INTO users (email, language_code, created_at)"
                                    " VALUES (?, ?, ?)"_s,
                                    {email, lang.isEmpty() ? u"en"_s : lang, state.nowText()});
                }
                // There is one row per address, so a second request replaces the first code, which
                // then stops working.
                state.db.run(
                    u"INSERT INTO otp_codes (email, code, expires_at) VALUES (?, ?, ?)"
                    " ON CONFLICT(email) DO UPDATE SET code = excluded.code,"
                    " expires_at = excluded.expires_at"_s,
                    {email, code, ServiceState::isoText(state.now().addSecs(codeLifetimeSeconds))});
            });
            state.say(u"Sign-in code for %1: %2"_s.arg(email, code));
            return HttpReply::content(nullptr, "Code sent");
        });

    router.add(
        u"POST"_s, u"/auth/token"_s, Access::Device,
        [&state, &sessions, wrongCodes](RouteContext &context) {
            const BodyReader body(context.body(), {"email", "one_time_password"});
            const QString email = normalizedEmail(body.requiredText("email"));
            const QString code = body.requiredText("one_time_password");
            // The first four wrong codes answer 400, and so does the fifth, which also deletes the
            // stored code. From the sixth try on, this answers 429 before looking at the code at
            // all.
            if (wrongCodes->value(email) >= wrongCodeLimit) {
                throw ApiError(429, u"RATE_LIMITED"_s,
                               u"Too many wrong codes; ask for a new code"_s);
            }
            const auto row =
                state.db.one(u"SELECT code, expires_at FROM otp_codes WHERE email = ?"_s, {email});
            // An address without a stored code fails in the same way as a wrong or expired code,
            // and each of these failures counts towards the limit.
            const bool valid =
                row && row->value(0).toString() == code &&
                QDateTime::fromString(row->value(1).toString(), Qt::ISODateWithMs) > state.now();
            if (!valid) {
                if (++(*wrongCodes)[email] >= wrongCodeLimit)
                    state.db.run(u"DELETE FROM otp_codes WHERE email = ?"_s, {email});
                throw ApiError(400, u"AUTH_INVALID_OTP"_s, u"The code is wrong or has expired"_s);
            }
            wrongCodes->remove(email);
            const auto user = state.db.one(u"SELECT id FROM users WHERE email = ?"_s, {email});
            if (!user)
                throw ApiError(404, u"AUTH_USER_NOT_FOUND"_s, u"No such user"_s);
            return state.db.transaction([&] {
                // A code works once. Deleting it shares a transaction with opening the session, so
                // the two belong together.
                state.db.run(u"DELETE FROM otp_codes WHERE email = ?"_s, {email});
                return HttpReply::content(sessions.open(user->value(0).toLongLong()), "Signed in");
            });
        });

    router.add(u"POST"_s, u"/auth/refresh-token"_s, Access::Device,
               [&sessions](RouteContext &context) {
                   const BodyReader body(context.body(), {"access_token", "refresh_token"});
                   // Read only for its kind: a number is refused, while an absent or null token
                   // passes and is not used.
                   body.optionalText("access_token");
                   return HttpReply::content(sessions.refresh(body.requiredText("refresh_token")),
                                             "Token refreshed");
               });

    // Google's identity tokens cannot be checked here.
    router.add(u"POST"_s, u"/auth/google"_s, Access::Device, [](RouteContext &context) {
        const BodyReader body(context.body(), {"id_token", "one_time_password"});
        // A request without the token still gets the 422 for the field rather than the general 400
        // below.
        body.requiredText("id_token");
        throw ApiError(400, u"BAD_REQUEST"_s,
                       u"Google sign-in is not available on the local stand-in; use the e-mail"
                       " code"_s);
        // Not reached; it gives the lambda the return type HttpReply, which would otherwise be
        // void.
        return HttpReply();
    });
}

} // namespace melodeck::standin
