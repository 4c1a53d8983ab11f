/*
 * Runs a browser sign-in from configuration check to identity token, one attempt at a time.
 * authenticate() starts an attempt or joins the running one; settle() turns its outcome into a
 * shared future, runOnce() creates and tears down the Run, and runStages() walks the stages. The
 * browser's answer arrives separately through handleCallback(), which completes the promise in the
 * Run that runStages() awaits. Timeout, listener failure and cancel() complete that same promise,
 * and the first to do so wins. The access token of the last successful exchange is kept for
 * disconnect() to revoke.
 */
#include "features/auth/data/desktop_google_identity_client.h"

#include "async/clock_timer.h"
#include "core/url_encoded_form.h"
#include "features/auth/data/google_desktop_callback_page.h"
#include "features/auth/data/google_identity_errors.h"
#include "features/auth/data/oauth_error.h"
#include "features/auth/data/oauth_values.h"
#include "json/bounded_json.h"

#include <QCoroFuture>
#include <QCoroNetworkReply>
#include <QLoggingCategory>
#include <QNetworkReply>
#include <QPromise>

#include <nlohmann/json.hpp>

// With info as the default threshold, the debug lines below stay silent until logging rules enable
// this category.
Q_LOGGING_CATEGORY(lcGoogleSignIn, "melodeck.auth.google", QtInfoMsg)

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace melodeck {

namespace {

const auto kClientIdKey = u"GOOGLE_DESKTOP_CLIENT_ID"_s;
const auto kClientSecretKey = u"GOOGLE_DESKTOP_CLIENT_SECRET"_s;
const auto kAuthorizationBaseKey = u"GOOGLE_AUTHORIZATION_BASE_URL"_s;
const auto kTokenBaseKey = u"GOOGLE_TOKEN_BASE_URL"_s;
const auto kInvalidResponseBody = "Invalid sign-in response. Return to Melodeck."_ba;

// A configured endpoint base: https, or http on the loopback address (a local test double).
std::optional<QUrl> endpointBase(const AppConfig &configuration, const QString &key)
{
    const QUrl url(configuration.value(key).value_or(QString()).trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    // Only these two spellings count as loopback, so plain http on ::1 is refused.
    const bool loopback = url.host() == "127.0.0.1"_L1 || url.host() == "localhost"_L1;
    if (url.scheme() != "https"_L1 && !(url.scheme() == "http"_L1 && loopback))
        return std::nullopt;
    return url;
}

QUrl withPath(QUrl base, const QString &path)
{
    // Trailing slashes are dropped because the appended path brings its own: "/v1/" with "/token"
    // gives "/v1/token", and a bare "/" gives "/token".
    QString basePath = base.path();
    while (basePath.endsWith(u'/'))
        basePath.chop(1);
    base.setPath(basePath + path);
    return base;
}

// Anything but a JSON object becomes an empty object, so later lookups find nothing instead of
// failing on an error page or an empty body.
Json parseObject(const QByteArray &body)
{
    Json json = parseJsonOrDiscarded(body);
    return json.is_object() ? json : Json::object();
}

// A missing key, a non-string value and an empty string all come back as an empty string; callers
// cannot tell them apart.
QString textValue(const Json &object, const char *key)
{
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string())
        return {};
    return QString::fromStdString(it->get<std::string>());
}

// A failure of the token endpoint, kept for the diagnostics of the run.
struct TokenEndpointFailure
{
    // Stays 0 when the request failed before any HTTP status arrived.
    int status = 0;
    QString oauth;
    bool missingClientSecret = false;
};

// Rethrows the stored exception to sort it by type, so the log gets a fixed label and not the
// message. The pointer must not be null.
QString failureType(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const GoogleIdentityConfigurationException &) {
        return u"GoogleIdentityConfigurationException"_s;
    } catch (const GoogleIdentityTimeoutException &) {
        return u"GoogleIdentityTimeoutException"_s;
    } catch (const GoogleIdentityStateError &) {
        return u"StateError"_s;
    } catch (const GoogleIdentityFormatError &) {
        return u"FormatException"_s;
    } catch (...) {
        return u"Error"_s;
    }
}

} // namespace

// State of one attempt, shared by the coroutine, the listener and the timer. The promise starts in
// the constructor so that an answer, a timeout or a cancel can complete it before anyone awaits
// the future.
struct DesktopGoogleIdentityClient::Run
{
    explicit Run(Clock &clock) : timer(clock)
    {
        callback.start();
        callbackResult = callback.future();
    }

    bool callbackPending() const { return !callbackResult.isFinished(); }
    void completeCallback(std::optional<QString> code)
    {
        // The first outcome stands and later ones are ignored: if the timeout has already failed
        // the promise, a code arriving afterwards changes nothing.
        if (!callbackPending())
            return;
        callback.addResult(std::move(code));
        callback.finish();
    }
    void failCallback(std::exception_ptr failure)
    {
        if (!callbackPending())
            return;
        callback.setException(failure);
        callback.finish();
    }

    QPromise<std::optional<QString>> callback;
    QFuture<std::optional<QString>> callbackResult;
    // Clears itself when the reply is deleted, so cancel() can test it before aborting.
    QPointer<QNetworkReply> tokenReply;
    std::unique_ptr<LoopbackCallbackListener> listener;
    ClockTimer timer;
    // The last stage entered; runOnce() names it in the failure line.
    QString stage;
    QString state;
    QString verifier;
    QString nonce;
    QString redirectUri;
    QString authority;
    QString logo;
    bool cancelled = false;
    // Set as soon as a request is accepted, before the promise completes, so that a second one in
    // between is turned away.
    bool callbackAccepted = false;
    std::optional<TokenEndpointFailure> tokenFailure;
};

// Identifies an attempt by its address and carries the future that concurrent callers share.
struct DesktopGoogleIdentityClient::InFlight
{
    QFuture<std::optional<QString>> result;
};

// The coroutines call shared_from_this(), so the object must be owned by a shared_ptr from the
// start. Plain new is used because make_shared cannot reach the private constructor.
std::shared_ptr<DesktopGoogleIdentityClient>
DesktopGoogleIdentityClient::create(Dependencies dependencies)
{
    return std::shared_ptr<DesktopGoogleIdentityClient>(
        new DesktopGoogleIdentityClient(std::move(dependencies)));
}

DesktopGoogleIdentityClient::DesktopGoogleIdentityClient(Dependencies dependencies)
    : m_deps(std::move(dependencies))
{
}

DesktopGoogleIdentityClient::~DesktopGoogleIdentityClient() = default;

// Checks the client id and both endpoint bases and throws if one is missing or unusable. The
// client secret is optional and not checked here. The configuration is read afresh on each call.
DesktopGoogleIdentityClient::Endpoints DesktopGoogleIdentityClient::requireConfiguration() const
{
    const AppConfig configuration = m_deps.configuration ? m_deps.configuration() : AppConfig();
    if (configuration.value(kClientIdKey).value_or(QString()).trimmed().isEmpty())
        throw GoogleIdentityConfigurationException("Google sign-in is not configured");
    const auto authorization = endpointBase(configuration, kAuthorizationBaseKey);
    const auto token = endpointBase(configuration, kTokenBaseKey);
    if (!authorization || !token)
        throw GoogleIdentityConfigurationException("Google sign-in endpoints are not configured");
    return Endpoints{withPath(*authorization, u"/o/oauth2/v2/auth"_s),
                     withPath(*token, u"/token"_s), withPath(*token, u"/revoke"_s)};
}

QCoro::Task<void> DesktopGoogleIdentityClient::initialize()
{
    requireConfiguration();
    co_return;
}

QCoro::Task<std::optional<QString>> DesktopGoogleIdentityClient::authenticate()
{
    // Read before the run starts: a run that fails at once is already over when settle returns.
    QFuture<std::optional<QString>> result;
    if (m_inFlight) {
        // A caller arriving during an attempt gets that attempt's outcome; no second browser
        // window opens.
        result = m_inFlight->result;
    } else {
        auto promise = std::make_shared<QPromise<std::optional<QString>>>();
        promise->start();
        auto inFlight = std::make_shared<InFlight>();
        inFlight->result = result = promise->future();
        // Must be stored before settle() is called: settle() runs at once up to its first
        // suspension, and an attempt that fails straight away clears this slot itself. Storing it
        // afterwards would leave a finished attempt in place for later callers to join.
        m_inFlight = inFlight;
        settle(inFlight, promise);
    }
    co_return co_await result;
}

QCoro::Task<void>
DesktopGoogleIdentityClient::settle(std::shared_ptr<InFlight> inFlight,
                                    std::shared_ptr<QPromise<std::optional<QString>>> promise)
{
    // Nobody awaits this task, so the coroutine itself keeps the client alive until the promise is
    // finished.
    auto self = shared_from_this();
    try {
        promise->addResult(co_await runOnce());
    } catch (...) {
        promise->setException(std::current_exception());
    }
    promise->finish();
    // Clears the slot only while it still holds this attempt, so a newer one is not forgotten.
    if (m_inFlight == inFlight)
        m_inFlight.reset();
}

QCoro::Task<std::optional<QString>> DesktopGoogleIdentityClient::runOnce()
{
    auto self = shared_from_this();
    auto run = std::make_shared<Run>(m_deps.clock ? *m_deps.clock : SystemClock::instance());
    m_run = run;
    std::optional<QString> result;
    // The failure is held back so that endRun() closes the listener and timer on success and
    // failure alike, before the result or the exception goes on to settle().
    std::exception_ptr failure;
    try {
        result = co_await runStages(run);
    } catch (...) {
        failure = std::current_exception();
    }
    endRun(run);
    if (!failure)
        co_return result;
    // A token endpoint refusal with HTTP 400 and an error outside the two client errors logs
    // stage=token_exchange, type=StateError and http=400; failures elsewhere end after the type.
    QString line = u"failure stage="_s + run->stage + u" type="_s + failureType(failure);
    if (run->tokenFailure) {
        line += u" http="_s + QString::number(run->tokenFailure->status) + u" oauth="_s +
                run->tokenFailure->oauth + u" missing_client_secret="_s +
                (run->tokenFailure->missingClientSecret ? u"true"_s : u"false"_s);
    }
    qCDebug(lcGoogleSignIn).noquote() << line;
    std::rethrow_exception(failure);
}

QCoro::Task<std::optional<QString>> DesktopGoogleIdentityClient::runStages(std::shared_ptr<Run> run)
{
    run->stage = u"configuration"_s;
    const Endpoints endpoints = requireConfiguration();
    const AppConfig configuration = m_deps.configuration();
    const QString clientId = configuration.value(kClientIdKey).value_or(QString()).trimmed();
    const QString clientSecret =
        configuration.value(kClientSecretKey).value_or(QString()).trimmed();
    // Only the presence of the values is logged. The client id is reported as present without a
    // test because requireConfiguration() has thrown otherwise.
    qCDebug(lcGoogleSignIn).noquote()
        << u"configuration client_id_present=true client_secret_present="_s +
               (clientSecret.isEmpty() ? u"false"_s : u"true"_s);

    // The logo is decoration: if loading fails, the callback page shows the name as text.
    try {
        run->logo = m_deps.loadLogo ? m_deps.loadLogo() : QString();
    } catch (...) {
        run->logo.clear();
    }

    run->stage = u"listener_bind"_s;
    // Three independent values: the state ties the browser's answer to this run, the verifier
    // proves to the token endpoint that the code is redeemed by whoever asked for it, and the
    // nonce ties the identity token to this request.
    run->state = secureRandomUrlToken();
    run->verifier = secureRandomUrlToken();
    run->nonce = secureRandomUrlToken();
    // The Run owns the listener and the timer, so their handlers hold it weakly; a strong pointer
    // would form a cycle and keep the Run alive.
    std::weak_ptr<Run> weakRun = run;
    run->listener = std::make_unique<LoopbackCallbackListener>(
        [this, weakRun](const LoopbackRequest &request,
                        const LoopbackCallbackListener::Respond &respond) {
            handleCallback(weakRun.lock(), request, respond);
        },
        [weakRun](const QString &) {
            if (auto current = weakRun.lock())
                current->failCallback(
                    std::make_exception_ptr(GoogleIdentityStateError("Callback failed")));
        });
    run->listener->listen();
    run->authority = u"127.0.0.1:"_s + QString::number(run->listener->port());
    run->redirectUri = u"http://"_s + run->authority + u"/"_s;
    // The limit, three minutes by default, covers the browser launch and the user's time on
    // Google's pages.
    run->timer.start(m_deps.callbackTimeout, [weakRun] {
        if (auto current = weakRun.lock()) {
            current->failCallback(std::make_exception_ptr(
                GoogleIdentityTimeoutException("Google sign-in timed out")));
        }
    });
    if (run->cancelled)
        co_return std::nullopt;

    run->stage = u"browser_launch"_s;
    QUrl authorization = endpoints.authorization;
    // Only the hash of the verifier goes through the browser; the verifier itself is first sent in
    // the token request.
    const UrlEncodedForm query{{u"client_id"_s, clientId},
                               {u"redirect_uri"_s, run->redirectUri},
                               {u"response_type"_s, u"code"_s},
                               {u"scope"_s, u"openid email profile"_s},
                               {u"state"_s, run->state},
                               {u"nonce"_s, run->nonce},
                               {u"code_challenge"_s, pkceCodeChallenge(run->verifier)},
                               {u"code_challenge_method"_s, u"S256"_s},
                               {u"prompt"_s, u"select_account"_s}};
    authorization.setQuery(QString::fromLatin1(query.encoded()), QUrl::StrictMode);
    if (!m_deps.openUrl || !m_deps.openUrl(authorization))
        throw GoogleIdentityStateError("Could not open the browser");

    run->stage = u"callback_wait"_s;
    const QFuture<std::optional<QString>> callback = run->callbackResult;
    // Continues at once if the promise was completed while the browser was opening. No value means
    // the user declined or cancel() was called; a timeout or a refused authorisation throws here.
    const std::optional<QString> code = co_await callback;
    if (!code || run->cancelled)
        co_return std::nullopt;
    run->timer.stop();

    run->stage = u"token_exchange"_s;
    UrlEncodedForm form{{u"client_id"_s, clientId}};
    // An absent secret is omitted, not sent as an empty field.
    if (!clientSecret.isEmpty())
        form.addField(u"client_secret"_s, clientSecret);
    form.addField(u"code"_s, *code);
    form.addField(u"code_verifier"_s, run->verifier);
    form.addField(u"grant_type"_s, u"authorization_code"_s);
    // Must equal the redirect_uri of the authorisation request, or the token endpoint rejects the
    // code.
    form.addField(u"redirect_uri"_s, run->redirectUri);
    QNetworkRequest request(endpoints.token);
    request.setHeader(QNetworkRequest::ContentTypeHeader, u"application/x-www-form-urlencoded"_s);
    // Redirects are not followed, so the code and secret are not passed on to another address.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(static_cast<int>(m_deps.requestTimeout.count()));
    QNetworkReply *reply = m_network.post(request, form.encoded());
    // Detached from the network manager so that the owner below alone decides its deletion.
    // deleteLater is used because the coroutine may resume from within one of the reply's own
    // signals.
    reply->setParent(nullptr);
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> owner(
        reply, [](QNetworkReply *r) { r->deleteLater(); });
    run->tokenReply = reply;
    co_await qCoro(reply).waitForFinished();
    // Checked before the reply's error: cancel() aborts the request, and that abort must end as a
    // cancellation rather than a failed exchange.
    if (run->cancelled)
        co_return std::nullopt;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const Json body = parseObject(reply->readAll());
    qCDebug(lcGoogleSignIn).noquote()
        << u"token_exchange_response http="_s + QString::number(status);
    // HTTP error statuses also land here, with the OAuth error in the body parsed above.
    // invalid_client and unauthorized_client count as configuration problems; others, such as
    // invalid_grant, as a failed exchange.
    if (reply->error() != QNetworkReply::NoError) {
        const QString error = textValue(body, "error");
        run->tokenFailure = TokenEndpointFailure{status, oauthError(error),
                                                 textValue(body, "error_description") ==
                                                     "client_secret is missing."_L1};
        if (error == "invalid_client"_L1 || error == "unauthorized_client"_L1)
            throw GoogleIdentityConfigurationException("Google rejected the sign-in client");
        throw GoogleIdentityStateError("Google token exchange failed");
    }

    run->stage = u"id_token_validation"_s;
    const QString idToken = textValue(body, "id_token");
    if (idToken.isEmpty())
        throw GoogleIdentityStateError("Missing Google ID token");
    const auto payload = decodeJwtPayload(idToken);
    if (!payload)
        throw GoogleIdentityFormatError("Invalid Google ID token");
    // A token issued for a different sign-in request carries another nonce and is refused.
    if (!payload->is_object() || textValue(*payload, "nonce") != run->nonce)
        throw GoogleIdentityStateError("Invalid Google nonce");

    const auto accessToken = body.find("access_token");
    // Assigned only once the identity token has passed, and cleared when the reply has no access
    // token, so a token from an earlier sign-in does not linger.
    m_googleAccessToken =
        accessToken != body.end() && accessToken->is_string()
            ? std::optional<QString>(QString::fromStdString(accessToken->get<std::string>()))
            : std::nullopt;
    co_return idToken;
}

// Answers each loopback request. A request that does not match gets a 400 and leaves the run
// waiting, so a stray favicon fetch does not end the sign-in.
void DesktopGoogleIdentityClient::handleCallback(const std::shared_ptr<Run> &run,
                                                 const LoopbackRequest &request,
                                                 const LoopbackCallbackListener::Respond &respond)
{
    // Fresh for each response; the header and the page must carry the same value or the browser
    // blocks the page's style and script.
    const QString pageNonce = secureRandomUrlToken();
    LoopbackCallbackListener::Response response;
    response.headers = {
        {"Content-Type", "text/html; charset=utf-8"},
        {"Cache-Control", "no-store"},
        {"Referrer-Policy", "no-referrer"},
        {"Content-Security-Policy",
         (u"default-src 'none'; img-src data:; style-src 'nonce-"_s + pageNonce +
          u"'; script-src 'nonce-"_s + pageNonce + u"'; base-uri 'none'; frame-ancestors 'none'"_s)
             .toLatin1()},
        {"X-Content-Type-Options", "nosniff"}};

    // The run may be gone, hence the null test first. Comparing whole lists demands exactly one
    // Host header and one state: a repeated state fails even if both copies are right.
    const bool valid =
        run && request.method == "GET" && request.path == "/"_L1 &&
        request.headerValues("host") == QList<QByteArray>{run->authority.toLatin1()} &&
        request.query.allQueryItemValues(u"state"_s, QUrl::FullyDecoded) == QStringList{run->state};
    if (!valid || !run->callbackPending() || run->callbackAccepted) {
        response.status = 400;
        response.body = kInvalidResponseBody;
        respond(response);
        return;
    }

    run->callbackAccepted = true;
    // From here a timeout can no longer overtake the answer in hand.
    run->timer.stop();
    const QStringList errors = request.query.allQueryItemValues(u"error"_s, QUrl::FullyDecoded);
    const QStringList codes = request.query.allQueryItemValues(u"code"_s, QUrl::FullyDecoded);
    const bool userCancelled = errors == QStringList{u"access_denied"_s};
    // Needs no error and exactly one non-empty code. Two codes, or no code and no error, match
    // neither case and fail the run below.
    const bool codeReceived = errors.isEmpty() && codes.size() == 1 && !codes.first().isEmpty();
    if (!errors.isEmpty())
        qCDebug(lcGoogleSignIn).noquote()
            << u"callback_error oauth="_s + oauthError(errors.first());
    response.status = 200;
    response.body = googleDesktopCallbackPage(userCancelled, run->logo, pageNonce).toUtf8();
    respond(response);

    if (!run->cancelled && run->callbackPending() && m_deps.focusWindow) {
        try {
            m_deps.focusWindow();
        } catch (...) {
            // Bringing the window forward is a courtesy; the sign-in goes on without it.
        }
    }
    // Tested again because respond() and focusWindow() run other code, which may have cancelled
    // the run meanwhile.
    if (run->cancelled || !run->callbackPending())
        return;
    if (userCancelled)
        run->completeCallback(std::nullopt);
    else if (codeReceived)
        run->completeCallback(codes.first());
    else
        run->failCallback(
            std::make_exception_ptr(GoogleIdentityStateError("Google authorization failed")));
}

// Runs on every outcome. Completing the promise does nothing if an answer came earlier; otherwise
// it leaves no future pending.
void DesktopGoogleIdentityClient::endRun(const std::shared_ptr<Run> &run)
{
    run->timer.stop();
    if (run->listener)
        run->listener->close();
    run->completeCallback(std::nullopt);
    if (m_run == run)
        m_run.reset();
}

QCoro::Task<void> DesktopGoogleIdentityClient::cancel()
{
    auto self = shared_from_this();
    if (m_run) {
        // Set before the abort and the completion, since either may resume the run, which then
        // reads this flag.
        m_run->cancelled = true;
        if (m_run->tokenReply)
            m_run->tokenReply->abort();
        m_run->completeCallback(std::nullopt);
    }
    if (!m_inFlight)
        co_return;
    // Copied because settle() clears m_inFlight while this waits. Awaiting it means the attempt is
    // over when cancel() returns.
    const QFuture<std::optional<QString>> running = m_inFlight->result;
    try {
        co_await running;
    } catch (...) {
        // The run's own caller receives its failure.
    }
}

QCoro::Task<void> DesktopGoogleIdentityClient::signOut()
{
    auto self = shared_from_this();
    // Cancelling first keeps a running exchange from storing a new token after the reset. The
    // token is only forgotten here, not revoked.
    co_await cancel();
    m_googleAccessToken.reset();
}

QCoro::Task<void> DesktopGoogleIdentityClient::disconnect()
{
    auto self = shared_from_this();
    co_await cancel();
    // Taken out before the request, so a second call finds nothing to revoke, even if this
    // revocation fails.
    const auto token = std::exchange(m_googleAccessToken, std::nullopt);
    if (!token)
        co_return;
    const Endpoints endpoints = requireConfiguration();
    QNetworkRequest request(endpoints.revocation);
    request.setHeader(QNetworkRequest::ContentTypeHeader, u"application/x-www-form-urlencoded"_s);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(static_cast<int>(m_deps.requestTimeout.count()));
    QNetworkReply *reply = m_network.post(request, UrlEncodedForm{{u"token"_s, *token}}.encoded());
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> owner(
        reply, [](QNetworkReply *r) { r->deleteLater(); });
    co_await qCoro(reply).waitForFinished();
    if (reply->error() != QNetworkReply::NoError)
        throw GoogleIdentityStateError("Google revocation failed");
}

} // namespace melodeck
