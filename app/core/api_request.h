#pragma once

#include "async/clock.h"
#include "core/api_headers.h"
#include "core/cancel_token.h"
#include "core/multipart_form.h"
#include "core/url_encoded_form.h"

#include <QCoroTask>
#include <QList>
#include <QMetaType>
#include <QPair>
#include <QString>
#include <QVariantMap>

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <variant>

namespace melodeck {

// A request body: nothing, a JSON value, a multipart form or a urlencoded form.
using ApiRequestBody =
    std::variant<std::monostate, nlohmann::ordered_json, MultipartForm, UrlEncodedForm>;

// Makes a fresh body for a repeated send (a form can be sent once only).
using RetryDataBuilder = std::function<QCoro::Task<ApiRequestBody>()>;

// One request to the service as a repository builds it: the path is relative to the base
// address. Extras travel with the request but are never sent.
struct ApiRequest
{
    // The extra under which an upload keeps its RetryDataBuilder.
    static constexpr auto retryDataBuilderExtra = "retry_data_builder";

    QString method = QStringLiteral("GET");
    QString path;
    QList<QPair<QString, QString>> query;
    ApiHeaders headers;
    ApiRequestBody body;
    QVariantMap extras;

    // Overrides the client's receive limit for this request.
    std::optional<Milliseconds> receiveTimeout;
    // How long the body may go without a part sent; none: only the overall limit applies.
    std::optional<Milliseconds> sendTimeout;
    // Overrides the client's overall limit, from the send to the answer's last byte.
    std::optional<Milliseconds> deadline;
    std::optional<CancelToken> cancelToken;
    // Called while the body goes out: bytes sent, bytes in total.
    std::function<void(qint64, qint64)> onSendProgress;
    // The stored session (SecureStorageService::sessionCount) whose token the client
    // attached; never sent.
    quint64 session = 0;

    std::optional<QString> queryValue(const QString &name) const;
    RetryDataBuilder retryDataBuilder() const;
    void setRetryDataBuilder(RetryDataBuilder builder);
};

} // namespace melodeck

Q_DECLARE_METATYPE(melodeck::RetryDataBuilder)
