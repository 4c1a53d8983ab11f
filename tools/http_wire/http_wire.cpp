/*
 * Turns request methods and status codes into their HTTP text and writes complete responses
 * straight to a TCP socket. The response writer takes its reason phrase from the lookup here and
 * sends the status line, headers and body as one message.
 */
#include "http_wire.h"

#include <QTcpSocket>

using namespace Qt::StringLiterals;

namespace melodeck {

QString httpMethodName(QHttpServerRequest::Method method)
{
    switch (method) {
    case QHttpServerRequest::Method::Get:
        return u"GET"_s;
    case QHttpServerRequest::Method::Put:
        return u"PUT"_s;
    case QHttpServerRequest::Method::Delete:
        return u"DELETE"_s;
    case QHttpServerRequest::Method::Post:
        return u"POST"_s;
    case QHttpServerRequest::Method::Head:
        return u"HEAD"_s;
    case QHttpServerRequest::Method::Options:
        return u"OPTIONS"_s;
    case QHttpServerRequest::Method::Patch:
        return u"PATCH"_s;
    // Any method not listed above still gets a printable name, never an empty string.
    default:
        return u"UNKNOWN"_s;
    }
}

QByteArray httpReasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 204:
        return "No Content";
    case 304:
        return "Not Modified";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 409:
        return "Conflict";
    case 410:
        return "Gone";
    case 413:
        return "Payload Too Large";
    case 422:
        return "Unprocessable Entity";
    case 500:
        return "Internal Server Error";
    case 501:
        return "Not Implemented";
    case 503:
        return "Service Unavailable";
    // Other codes can still be sent: 418 goes out as "418 Status". Clients act on the number, not
    // on the phrase.
    default:
        return "Status";
    }
}

void writeHttpResponse(QTcpSocket *socket, int status, const QByteArray &contentType,
                       const QList<QPair<QByteArray, QByteArray>> &headers, const QByteArray &body)
{
    // A null socket is skipped quietly as well, and the caller gets no sign that nothing was sent.
    if (!socket || socket->state() != QAbstractSocket::ConnectedState)
        return;
    QByteArray message =
        "HTTP/1.1 " + QByteArray::number(status) + ' ' + httpReasonPhrase(status) + "\r\n";
    if (!contentType.isEmpty())
        message += "Content-Type: " + contentType + "\r\n";
    // Names and values are copied as they are, in list order and with repeats kept.
    for (const auto &[name, value] : headers)
        message += name + ": " + value + "\r\n";
    // The length is derived from the body in bytes, so it is sent even for an empty body, as 0.
    // The doubled line break ends the headers.
    message += "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n";
    message += body;
    // The write is queued and goes out as the socket is processed; the connection is left open.
    socket->write(message);
}

} // namespace melodeck
