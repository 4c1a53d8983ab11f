/*
 * Turns chat operations into HTTP requests and their JSON replies into typed records. A method
 * builds its path with the helpers below, waits for the client's reply and hands it to contentOf
 * for a single record in an envelope or to pageOf for a page of them. The message context and the
 * unread summary are read differently, straight from objectBody. No state is kept between calls
 * apart from the shared client, and nothing is caught here, so request and format errors reach the
 * awaiting caller.
 */
#include "chat/repositories/conversation_repository.h"

#include "core/api_client_provider.h"
#include "models/api/record_format_error.h"
#include "models/api/standard_response.h"

#include <QUrl>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace melodeck {

namespace {

// Returns a reference into the reply, so the reply must outlive its use; the methods below keep it
// in a local for that reason. An array, a null or a plain value as the body raises
// RecordFormatError before any field is read.
const Json &objectBody(const ApiResponse &reply)
{
    if (!reply.data.is_object())
        throw RecordFormatError("ConversationRepository: the reply body must be an object");
    return reply.data;
}

// Unwraps the envelope: T::fromJson parses the inner record, and content() takes it out. The
// record is returned by value because the parsed envelope is a temporary that ends with this
// statement.
template <typename T> T contentOf(const ApiResponse &reply)
{
    return StandardResponse<T>::fromJson(objectBody(reply), &T::fromJson).content();
}

// For list replies, where the page record itself is the result and T::fromJson reads its items.
template <typename T> PaginatedResponse<T> pageOf(const ApiResponse &reply)
{
    return PaginatedResponse<T>::fromJson(objectBody(reply), &T::fromJson);
}

QString conversationPath(qint64 conversationId)
{
    return u"/conversations/%1"_s.arg(conversationId);
}

// Builds on conversationPath, so message 7 of conversation 3 gives "/conversations/3/messages/7".
// The context and reaction calls append their own part to it.
QString messagePath(qint64 conversationId, qint64 messageId)
{
    return conversationPath(conversationId) + u"/messages/%1"_s.arg(messageId);
}

} // namespace

QCoro::Task<PaginatedResponse<ConversationSummaryResponse>>
ConversationRepository::listConversations(qint64 page)
{
    // The filter is sent as false, so read conversations are asked for too. Page 2 goes out as
    // page=2 with page_size=50.
    auto request = m_client->get(u"/conversations"_s, {{u"page"_s, QString::number(page)},
                                                       {u"page_size"_s, QString::number(kPageSize)},
                                                       {u"unread_only"_s, u"false"_s}});
    const ApiResponse reply = co_await request;
    co_return pageOf<ConversationSummaryResponse>(reply);
}

QCoro::Task<ConversationSummaryResponse> ConversationRepository::getConversation(qint64 id)
{
    auto request = m_client->get(conversationPath(id));
    const ApiResponse reply = co_await request;
    co_return contentOf<ConversationSummaryResponse>(reply);
}

QCoro::Task<ConversationSummaryResponse>
ConversationRepository::getOrganizationConversation(qint64 organizationId)
{
    auto request = m_client->get(u"/conversations/org/%1"_s.arg(organizationId));
    const ApiResponse reply = co_await request;
    co_return contentOf<ConversationSummaryResponse>(reply);
}

QCoro::Task<ConversationSummaryResponse>
ConversationRepository::getOrCreateDirectMessage(qint64 userId)
{
    // A POST without a body, unlike the lookups around it, since this call may create the
    // conversation.
    auto request = m_client->post(u"/conversations/dm/%1"_s.arg(userId));
    const ApiResponse reply = co_await request;
    co_return contentOf<ConversationSummaryResponse>(reply);
}

QCoro::Task<ConversationSummaryResponse>
ConversationRepository::getSetlistConversation(qint64 setlistId)
{
    auto request = m_client->get(u"/conversations/setlist/%1"_s.arg(setlistId));
    const ApiResponse reply = co_await request;
    co_return contentOf<ConversationSummaryResponse>(reply);
}

QCoro::Task<PaginatedResponse<ConversationMessageResponse>>
ConversationRepository::listMessages(qint64 conversationId, qint64 page)
{
    auto request = m_client->get(
        conversationPath(conversationId) + u"/messages"_s,
        {{u"page"_s, QString::number(page)}, {u"page_size"_s, QString::number(kPageSize)}});
    const ApiResponse reply = co_await request;
    co_return pageOf<ConversationMessageResponse>(reply);
}

QCoro::Task<ConversationMessageResponse> ConversationRepository::getMessage(qint64 conversationId,
                                                                            qint64 messageId)
{
    auto request = m_client->get(messagePath(conversationId, messageId));
    const ApiResponse reply = co_await request;
    co_return contentOf<ConversationMessageResponse>(reply);
}

QCoro::Task<ConversationContextResponse>
ConversationRepository::getMessageContext(qint64 conversationId, qint64 messageId)
{
    // The window is fixed here; a caller cannot ask for a wider one and has to page through
    // listMessages instead.
    auto request = m_client->get(messagePath(conversationId, messageId) + u"/context"_s,
                                 {{u"before"_s, u"20"_s}, {u"after"_s, u"20"_s}});
    const ApiResponse reply = co_await request;
    const Json &body = objectBody(reply);
    // Enveloped or bare: both forms are the service's.
    const auto content = body.find("content");
    // The end check comes first because an end iterator must not be dereferenced. A body of
    // {"content": {...}} is read from the inner object; if "content" is absent, null or text, the
    // body itself is taken as the context.
    if (content != body.end() && content->is_object())
        co_return ConversationContextResponse::fromJson(*content);
    co_return ConversationContextResponse::fromJson(body);
}

QCoro::Task<ConversationMessageResponse>
ConversationRepository::sendMessage(qint64 conversationId, QString content,
                                    std::optional<qint64> replyToMessageId,
                                    std::optional<ConversationMessageAttachment> attachment)
{
    Json body{{"content", content.toStdString()}};
    // Without a reply target or an attachment the key is left out altogether, not sent as null. A
    // reply to message 42 adds "reply_to_message_id": 42 beside the content.
    if (replyToMessageId)
        body["reply_to_message_id"] = *replyToMessageId;
    if (attachment)
        body["attachment"] = attachment->toSendJson();
    auto request = m_client->post(conversationPath(conversationId) + u"/messages"_s, body);
    const ApiResponse reply = co_await request;
    co_return contentOf<ConversationMessageResponse>(reply);
}

QCoro::Task<ConversationMessageResponse>
ConversationRepository::editMessage(qint64 conversationId, qint64 messageId, QString content)
{
    auto request = m_client->put(messagePath(conversationId, messageId),
                                 Json{{"content", content.toStdString()}});
    const ApiResponse reply = co_await request;
    co_return contentOf<ConversationMessageResponse>(reply);
}

QCoro::Task<ConversationMessageResponse>
ConversationRepository::deleteMessage(qint64 conversationId, qint64 messageId)
{
    // Deleting also yields a message record, so the reply needs an enveloped body like the other
    // message calls; a body that is not an object raises even though the request itself went
    // through.
    auto request = m_client->deleteRequest(messagePath(conversationId, messageId));
    const ApiResponse reply = co_await request;
    co_return contentOf<ConversationMessageResponse>(reply);
}

QCoro::Task<ConversationMessageResponse>
ConversationRepository::setReaction(qint64 conversationId, qint64 messageId, QString emoji)
{
    // The emoji travels in the JSON body here and needs no escaping by hand, unlike in
    // deleteReaction, where it is part of the path.
    auto request = m_client->put(messagePath(conversationId, messageId) + u"/reactions"_s,
                                 Json{{"emoji", emoji.toStdString()}});
    const ApiResponse reply = co_await request;
    co_return contentOf<ConversationMessageResponse>(reply);
}

QCoro::Task<ConversationMessageResponse>
ConversationRepository::deleteReaction(qint64 conversationId, qint64 messageId, QString emoji)
{
    // One path segment: every reserved character and every byte beyond ASCII encoded.
    const QString segment = QString::fromLatin1(QUrl::toPercentEncoding(emoji));
    // A thumbs-up becomes "%F0%9F%91%8D", the encoded form of its four UTF-8 bytes. Left raw, a
    // character such as "/" or "?" would split the path or start a query.
    auto request = m_client->deleteRequest(messagePath(conversationId, messageId) +
                                           u"/reactions/"_s + segment);
    const ApiResponse reply = co_await request;
    co_return contentOf<ConversationMessageResponse>(reply);
}

QCoro::Task<ConversationReadResponse>
ConversationRepository::markRead(qint64 conversationId, std::optional<ChatInstant> lastReadAt)
{
    // The key is present in both cases: a default-constructed Json is null, so a call without an
    // instant sends "last_read_at": null.
    const Json body{
        {"last_read_at", lastReadAt ? Json(lastReadAt->toIsoText().toStdString()) : Json()}};
    auto request = m_client->post(conversationPath(conversationId) + u"/messages/read"_s, body);
    const ApiResponse reply = co_await request;
    co_return contentOf<ConversationReadResponse>(reply);
}

QCoro::Task<ConversationUnreadSummaryResponse> ConversationRepository::getUnreadSummary()
{
    auto request = m_client->get(u"/conversations/unread-summary"_s);
    const ApiResponse reply = co_await request;
    // Does not go through contentOf, which would look for an envelope this reply does not have.
    co_return ConversationUnreadSummaryResponse::fromJson(objectBody(reply));
}

// The repository is built around the watched client, so it follows a change of client. Callers
// share ownership, and one that holds the pointer across a wait keeps its repository alive until
// it is done.
const Provider<std::shared_ptr<ConversationRepository>> conversationRepositoryProvider{
    u"conversationRepositoryProvider"_s, [](Ref &ref) {
        return std::make_shared<ConversationRepository>(ref.watch(apiClientProvider));
    }};

} // namespace melodeck
