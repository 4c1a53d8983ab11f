/*
 * Finds the handler for a request and turns its result or its exception into a reply. Patterns are
 * split into segments when they are added; dispatch tries them in that order, match collects the
 * ids and texts of the path, and run checks access before it calls the handler. The body is parsed
 * only when a handler asks for it, so a malformed body is reported from inside run like any other
 * refusal.
 */
#include "router.h"

#include "api_error.h"
#include "bounded_json.h"

#include <QDebug>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace melodeck::standin {

const Json &RouteContext::body()
{
    // The parsed body is kept, so later calls return the same object. A body of whitespace alone
    // counts as empty.
    if (!m_body) {
        const QByteArray &raw = m_request.body;
        if (raw.trimmed().isEmpty()) {
            m_body = Json::object();
        } else {
            std::optional<Json> parsed =
                parseBoundedJson(std::string_view(raw.constData(), std::size_t(raw.size())));
            if (!parsed)
                throw ApiError(
                    400, u"BAD_REQUEST"_s,
                    u"The body is not valid JSON of at most %1 levels"_s.arg(maxJsonDepth));
            m_body = std::move(parsed);
        }
    }
    return *m_body;
}

void Router::add(const QString &method, const QString &pattern, Access access, RouteHandler handler)
{
    // Empty parts are dropped here and in dispatch, so leading, trailing and doubled slashes make
    // no difference to a match.
    m_routes.append(
        Route{method, pattern.split(u'/', Qt::SkipEmptyParts), access, std::move(handler)});
}

std::optional<Router::Match> Router::match(const Route &route, const QStringList &segments)
{
    if (route.segments.size() != segments.size())
        return std::nullopt;
    QList<qint64> ids;
    QStringList texts;
    for (qsizetype i = 0; i < segments.size(); ++i) {
        const QString &expected = route.segments.at(i);
        if (expected == "{id}"_L1) {
            bool ok = false;
            const qint64 id = segments.at(i).toLongLong(&ok);
            // toLongLong also accepts a sign, as in "+5" or "-5", which the digit check refuses.
            // The ok flag catches numbers too large for 64 bits.
            const bool digitsOnly = std::all_of(segments.at(i).cbegin(), segments.at(i).cend(),
                                                [](QChar c) { return c.isDigit(); });
            if (!ok || !digitsOnly)
                return std::nullopt;
            ids.append(id);
        } else if (expected == "{text}"_L1) {
            // Decoding comes after the split, so a "%2F" still encoded at this point becomes a
            // slash inside one text and not a segment boundary.
            texts.append(QUrl::fromPercentEncoding(segments.at(i).toUtf8()));
        } else if (expected != segments.at(i)) {
            return std::nullopt;
        }
    }
    // Ids and texts are counted separately: in "/x/{id}/{text}" both are at index 0.
    return Match{std::move(ids), std::move(texts)};
}

HttpReply Router::dispatch(const HttpRequest &request) const
{
    const QStringList segments = request.path.split(u'/', Qt::SkipEmptyParts);
    bool pathKnown = false;
    for (const Route &route : m_routes) {
        auto found = match(route, segments);
        if (!found)
            continue;
        pathKnown = true;
        // A route with the right path but another method does not end the search, because a later
        // route may take the same path with this method. The 405 is given only after the whole
        // list.
        if (route.method == request.method)
            return run(route, request, std::move(*found));
    }
    if (pathKnown) {
        return HttpReply::json(405,
                               ApiError(405, u"BAD_REQUEST"_s, u"Method not allowed"_s).body());
    }
    return HttpReply::json(404, ApiError(404, u"NOT_FOUND"_s, u"No such resource"_s).body());
}

HttpReply Router::run(const Route &route, const HttpRequest &request, Match match) const
{
    try {
        qint64 userId = 0;
        if (route.access != Access::Open) {
            // The device check precedes the token check, so a request lacking both gets this 400.
            const auto device = request.header("device-id");
            if (!device || device->trimmed().isEmpty())
                throw ApiError(400, u"BAD_REQUEST"_s, u"The device-id header is missing"_s);
        }
        // A missing token is passed on as an empty string, which leaves the refusal to the
        // authenticator. Open and Device routes keep user id 0.
        if (route.access == Access::Session || route.access == Access::Admin)
            userId =
                m_authenticate(QString::fromUtf8(request.header("token").value_or(QByteArray())));
        // Without an admin check every admin request is refused; calling the empty function would
        // throw instead.
        if (route.access == Access::Admin && !(m_isAdmin && m_isAdmin(userId)))
            throw ApiError(403, u"ADMIN_REQUIRED"_s, u"Admin access is required"_s);
        RouteContext context(request, std::move(match.ids), userId, std::move(match.texts));
        return route.handler(context);
    } catch (const ApiError &error) {
        return HttpReply::json(error.status(), error.body());
    } catch (const std::exception &error) {
        qWarning().noquote() << "Failed:" << request.method << request.path << error.what();
        return HttpReply::json(
            500, ApiError(500, u"INTERNAL_SERVER_ERROR"_s, QString::fromUtf8(error.what())).body());
    }
}

} // namespace melodeck::standin
