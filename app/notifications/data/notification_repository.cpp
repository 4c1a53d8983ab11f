/*
 * Carries the inbox and preference requests over the shared client and turns the replies into
 * records. Replies holding notifications go through `notificationOf`, which adds the clock's
 * present time to the parsing. The paged list is read as a page, the other parsed replies through
 * the standard envelope. Nothing is cached here, so a caller that keeps a list has to update it
 * after a change.
 */
#include "notifications/data/notification_repository.h"

#include "async/clock.h"
#include "core/api_client_provider.h"
#include "models/api/standard_response.h"

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace melodeck {

// The time comes from the injected clock rather than the system, so a test can fix it. It is read
// anew for each record, so entries of one page may be parsed with slightly different times.
NotificationResponse NotificationRepository::notificationOf(const Json &json) const
{
    return NotificationResponse::fromJson(json, m_clock->now());
}

QCoro::Task<PaginatedResponse<NotificationResponse>>
NotificationRepository::listNotifications(std::optional<bool> isRead, PageRequest pageRequest)
{
    QList<QPair<QString, QString>> query;
    // This tests whether a filter was given, not its value: `false` still sends "is_read=false"
    // and asks for unread entries, while none leaves the parameter out.
    if (isRead)
        query.append({u"is_read"_s, *isRead ? u"true"_s : u"false"_s});
    query.append({u"page"_s, QString::number(pageRequest.page())});
    query.append({u"page_size"_s, QString::number(pageRequest.pageSize())});
    const ApiResponse reply = co_await m_client->get(u"/notification"_s, std::move(query));
    // The lambda captures `this` and runs after the request has suspended, so the repository must
    // stay alive until the task ends.
    co_return PaginatedResponse<NotificationResponse>::fromJson(
        reply.data, [this](const Json &element) { return notificationOf(element); });
}

QCoro::Task<NotificationResponse> NotificationRepository::getNotification(qint64 id)
{
    const ApiResponse reply = co_await m_client->get(u"/notification/%1"_s.arg(id));
    co_return StandardResponse<NotificationResponse>::fromJson(
        reply.data, [this](const Json &content) { return notificationOf(content); })
        .content();
}

QCoro::Task<qint64> NotificationRepository::unreadCount()
{
    const ApiResponse reply = co_await m_client->get(u"/notification/unread-count"_s);
    co_return StandardResponse<qint64>::fromJson(reply.data, [](const Json &content) {
        const JsonReader reader(content, "NotificationUnreadCount");
        return reader.optionalInt("count", 0);
    }).content();
}

// The reply carries the notification as it stands after the change, so a caller can put the
// returned record in place of its own without a second fetch.
QCoro::Task<NotificationResponse> NotificationRepository::markRead(qint64 id)
{
    const ApiResponse reply = co_await m_client->post(u"/notification/%1/mark-read"_s.arg(id));
    co_return StandardResponse<NotificationResponse>::fromJson(
        reply.data, [this](const Json &content) { return notificationOf(content); })
        .content();
}

QCoro::Task<void> NotificationRepository::markAllRead()
{
    co_await m_client->post(u"/notification/mark-all-read"_s);
}

QCoro::Task<void> NotificationRepository::deleteNotification(qint64 id)
{
    co_await m_client->deleteRequest(u"/notification/%1"_s.arg(id));
}

QCoro::Task<QList<NotificationPreferenceResponse>> NotificationRepository::listPreferences()
{
    const ApiResponse reply = co_await m_client->get(u"/notification/preferences"_s);
    co_return StandardResponse<QList<NotificationPreferenceResponse>>::fromJson(
        reply.data,
        [](const Json &content) {
            // The check has to come before the loop, since iterating a JSON object would quietly
            // walk its values and a null would pass as an empty list.
            if (!content.is_array())
                throw RecordFormatError("NotificationPreferences: content must be a list");
            QList<NotificationPreferenceResponse> preferences;
            for (const Json &element : content) {
                // An entry that gives no preference is skipped, so one group unknown to the client
                // does not cost the user the rest of the list.
                if (auto preference = NotificationPreferenceResponse::tryFromJson(element))
                    preferences.append(*preference);
            }
            return preferences;
        })
        .content();
}

QCoro::Task<NotificationPreferenceResponse>
NotificationRepository::updatePreference(NotificationPreferenceGroup group, bool inboxEnabled,
                                         bool pushEnabled)
{
    Json body = Json::object();
    body["group"] = notificationPreferenceGroupApiValue(group).toStdString();
    body["push_enabled"] = pushEnabled;
    body["inbox_enabled"] = inboxEnabled;
    const ApiResponse reply =
        co_await m_client->put(u"/notification/preferences"_s, std::move(body));
    co_return StandardResponse<NotificationPreferenceResponse>::fromJson(
        reply.data, &NotificationPreferenceResponse::fromJson)
        .content();
}

const Provider<std::shared_ptr<NotificationRepository>> notificationRepositoryProvider{
    u"notificationRepositoryProvider"_s, [](Ref &ref) {
        // The repository shares ownership of the client but holds the clock as a plain pointer, so
        // the clock must outlive it.
        return std::make_shared<NotificationRepository>(ref.watch(apiClientProvider), &ref.clock());
    }};

} // namespace melodeck
