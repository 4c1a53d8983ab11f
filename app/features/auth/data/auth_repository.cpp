/*
 * Builds one POST request per sign-in step, sends it through the shared client and, where the
 * service answers with tokens, unwraps them from the standard response envelope. Both mail steps
 * normalise the address the same way, so a code requested for one spelling can be confirmed with
 * another that normalises alike.
 */
#include "features/auth/data/auth_repository.h"

#include "core/api_client_provider.h"
#include "features/auth/domain/email_rules.h"
#include "models/api/standard_response.h"

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace melodeck {

namespace {

// Throws whatever the envelope or token parser throws, so a malformed reply surfaces to the
// awaiting caller.
TokenPair tokenPairOf(const ApiResponse &response)
{
    return StandardResponse<TokenPair>::fromJson(response.data, &TokenPair::fromJson).content();
}

} // namespace

QCoro::Task<void> AuthRepository::requestOtp(QString email, std::optional<QString> languageCode)
{
    ApiRequest request;
    request.method = u"POST"_s;
    request.path = u"/auth/otp"_s;
    // The nested braces make a JSON object with one key, not an array: a list of pairs led by
    // strings is read as key and value.
    request.body = Json{{"email", normalizeEmail(email).toStdString()}};
    if (languageCode)
        request.headers.set(u"lang"_s, *languageCode);
    co_await m_client->send(std::move(request));
}

QCoro::Task<TokenPair> AuthRepository::confirmOtp(QString email, QString code)
{
    ApiRequest request;
    request.method = u"POST"_s;
    request.path = u"/auth/token"_s;
    request.body = Json{{"email", normalizeEmail(email).toStdString()},
                        {"one_time_password", code.toStdString()}};
    co_return tokenPairOf(co_await m_client->send(std::move(request)));
}

QCoro::Task<TokenPair> AuthRepository::signInWithGoogle(QString idToken, QString languageCode,
                                                        std::optional<QString> oneTimePassword)
{
    ApiRequest request;
    request.method = u"POST"_s;
    request.path = u"/auth/google"_s;
    Json body{{"id_token", idToken.toStdString()}};
    // Without a one-time password the key is left out altogether rather than sent as null.
    if (oneTimePassword)
        body["one_time_password"] = oneTimePassword->toStdString();
    request.body = std::move(body);
    request.headers.set(u"lang"_s, languageCode);
    co_return tokenPairOf(co_await m_client->send(std::move(request)));
}

const Provider<std::shared_ptr<AuthRepository>> authRepositoryProvider{
    u"authRepositoryProvider"_s,
    [](Ref &ref) { return std::make_shared<AuthRepository>(ref.watch(apiClientProvider)); }};

} // namespace melodeck
