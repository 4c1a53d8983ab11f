#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrlQuery>

namespace melodeck {

// One HTTP request as the loopback listener received it (headers only; a body is never read).
struct LoopbackRequest
{
    QByteArray method;
    QString path;
    QUrlQuery query;
    // Header names in lower case, each value as sent, in arrival order.
    QList<std::pair<QByteArray, QByteArray>> headers;

    QList<QByteArray> headerValues(const QByteArray &lowerCaseName) const
    {
        QList<QByteArray> values;
        for (const auto &[name, value] : headers) {
            if (name == lowerCaseName)
                values.append(value);
        }
        return values;
    }
};

} // namespace melodeck
