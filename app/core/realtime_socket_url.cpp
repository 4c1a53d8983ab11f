/*
 * Builds the socket's address, decides whether it may carry a token, and formats delays for log
 * lines.
 */
#include "core/realtime_socket_url.h"

#include <QHostAddress>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace melodeck {

QUrl realtimeSocketUrl(const QUrl &baseUrl, const QString &path, const QString &token)
{
    const bool secure = baseUrl.scheme() == "https"_L1;
    QUrl url;
    url.setScheme(secure ? u"wss"_s : u"ws"_s);
    url.setHost(baseUrl.host());
    url.setPort(baseUrl.port(secure ? 443 : 80));
    url.setPath(path);
    // Encoded first so that a token's own separators stay data: "a&b" is sent as "a%26b" and
    // remains one item.
    url.setQuery(u"token="_s + QString::fromLatin1(QUrl::toPercentEncoding(token)),
                 QUrl::StrictMode);
    return url;
}

bool isAllowedRealtimeUrl(const QUrl &url)
{
    if (url.scheme() == "wss"_L1)
        return true;
    if (url.scheme() != "ws"_L1)
        return false;
    const QString host = url.host();
    // Host names are not resolved: any name but localhost gives a null address, which is not
    // loopback.
    return host == "localhost"_L1 || QHostAddress(host).isLoopback();
}

QString realtimeDelayText(Milliseconds delay)
{
    if (delay.count() < 1000)
        return QString::number(delay.count()) + u"ms"_s;
    return QString::number(static_cast<double>(delay.count()) / 1000.0, 'f', 1) + u"s"_s;
}

} // namespace melodeck
