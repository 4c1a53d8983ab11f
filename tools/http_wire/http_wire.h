#pragma once

#include <QByteArray>
#include <QHttpServerRequest>
#include <QList>
#include <QPair>
#include <QString>

class QTcpSocket;

namespace melodeck {

// What the local HTTP servers of the tools and tests (the stand-in and the scripted fake
// service) share: they answer on the raw socket, so that an answer may come late or never.

QString httpMethodName(QHttpServerRequest::Method method);
QByteArray httpReasonPhrase(int status);
// A whole HTTP/1.1 response; no Content-Type line when `contentType` is empty. Nothing is
// written to a socket that is no longer connected.
void writeHttpResponse(QTcpSocket *socket, int status, const QByteArray &contentType,
                       const QList<QPair<QByteArray, QByteArray>> &headers, const QByteArray &body);

} // namespace melodeck
