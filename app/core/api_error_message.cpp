#include "core/api_error_message.h"

#include "core/api_client_error.h"
#include "core/api_error_codes.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

using Json = nlohmann::ordered_json;

const Json *member(const Json &object, const char *name)
{
    if (!object.is_object())
        return nullptr;
    const auto found = object.find(name);
    return found == object.end() ? nullptr : &*found;
}

// `meta.message` when it is text that is not blank, trimmed.
std::optional<QString> metaMessage(const Json &body)
{
    const Json *meta = member(body, "meta");
    const Json *message = meta ? member(*meta, "message") : nullptr;
    if (!message || !message->is_string())
        return std::nullopt;
    const QString text = QString::fromStdString(message->get<std::string>()).trimmed();
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

bool looksLikeHtml(const QString &text)
{
    const QString lower = text.toLower();
    return lower.startsWith("<!doctype html"_L1) || lower.startsWith("<html"_L1) ||
           lower.contains("<head>"_L1) || lower.contains("<body"_L1);
}

std::optional<QString> extractApiMessage(const Json &body)
{
    if (body.is_object()) {
        if (const auto message = metaMessage(body))
            return message;
        const Json *detail = member(body, "detail");
        if (detail && detail->is_string()) {
            const QString text = QString::fromStdString(detail->get<std::string>()).trimmed();
            if (!text.isEmpty())
                return text;
        }
        if (detail && detail->is_array()) {
            QStringList messages;
            for (const Json &element : *detail) {
                const Json *msg = member(element, "msg");
                if (!msg || !msg->is_string())
                    continue;
                const QString text = QString::fromStdString(msg->get<std::string>()).trimmed();
                if (!text.isEmpty())
                    messages.append(text);
            }
            if (!messages.isEmpty())
                return messages.join(u'\n');
        }
        return std::nullopt;
    }
    if (body.is_string()) {
        const QString text = QString::fromStdString(body.get<std::string>()).trimmed();
        if (!text.isEmpty() && !looksLikeHtml(text))
            return text;
    }
    return std::nullopt;
}

std::optional<ApiErrorMessage> messageForClientError(const ApiClientError &error)
{
    const std::optional<int> status = error.status();
    const Json body = error.response() ? error.response()->data : Json();

    if (body.is_object()) {
        const auto code = jsonTextValue(member(body, "code"));
        const auto detail = jsonTextValue(member(body, "detail"));
        const Json *params = member(body, "params");
        const Json paramsObject = params && params->is_object() ? *params : Json();
        if (code) {
            const auto message = messageForCode(*code, detail, paramsObject, status);
            if (message && (message->isKey() || !message->text.trimmed().isEmpty()))
                return message;
        }
        if (const auto message = metaMessage(body))
            return ApiErrorMessage::ofText(*message);
        if (status == 422 && detail && !detail->isEmpty())
            return ApiErrorMessage::ofText(*detail);
    }
    if (const auto statusKey = statusMessageKey(status))
        return ApiErrorMessage::ofKey(*statusKey);
    if (const auto message = extractApiMessage(body))
        return ApiErrorMessage::ofText(*message);
    switch (error.kind()) {
    case ApiErrorKind::ConnectionTimeout:
    case ApiErrorKind::SendTimeout:
    case ApiErrorKind::ReceiveTimeout:
        return ApiErrorMessage::ofKey(u"api_errors.timeout"_s);
    case ApiErrorKind::ConnectionError:
    case ApiErrorKind::Other:
        return ApiErrorMessage::ofKey(u"api_errors.network"_s);
    case ApiErrorKind::Cancelled:
        return ApiErrorMessage::ofKey(u"api_errors.cancelled"_s);
    case ApiErrorKind::BadResponse:
        break;
    }
    return std::nullopt;
}

// Calls `read` with the client error inside the failure, if there is one. The error is
// read inside the handler: a rethrown exception may be a copy that lives only there.
template <typename F>
auto readClientError(std::exception_ptr failure, F read)
    -> decltype(read(std::declval<const ApiClientError &>()))
{
    if (!failure)
        return std::nullopt;
    try {
        std::rethrow_exception(failure);
    } catch (const ApiClientError &error) {
        return read(error);
    } catch (...) {
    }
    return std::nullopt;
}

} // namespace

ApiErrorMessage ApiErrorMessage::ofKey(QString key, QVariantMap args)
{
    return ApiErrorMessage{std::move(key), std::move(args), {}, std::nullopt};
}

ApiErrorMessage ApiErrorMessage::ofPlural(QString key, double count, QVariantMap args)
{
    return ApiErrorMessage{std::move(key), std::move(args), {}, count};
}

ApiErrorMessage ApiErrorMessage::ofText(QString text)
{
    return ApiErrorMessage{{}, {}, std::move(text), std::nullopt};
}

QString ApiErrorMessage::translated(const TextLookup &lookup) const
{
    if (!isKey())
        return text;
    if (count && lookup.plural)
        return lookup.plural(key, *count, args);
    return lookup.text ? lookup.text(key, args) : key;
}

std::optional<ApiErrorMessage> apiErrorMessage(std::exception_ptr failure)
{
    try {
        return readClientError(failure, messageForClientError);
    } catch (...) {
    }
    return std::nullopt;
}

QString buildApiErrorMessage(std::exception_ptr failure, const QString &fallback,
                             const TextLookup &lookup)
{
    try {
        if (const auto message = apiErrorMessage(failure))
            return message->translated(lookup);
    } catch (...) {
    }
    return fallback;
}

std::optional<QString> apiErrorCode(std::exception_ptr failure)
{
    return readClientError(failure, [](const ApiClientError &error) -> std::optional<QString> {
        if (!error.response() || !error.response()->data.is_object())
            return std::nullopt;
        return jsonTextValue(member(error.response()->data, "code"));
    });
}

std::optional<Json> apiErrorParams(std::exception_ptr failure)
{
    return readClientError(failure, [](const ApiClientError &error) -> std::optional<Json> {
        if (!error.response())
            return std::nullopt;
        const Json *params = member(error.response()->data, "params");
        if (!params || !params->is_object())
            return std::nullopt;
        return *params;
    });
}

} // namespace melodeck
