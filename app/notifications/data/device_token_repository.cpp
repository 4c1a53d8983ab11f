/*
 * Registers and deletes push tokens at the service through one shared client. Registration sends a
 * JSON body and reads the record back out of the standard reply envelope; deletion puts the token
 * into the path and ignores the reply.
 */
#include "notifications/data/device_token_repository.h"

#include "core/api_client_provider.h"
#include "models/api/iso_date_time.h"
#include "models/api/json_reader.h"
#include "models/api/standard_response.h"

#include <QUrl>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace melodeck {

namespace {

// Reads a time that may be absent: a missing key or a value that is not a string ends here as none
// instead of failing the record. The type check must precede `get<std::string>()`, which throws on
// other JSON types.
std::optional<QDateTime> lenientTime(const JsonReader &reader, std::string_view key)
{
    const Json *value = reader.value(key);
    if (value == nullptr || !value->is_string())
        return std::nullopt;
    return parseIsoDateTime(QString::fromStdString(value->get<std::string>()).trimmed());
}

} // namespace

DeviceTokenResponse DeviceTokenResponse::fromJson(const Json &json)
{
    const JsonReader reader(json, "DeviceTokenResponse");
    return DeviceTokenResponse{reader.requiredInt("id"), reader.requiredText("platform"),
                               reader.optionalText("device_label"),
                               lenientTime(reader, "last_seen_at"),
                               lenientTime(reader, "created_at")};
}

QCoro::Task<DeviceTokenResponse>
DeviceTokenRepository::registerToken(QString token, QString platform, QString deviceLabel)
{
    Json body = Json::object();
    body["fcm_token"] = token.toStdString();
    body["platform"] = platform.toStdString();
    if (!deviceLabel.trimmed().isEmpty())
        body["device_label"] = deviceLabel.trimmed().toStdString();
    const ApiResponse reply = co_await m_client->put(u"/user/me/device-tokens"_s, std::move(body));
    co_return StandardResponse<DeviceTokenResponse>::fromJson(reply.data,
                                                              &DeviceTokenResponse::fromJson)
        .content();
}

// Percent-encoding keeps a slash in the token from splitting the path: "a/b" is sent as "a%2Fb".
// The encoded bytes are plain ASCII, so the Latin-1 conversion loses nothing.
QCoro::Task<void> DeviceTokenRepository::deleteToken(QString token)
{
    // The token is one path segment, whatever it holds.
    const QString path =
        u"/user/me/device-tokens/"_s + QString::fromLatin1(QUrl::toPercentEncoding(token));
    try {
        co_await m_client->deleteRequest(path);
    } catch (const ApiClientError &error) {
        // A 404 leaves the wanted state, no such token, already reached, so deleting twice
        // succeeds; other statuses are rethrown.
        if (error.status() != 404)
            throw;
    }
}

const Provider<std::shared_ptr<DeviceTokenRepository>> deviceTokenRepositoryProvider{
    u"deviceTokenRepositoryProvider"_s,
    [](Ref &ref) { return std::make_shared<DeviceTokenRepository>(ref.watch(apiClientProvider)); }};

} // namespace melodeck
