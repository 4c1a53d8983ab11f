/*
 * Turns calls on the "/user/me" paths into typed records. Each method awaits one request on the
 * shared client and converts the reply, mostly by unwrapping the standard envelope. Parameters are
 * taken by value because a coroutine may still need them after its caller has moved on. A task
 * does not keep the repository alive, so the caller holds it until the task has finished.
 */
#include "features/auth/data/user_repository.h"

#include "core/api_client_provider.h"
#include "core/file_upload_request.h"
#include "models/api/json_reader.h"
#include "models/api/standard_response.h"

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace melodeck {

namespace {

UserResponse userOf(const ApiResponse &response)
{
    return StandardResponse<UserResponse>::fromJson(response.data, &UserResponse::fromJson)
        .content();
}

} // namespace

QCoro::Task<UserResponse> UserRepository::getMe()
{
    co_return userOf(co_await m_client->get(u"/user/me"_s));
}

QCoro::Task<UserResponse> UserRepository::updateMe(std::optional<QString> firstName,
                                                   std::optional<QString> lastName,
                                                   std::optional<QString> languageCode)
{
    // Starts as an object so that a call with nothing given sends "{}" and not null. Only an
    // absent value is left out: an empty text is still sent and reaches the service as an empty
    // name.
    Json body = Json::object();
    if (firstName)
        body["first_name"] = firstName->toStdString();
    if (lastName)
        body["last_name"] = lastName->toStdString();
    if (languageCode)
        body["language_code"] = languageCode->toStdString();
    co_return userOf(co_await m_client->put(u"/user/me"_s, std::move(body)));
}

// The patch is sent as given. The reply holds the settings alone, not the whole user record.
QCoro::Task<UserAppSettingsResponse> UserRepository::updateAppSettings(nlohmann::ordered_json patch)
{
    const ApiResponse response =
        co_await m_client->patch(u"/user/me/app-settings"_s, std::move(patch));
    co_return StandardResponse<UserAppSettingsResponse>::fromJson(
        response.data, &UserAppSettingsResponse::fromJson)
        .content();
}

QCoro::Task<UserResponse> UserRepository::uploadProfilePhoto(QByteArray bytes, QString fileName)
{
    co_return userOf(co_await m_client->send(
        fileUploadRequest(u"/user/me/photo"_s, std::move(bytes), std::move(fileName))));
}

// The reply carries the user record, so the caller gets the state after the removal without
// another getMe().
QCoro::Task<UserResponse> UserRepository::deleteProfilePhoto()
{
    co_return userOf(co_await m_client->deleteRequest(u"/user/me/photo"_s));
}

QCoro::Task<void> UserRepository::deleteMe()
{
    // The reply is not looked at; a call that does not throw counts as done.
    co_await m_client->deleteRequest(u"/user/me"_s);
}

QCoro::Task<QList<InvitationResponse>> UserRepository::listMyInvitations()
{
    // Only the first page is ever shown.
    QList<QPair<QString, QString>> query{{u"page"_s, u"1"_s}, {u"page_size"_s, u"50"_s}};
    const ApiResponse response =
        co_await m_client->get(u"/user/me/invitations"_s, std::move(query));
    // The list is read straight from "content" of the reply, without the StandardResponse envelope
    // used for single records.
    const JsonReader reader(response.data, "InvitationList");
    co_return reader.recordList<InvitationResponse>("content");
}

const Provider<std::shared_ptr<UserRepository>> userRepositoryProvider{
    u"userRepositoryProvider"_s,
    [](Ref &ref) { return std::make_shared<UserRepository>(ref.watch(apiClientProvider)); }};

} // namespace melodeck
