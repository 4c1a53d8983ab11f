/*
 * Decides whether a link leads to the profile by comparing its scheme, host and path segments with
 * a few fixed forms. Web links must match a given host, while links with the custom scheme may
 * carry part of the path in their host.
 */
#include "shell/deep_links/deep_link_parser.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// Segments trimmed and lower-cased, empty ones dropped: "profile" or "app", "profile".
std::optional<MelodeckProfileDeepLink> fromSegments(const QStringList &raw)
{
    QStringList segments;
    for (const QString &segment : raw) {
        const QString cleaned = segment.trimmed().toLower();
        if (!cleaned.isEmpty())
            segments.append(cleaned);
    }
    // The whole list must match, so "/profile/" is accepted and "/profile/edit" is not.
    if (segments == QStringList{u"profile"_s} || segments == QStringList{u"app"_s, u"profile"_s})
        return MelodeckProfileDeepLink{};
    return std::nullopt;
}

QStringList pathSegments(const QUrl &uri)
{
    return uri.path(QUrl::FullyDecoded).split(u'/');
}

} // namespace

std::optional<MelodeckProfileDeepLink> parseMelodeckDeepLink(const QUrl &uri,
                                                             const QStringList &webHosts)
{
    const QString scheme = uri.scheme().toLower();
    const QString host = uri.host(QUrl::FullyDecoded).toLower();
    if (scheme == u"https"_s) {
        for (const QString &webHost : webHosts) {
            // An empty entry is skipped, since it would otherwise equal the empty host of a link
            // without one.
            if (!webHost.isEmpty() && host == webHost.toLower())
                return fromSegments(pathSegments(uri));
        }
        return std::nullopt;
    }
    if (scheme != u"melodeckapp"_s)
        return std::nullopt;
    const QString path = uri.path(QUrl::FullyDecoded);
    if (host == u"profile"_s && (path.isEmpty() || path == u"/"_s))
        return MelodeckProfileDeepLink{};
    QStringList segments = pathSegments(uri);
    if (host == u"app"_s)
        segments.prepend(u"app"_s);
    return fromSegments(segments);
}

} // namespace melodeck
