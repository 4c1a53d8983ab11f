/*
 * Carries requests through two serial stages around the transport. send(), which the verb helpers
 * end in, runs runRequestStage(), then the transport, and hands an ApiClientError to
 * runErrorStage(), which rethrows it or passes it to recoverFromRejection(). Recovery tries a
 * newer stored token, then a refresh, and ends in handleUnauthorized() when neither keeps the
 * session. A repeat goes through the request stage again but straight to the transport, so its
 * failure returns to recovery and does not enter the error stage a second time.
 */
#include "core/api_client.h"

#include "core/api_log.h"
#include "core/auth_error_checks.h"
#include "core/correlation_id.h"
#include "core/failure_summary.h"
#include "core/lost_organization_access.h"
#include "core/token_expiry.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

const QString tokenHeader = u"token"_s;
const QString correlationHeader = u"X-Correlation-ID"_s;

QString orNull(const std::optional<QString> &text)
{
    return text ? *text : u"null"_s;
}

QString orNull(const std::optional<int> &number)
{
    return number ? QString::number(*number) : u"null"_s;
}

std::optional<QString> codeOf(const ApiClientError &error)
{
    return error.response() ? apiErrorCode(*error.response()) : std::nullopt;
}

void log(const QString &line)
{
    qCDebug(lcApi).noquote() << line;
}

} // namespace

std::shared_ptr<ApiClient> ApiClient::create(ApiClientSetup setup)
{
    // The constructor is private, so std::make_shared cannot reach it. The client has to live in a
    // shared_ptr, because its coroutines call shared_from_this().
    return std::shared_ptr<ApiClient>(new ApiClient(std::move(setup)));
}

// The transport is built from m_setup, not from the moved-from parameter, which relies on m_setup
// being declared before m_transport. The clock is dereferenced here, so it must be set.
ApiClient::ApiClient(ApiClientSetup setup)
    : m_setup(std::move(setup)), m_transport(m_setup.baseUrl, *m_setup.clock, m_setup.limits)
{
}

QCoro::Task<ApiResponse> ApiClient::send(ApiRequest request)
{
    // Requests in flight keep the client even after the registry replaced it.
    const auto self = shared_from_this();
    // co_await is not allowed inside a catch handler, so the error is copied out and handled after
    // the block. Exceptions of other types leave send() as they are.
    std::optional<ApiClientError> failure;
    try {
        ApiRequest prepared = co_await runRequestStage(std::move(request));
        co_return co_await m_transport.send(std::move(prepared));
    } catch (const ApiClientError &error) {
        failure = error;
    }
    co_return co_await runErrorStage(std::move(*failure));
}

QCoro::Task<ApiResponse> ApiClient::sendWithMethod(QString method, QString path,
                                                   ApiRequestBody body)
{
    ApiRequest request;
    request.method = std::move(method);
    request.path = std::move(path);
    request.body = std::move(body);
    co_return co_await send(std::move(request));
}

QCoro::Task<ApiResponse> ApiClient::get(QString path, QList<QPair<QString, QString>> query)
{
    ApiRequest request;
    request.path = std::move(path);
    request.query = std::move(query);
    co_return co_await send(std::move(request));
}

QCoro::Task<ApiResponse> ApiClient::post(QString path, ApiRequestBody body)
{
    co_return co_await sendWithMethod(u"POST"_s, std::move(path), std::move(body));
}

QCoro::Task<ApiResponse> ApiClient::put(QString path, ApiRequestBody body)
{
    co_return co_await sendWithMethod(u"PUT"_s, std::move(path), std::move(body));
}

QCoro::Task<ApiResponse> ApiClient::patch(QString path, ApiRequestBody body)
{
    co_return co_await sendWithMethod(u"PATCH"_s, std::move(path), std::move(body));
}

QCoro::Task<ApiResponse> ApiClient::deleteRequest(QString path, ApiRequestBody body)
{
    co_return co_await sendWithMethod(u"DELETE"_s, std::move(path), std::move(body));
}

QCoro::Task<ApiRequest> ApiClient::runRequestStage(ApiRequest request)
{
    // The turn is held until this coroutine ends, early refresh included, so a request queued
    // behind a refresh reads the token only after it has finished.
    const auto turn = co_await m_requestStage.enter();

    // A repeated request keeps the id of its first send.
    if (!request.headers.contains(correlationHeader))
        request.headers.set(correlationHeader, nextCorrelationId());
    if (!request.headers.contains(u"Content-Type"_s))
        request.headers.set(u"Content-Type"_s, u"application/json"_s);
    // Set on every pass, unlike the two defaults above, so a repeated request carries the current
    // identity headers.
    request.headers.set(u"device-id"_s, m_setup.deviceId);
    const ClientHeaders clientHeaders = co_await m_setup.clientHeaders();
    for (auto it = clientHeaders.cbegin(); it != clientHeaders.cend(); ++it)
        request.headers.set(it.key(), it.value());

    // Noted before the token is read: if the session ends in between, the counts differ and the
    // error stage will not end the session that followed.
    request.session = m_setup.tokens->sessionCount();
    std::optional<QString> token = co_await m_setup.tokens->getAccessToken();
    // The claim comes last in the condition, so a request without a token or to an auth endpoint
    // never makes one.
    if (token && !token->isEmpty() && !isAuthEndpoint(request.path) &&
        m_setup.refresh->claimEarlyRefresh(*token)) {
        log(u"🟡 AUTH | "_s + request.method + u' ' + request.path + u" | "_s + summaryOf(token) +
            u" | Refreshing before request"_s);
        std::exception_ptr failure;
        try {
            // If this throws, the assignment does not happen and token keeps its old value, with
            // which the request still goes out.
            token = co_await refreshAccessToken();
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) {
            log(u"🔴 AUTH | "_s + request.method + u' ' + request.path +
                u" | Proactive refresh failed; using current token | "_s + failureSummary(failure));
        }
    }
    // With nothing stored the header stays as it was, so a token set by retryRequestWithToken()
    // survives; otherwise the stored token replaces it.
    if (token)
        request.headers.set(tokenHeader, *token);
    co_return request;
}

QCoro::Task<ApiResponse> ApiClient::runErrorStage(ApiClientError error)
{
    // Held through the whole recovery. Of two requests rejected together, the second waits, then
    // finds the token the first one stored and needs no refresh.
    const auto turn = co_await m_errorStage.enter();
    // Refers into error, so it must not be used after error is moved into recoverFromRejection().
    const ApiRequest &request = error.request();

    // These errors always go back to the caller. A 403 on selected requests also signs out first,
    // but only while the session the request was sent in is still the current one.
    if (!isRefreshableAuthError(error)) {
        reportLostOrganizationAccessIfNeeded(error);
        if (error.status() == 403 && shouldHandleForbiddenAsUnauthorized(request) &&
            request.session == m_setup.tokens->sessionCount())
            co_await handleUnauthorized(u"403 "_s + request.method + u' ' + request.path);
        throw error;
    }
    // Sign-in and refresh rejections belong to their callers.
    if (isAuthEndpoint(request.path))
        throw error;
    // The session this request was sent in has ended meanwhile (most often signed out by
    // an earlier rejection): nothing is left to refresh, and it ends only once.
    if (request.session != m_setup.tokens->sessionCount())
        throw error;
    // Sent while nobody was signed in (a reload that the sign-out itself started): there is
    // no session to refresh or to end, and ending one would greet the user with a notice that
    // their session ended.
    const auto sentToken = request.headers.value(tokenHeader);
    if (!sentToken || sentToken->isEmpty()) {
        // A stored refresh token means there is a session to recover, even though the request
        // itself carried no access token.
        const auto storedRefresh = co_await m_setup.tokens->getRefreshToken();
        if (!storedRefresh)
            throw error;
    }
    co_return co_await recoverFromRejection(std::move(error));
}

QCoro::Task<ApiResponse> ApiClient::recoverFromRejection(ApiClientError error)
{
    // Copied, because error is moved away below while the log lines still need both.
    const QString method = error.request().method;
    const QString path = error.request().path;
    log(u"🔴 AUTH | "_s + method + u' ' + path + u" | Token rejected | HTTP "_s +
        orNull(error.status()) + u" | Code "_s + orNull(codeOf(error)) + u" | "_s +
        summaryOf(error.request().headers.value(tokenHeader)));

    // The failure the caller gets if recovery stops before a repeat with a refreshed token.
    ApiClientError current = std::move(error);

    // Another request refreshed the session meanwhile: repeat with the stored token.
    const auto stored = co_await m_setup.tokens->getAccessToken();
    const auto sentToken = current.request().headers.value(tokenHeader);
    if (stored && !stored->isEmpty() && sentToken && !sentToken->isEmpty() &&
        *stored != *sentToken) {
        log(u"🟡 AUTH | "_s + method + u' ' + path +
            u" | Stored token already changed; retrying | "_s + summaryOf(stored));
        std::optional<ApiClientError> retryFailure;
        try {
            co_return co_await retryRequestWithToken(current, *stored);
        } catch (const ApiClientError &retryError) {
            retryFailure = retryError;
        }
        // Any failure other than a token rejection ends recovery here, without a refresh or a
        // sign-out.
        if (!isRefreshableAuthError(*retryFailure)) {
            reportLostOrganizationAccessIfNeeded(*retryFailure);
            throw *retryFailure;
        }
        // The newer token was rejected too, so the refresh below goes ahead and this failure
        // replaces the first one.
        current = std::move(*retryFailure);
    }

    const auto refreshToken = co_await m_setup.tokens->getRefreshToken();
    if (!refreshToken) {
        // handleUnauthorized() catches its own failures, so the throw after it is reached and the
        // caller still sees the rejection.
        co_await handleUnauthorized(u"missing refresh token after "_s + orNull(current.status()) +
                                    u' ' + method + u' ' + path);
        throw current;
    }

    QString newToken;
    std::exception_ptr refreshFailure;
    try {
        newToken = co_await refreshAccessToken();
    } catch (...) {
        refreshFailure = std::current_exception();
    }
    if (refreshFailure) {
        // Only the status and the error code: a refresh reply can carry tokens.
        std::optional<int> refreshStatus;
        QString detail;
        try {
            // Rethrown only to learn its type: an ApiClientError gives a status and a code,
            // anything else a summary.
            std::rethrow_exception(refreshFailure);
        } catch (const ApiClientError &refreshError) {
            refreshStatus = refreshError.status();
            detail = u"Code "_s + orNull(codeOf(refreshError));
        } catch (...) {
            detail = failureSummary(refreshFailure);
        }
        log(u"🔴 REFRESH | Failed while retrying "_s + method + u' ' + path + u" | HTTP "_s +
            orNull(refreshStatus) + u" | "_s + detail);
        co_await handleUnauthorized(u"refresh failed after 401 "_s + method + u' ' + path);
        // The caller gets the rejection of its own request, not the failure of the refresh.
        throw current;
    }

    std::optional<ApiClientError> retryFailure;
    try {
        co_return co_await retryRequestWithToken(current, newToken);
    } catch (const ApiClientError &retryError) {
        retryFailure = retryError;
    }
    reportLostOrganizationAccessIfNeeded(*retryFailure);
    // The session ends when even the new token is rejected, or on a 403 for the selected requests.
    // Other failures, such as a time-out of the repeat, leave the user signed in.
    const bool endSession =
        isRefreshableAuthError(*retryFailure) ||
        (retryFailure->status() == 403 && shouldHandleForbiddenAsUnauthorized(current.request()));
    if (endSession) {
        co_await handleUnauthorized(u"retry failed after refresh with "_s +
                                    orNull(retryFailure->status()) + u' ' + method + u' ' + path);
    }
    throw *retryFailure;
}

QCoro::Task<QString> ApiClient::refreshAccessToken()
{
    // This method is public and can run outside send(), so it keeps the client alive itself while
    // it waits.
    const auto self = shared_from_this();
    auto refreshing = m_setup.refresh->refreshAccessToken();
    co_return co_await refreshing;
}

QCoro::Task<ApiResponse> ApiClient::retryRequestWithToken(ApiClientError error, QString token)
{
    const auto self = shared_from_this();
    ApiRequest request = error.request();
    log(u"🟡 "_s + request.method + u' ' + request.path + u" | Retrying with fresh token | "_s +
        summaryOf(token));
    request.headers.set(tokenHeader, token);
    // Without a builder, the body of the failed request is sent again unchanged.
    if (const RetryDataBuilder rebuild = request.retryDataBuilder())
        request.body = co_await rebuild();
    // Running the stage again keeps the correlation id but takes the session count and the stored
    // token anew.
    ApiRequest prepared = co_await runRequestStage(std::move(request));
    const QString method = prepared.method;
    const QString path = prepared.path;
    ApiResponse response = co_await m_transport.send(std::move(prepared));
    log(u"🟢 "_s + method + u' ' + path + u" | Retry completed | HTTP "_s +
        QString::number(response.status));
    co_return response;
}

QCoro::Task<void> ApiClient::handleUnauthorized(QString reason)
{
    // A second call returns at once and does not wait for the sign-out in progress. The flag is
    // set before the first co_await, so two calls cannot both get past this check.
    if (m_signingOut)
        co_return;
    const auto self = shared_from_this();
    m_signingOut = true;
    log(u"🔴 SIGNOUT | Unauthorized | "_s + reason);
    std::exception_ptr failure;
    try {
        co_await m_setup.sessionEnd->logout();
        co_await m_setup.sessionEnd->resetToAuthRoot();
    } catch (...) {
        failure = std::current_exception();
    }
    // Cleared after a failure as well; otherwise one failed sign-out would block all later ones.
    m_signingOut = false;
    if (failure)
        qCWarning(lcApi).noquote() << u"Sign-out failed: "_s + failureSummary(failure);
}

QString ApiClient::summaryOf(const std::optional<QString> &token) const
{
    return tokenExpirySummary(token, m_setup.clock->now());
}

} // namespace melodeck
