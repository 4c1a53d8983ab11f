#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrlQuery>

#include <nlohmann/json.hpp>

#include <optional>

namespace melodeck::standin {

using Json = nlohmann::ordered_json;

// One request as the router sees it.
struct HttpRequest
{
    QString method;
    QString path;
    QUrlQuery query;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    // Names compare without regard to case.
    std::optional<QByteArray> header(QByteArrayView name) const
    {
        for (const auto &[key, value] : headers) {
            if (key.compare(name, Qt::CaseInsensitive) == 0)
                return value;
        }
        return std::nullopt;
    }
};

struct HttpReply
{
    int status = 200;
    QByteArray contentType = "application/json";
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;

    static HttpReply json(int status, const Json &body)
    {
        return HttpReply{status, "application/json", QByteArray::fromStdString(body.dump()), {}};
    }
    // The standard envelope around one value.
    static HttpReply content(const Json &value, const char *message = "OK", int status = 200)
    {
        return json(status, Json{{"meta", {{"message", message}}}, {"content", value}});
    }
    // The paginated envelope around one page of a list.
    static HttpReply page(const Json &items, qint64 page, qint64 pageSize, qint64 total)
    {
        return json(
            200, Json{{"meta", {{"page", page}, {"page_size", pageSize}, {"total_items", total}}},
                      {"content", items}});
    }
};

} // namespace melodeck::standin
