/*
 * Turns announcement operations into HTTP requests under /admin/announcements and their replies
 * into typed records. A method builds its request with requestOf() and pathOf(), then passes it to
 * content(), which sends it and takes the payload out of the response envelope, or to
 * announcement(), which goes on to parse a single record. The JSON shape of the payload is checked
 * before a record parser sees it, so a wrong shape surfaces as RecordFormatError to whoever awaits
 * the task.
 */
#include "features/admin/data/admin_announcement_repository.h"

#include "core/api_client.h"
#include "core/api_client_provider.h"
#include "models/api/iso_date_time.h"
#include "models/api/standard_response.h"

using namespace Qt::StringLiterals;

namespace melodeck {

using Json = nlohmann::ordered_json;

namespace {

const QString kBase = u"/admin/announcements"_s;

// The suffix is appended as it stands, so it must bring its own slash: id 7 with "/test" gives
// "/admin/announcements/7/test", and id 7 alone gives "/admin/announcements/7".
QString pathOf(qint64 id, const QString &suffix = {})
{
    return kBase + u'/' + QString::number(id) + suffix;
}

ApiRequest requestOf(QString method, QString path, std::optional<Json> body = std::nullopt,
                     bool slow = false)
{
    ApiRequest request;
    request.method = std::move(method);
    request.path = std::move(path);
    // A request without a body leaves the field untouched, which differs from sending an empty
    // object as translate() does.
    if (body)
        request.body = std::move(*body);
    // Only callers that pass `slow` get the 60,000 ms receive timeout; for the rest the request
    // keeps its default.
    if (slow)
        request.receiveTimeout = AdminAnnouncementRepository::kWriteReceiveTimeout;
    return request;
}

Json objectContent(const Json &content)
{
    if (!content.is_object())
        throw RecordFormatError("The announcement reply's content must be an object");
    return content;
}

Json listContent(const Json &content)
{
    if (!content.is_array())
        throw RecordFormatError("The announcement list's content must be a list");
    return content;
}

} // namespace

AdminAnnouncementRepository::AdminAnnouncementRepository(std::shared_ptr<ApiClient> client)
    : m_client(std::move(client))
{
}

// The payload is passed on unchecked because its shape depends on the endpoint: list() expects an
// array, the other callers an object. The request is taken by value so that it lives in the
// coroutine's own frame.
QCoro::Task<Json> AdminAnnouncementRepository::content(ApiRequest request)
{
    auto sent = m_client->send(std::move(request));
    const ApiResponse reply = co_await sent;
    co_return StandardResponse<Json>::fromJson(reply.data, [](const Json &value) {
        return value;
    }).content();
}

QCoro::Task<AdminAnnouncement> AdminAnnouncementRepository::announcement(ApiRequest request)
{
    auto reading = content(std::move(request));
    const Json value = co_await reading;
    co_return AdminAnnouncement::fromJson(objectContent(value));
}

QCoro::Task<QList<AdminAnnouncement>> AdminAnnouncementRepository::list()
{
    ApiRequest request = requestOf(u"GET"_s, kBase);
    auto reading = content(std::move(request));
    const Json value = co_await reading;
    QList<AdminAnnouncement> items;
    // The elements are checked one by one, and a single malformed one fails the whole list rather
    // than being skipped. An empty array gives an empty list.
    for (const Json &element : listContent(value))
        items.append(AdminAnnouncement::fromJson(objectContent(element)));
    co_return items;
}

QCoro::Task<AdminAnnouncement> AdminAnnouncementRepository::get(qint64 id)
{
    ApiRequest request = requestOf(u"GET"_s, pathOf(id));
    auto reading = announcement(std::move(request));
    co_return co_await reading;
}

QCoro::Task<AdminAnnouncement> AdminAnnouncementRepository::create(Json input)
{
    ApiRequest request = requestOf(u"POST"_s, kBase, std::move(input), true);
    auto reading = announcement(std::move(request));
    co_return co_await reading;
}

QCoro::Task<AdminAnnouncement> AdminAnnouncementRepository::update(qint64 id, Json changes)
{
    ApiRequest request = requestOf(u"PATCH"_s, pathOf(id), std::move(changes), true);
    auto reading = announcement(std::move(request));
    co_return co_await reading;
}

// Goes to the client directly instead of through content(), so a reply without the usual envelope
// does not turn a completed deletion into a format error. A failure of the send itself still
// reaches the caller.
QCoro::Task<> AdminAnnouncementRepository::remove(qint64 id)
{
    ApiRequest request = requestOf(u"DELETE"_s, pathOf(id));
    auto sent = m_client->send(std::move(request));
    co_await sent;
}

QCoro::Task<AdminAnnouncement> AdminAnnouncementRepository::translate(qint64 id)
{
    ApiRequest request = requestOf(u"POST"_s, pathOf(id, u"/translate"_s), Json::object());
    auto reading = announcement(std::move(request));
    co_return co_await reading;
}

QCoro::Task<AdminAnnouncementPreview>
AdminAnnouncementRepository::preview(qint64 id, std::optional<QDateTime> at, qint64 userId)
{
    ApiRequest request = requestOf(u"GET"_s, pathOf(id, u"/preview"_s));
    request.query.append({u"user_id"_s, QString::number(userId)});
    // The user is always named, but "at" is left out entirely when no moment is given; no local
    // clock time is filled in.
    if (at)
        request.query.append({u"at"_s, isoUtcText(*at)});
    auto reading = content(std::move(request));
    const Json value = co_await reading;
    co_return AdminAnnouncementPreview::fromJson(objectContent(value));
}

QCoro::Task<AdminAnnouncementTestResult> AdminAnnouncementRepository::startTest(qint64 id,
                                                                                bool push)
{
    // The nested braces make a JSON object from one key and value: with push true the body is
    // {"push":true}, not an array.
    ApiRequest request = requestOf(u"POST"_s, pathOf(id, u"/test"_s), Json{{"push", push}}, true);
    auto reading = content(std::move(request));
    const Json value = co_await reading;
    co_return AdminAnnouncementTestResult::fromJson(objectContent(value));
}

// Uses the same path as startTest() and differs by the DELETE method. The reply is the
// announcement itself, not a test result.
QCoro::Task<AdminAnnouncement> AdminAnnouncementRepository::stopTest(qint64 id)
{
    ApiRequest request = requestOf(u"DELETE"_s, pathOf(id, u"/test"_s));
    auto reading = announcement(std::move(request));
    co_return co_await reading;
}

QCoro::Task<AdminAnnouncementPushResult> AdminAnnouncementRepository::sendPush(qint64 id,
                                                                               bool force)
{
    ApiRequest request = requestOf(u"POST"_s, pathOf(id, u"/send-push"_s), Json{{"force", force}});
    auto reading = content(std::move(request));
    const Json value = co_await reading;
    co_return AdminAnnouncementPushResult::fromJson(objectContent(value));
}

const Provider<std::shared_ptr<AdminAnnouncementRepository>> adminAnnouncementRepositoryProvider{
    u"adminAnnouncementRepositoryProvider"_s, [](Ref &ref) {
        return std::make_shared<AdminAnnouncementRepository>(ref.watch(apiClientProvider));
    }};

} // namespace melodeck
