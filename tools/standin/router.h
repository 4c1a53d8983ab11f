#pragma once

#include "http_exchange.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace melodeck::standin {

// What a request must carry before its handler runs.
enum class Access {
    Open,    // nothing: the chord catalogue and images, fetched without the client's headers
    Device,  // the device-id header: sign-in
    Session, // device-id and a valid token
    Admin,   // as Session, and the user carries the admin flag (403 ADMIN_REQUIRED otherwise)
};

// One matched request: the ids of its path, the signed-in user and the parsed body.
class RouteContext
{
public:
    RouteContext(const HttpRequest &request, QList<qint64> ids, qint64 userId,
                 QStringList texts = {})
        : m_request(request), m_ids(std::move(ids)), m_texts(std::move(texts)), m_userId(userId)
    {
    }

    const HttpRequest &request() const { return m_request; }
    qint64 id(qsizetype index = 0) const { return m_ids.at(index); }
    // A "{text}" segment, percent-decoded.
    const QString &text(qsizetype index = 0) const { return m_texts.at(index); }
    qint64 userId() const { return m_userId; }
    // The JSON body; an empty body reads as an empty object, malformed or too deeply nested
    // JSON is a 400.
    const Json &body();

private:
    const HttpRequest &m_request;
    QList<qint64> m_ids;
    QStringList m_texts;
    qint64 m_userId = 0;
    std::optional<Json> m_body;
};

using RouteHandler = std::function<HttpReply(RouteContext &)>;
// The user id of a token, or an ApiError with status 401.
using Authenticator = std::function<qint64(const QString &token)>;
// Whether a signed-in user may use the admin console.
using AdminCheck = std::function<bool(qint64 userId)>;

// Paths are literal segments, "{id}" segments, which take decimal ids only, and "{text}"
// segments, which take any non-empty segment.
class Router
{
public:
    explicit Router(Authenticator authenticate, AdminCheck isAdmin = {})
        : m_authenticate(std::move(authenticate)), m_isAdmin(std::move(isAdmin))
    {
    }

    void add(const QString &method, const QString &pattern, Access access, RouteHandler handler);
    // Never throws: every refusal and failure becomes a reply with the service's error body.
    HttpReply dispatch(const HttpRequest &request) const;

private:
    struct Route
    {
        QString method;
        QStringList segments;
        Access access;
        RouteHandler handler;
    };
    struct Match
    {
        QList<qint64> ids;
        QStringList texts;
    };
    static std::optional<Match> match(const Route &route, const QStringList &segments);
    HttpReply run(const Route &route, const HttpRequest &request, Match match) const;

    Authenticator m_authenticate;
    AdminCheck m_isAdmin;
    QList<Route> m_routes;
};

} // namespace melodeck::standin
