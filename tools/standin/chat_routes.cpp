/*
 * Answers chat requests about conversations, messages, reactions and read marks. A handler that
 * changes a message first has the conversation checked for the user, then reads the input and
 * checks the message, writes to the database, tells the socket hub and replies with the row as
 * read back. The checks throw ApiError, so a refused request ends before the write and the event.
 * In routes with two ids, context.id() is the conversation and context.id(1) the message. A
 * separate function adds control routes that turn the chat sockets off and on again.
 */
#include "api_error.h"
#include "body_reader.h"
#include "chat_socket_hub.h"
#include "chat_store.h"
#include "routes.h"

#include <QUrl>

using namespace Qt::StringLiterals;

namespace melodeck::standin {

namespace {

// What the service takes of a message: at most 4000 UTF-16 code units.
constexpr qsizetype maxMessageLength = 4000;

// The content key is needed even with an attachment, but may then be blank. The length is measured
// before trimming and the text is returned untrimmed, so surrounding spaces count and are stored.
// A character outside the basic plane counts as two, so 2000 such emoji fill a message.
QString messageContent(const BodyReader &body, bool attached)
{
    const QString content = body.requiredText("content");
    if (content.size() > maxMessageLength) {
        throw validationError(u"content"_s,
                              u"A message holds at most %1 characters"_s.arg(maxMessageLength));
    }
    if (content.trimmed().isEmpty() && !attached)
        throw validationError(u"content"_s, u"A message needs text or an attachment"_s);
    return content;
}

// The attachment's kind and id as the client sends them: "type" and the id key of the kind.
std::pair<QString, qint64> attachmentOf(const Json &json)
{
    static const std::map<QString, const char *> idKeys{
        {u"SONG"_s, "song_id"}, {u"SONGBOOK"_s, "songbook_id"}, {u"SETLIST"_s, "setlist_id"}};
    // contains() has to come before json["type"]: on a constant object, operator[] must not be
    // used with a missing key.
    if (!json.is_object() || !json.contains("type") || !json["type"].is_string())
        throw validationError(u"attachment"_s, u"An attachment names its type"_s);
    const QString type = QString::fromStdString(json["type"].get<std::string>());
    const auto idKey = idKeys.find(type);
    if (idKey == idKeys.end())
        throw ApiError(422, u"CHAT_ATTACHMENT_INVALID"_s, u"Unknown attachment type"_s);
    // Only the id key that belongs to the type is allowed: {"type": "SONG", "song_id": 7} gives
    // SONG and 7, while SONG with "setlist_id" is refused as an unknown field.
    const BodyReader reader(json, {"type", idKey->second});
    return {type, reader.requiredInt(idKey->second)};
}

// The row is read back after a write, so the reply shows what was stored. It is dereferenced
// without a test, so the message must exist; callers have just inserted it or passed it through
// requireMessage.
HttpReply messageReply(ServiceState &state, qint64 messageId, qint64 viewerId, int status = 200)
{
    const auto row = state.db.one(u"SELECT * FROM chat_messages WHERE id = ?"_s, {messageId});
    return HttpReply::content(chatMessageJson(state.db, *row, viewerId), "OK", status);
}

// The sender is compared before the deleted flag: another user's message gives 403 whether deleted
// or not, and one's own deleted message gives 404. Deleting the same message twice therefore ends
// in a 404.
QSqlRecord ownMessage(Database &db, qint64 conversationId, qint64 messageId, qint64 userId)
{
    const QSqlRecord message = requireMessage(db, conversationId, messageId);
    if (message.value(u"sender_id"_s).toLongLong() != userId)
        throw ApiError(403, u"CHAT_MESSAGE_FORBIDDEN"_s, u"Only its sender changes a message"_s);
    if (message.value(u"is_deleted"_s).toBool())
        throw ApiError(404, u"CHAT_MESSAGE_NOT_FOUND"_s, u"Message not found"_s);
    return message;
}

// The limit counts UTF-16 units, of which a single joined emoji can take several. Adding and
// removing a reaction both go through here, so the stored text and the text to delete are trimmed
// alike.
QString emojiOf(const QString &text)
{
    const QString emoji = text.trimmed();
    if (emoji.isEmpty() || emoji.size() > 16)
        throw validationError(u"emoji"_s, u"An emoji is 1 to 16 characters"_s);
    return emoji;
}

// The row is fetched by conversation id alone, so callers settle first whether the user may see
// it.
HttpReply summaryReply(ServiceState &state, qint64 conversationId, qint64 userId)
{
    return HttpReply::content(
        conversationJson(state.db, conversationRow(state.db, conversationId), userId));
}

} // namespace

void addChatRoutes(Router &router, ServiceState &state, ChatSocketHub &socket)
{
    router.add(u"GET"_s, u"/conversations"_s, Access::Session, [&state](RouteContext &context) {
        requireNoBody(context);
        const QueryReader query(context.request().query, {"page", "page_size", "unread_only"});
        const qint64 page = query.integer("page", 1, 1, 100000);
        const qint64 pageSize = query.integer("page_size", 50, 1, 100);
        const bool unreadOnly = query.flag("unread_only");
        QList<Json> rows;
        // Filtering and sorting need unread_count and last_activity_at, which are taken from the
        // built JSON. So all rows are built first and the page is cut from them at the end.
        for (const QSqlRecord &row : conversationsOf(state, context.userId())) {
            Json json = conversationJson(state.db, row, context.userId());
            if (!unreadOnly || json["unread_count"].get<qint64>() > 0)
                rows.append(std::move(json));
        }
        // Newest activity first. Comparing the times as text works as long as they share one
        // format with the largest unit first; equal times keep the order of conversationsOf.
        std::ranges::stable_sort(rows, [](const Json &a, const Json &b) {
            return a["last_activity_at"].get<std::string>() >
                   b["last_activity_at"].get<std::string>();
        });
        Json items = Json::array();
        // Page 2 with a size of 50 takes the indexes 50 to 99. A page past the end is an empty
        // list, not an error, and the total counts the rows left after the unread filter.
        for (qsizetype i = (page - 1) * pageSize; i < rows.size() && i < page * pageSize; ++i)
            items.push_back(rows.at(i));
        return HttpReply::page(items, page, pageSize, rows.size());
    });
    router.add(u"GET"_s, u"/conversations/unread-summary"_s, Access::Session,
               [&state](RouteContext &context) {
                   requireNoBody(context);
                   qint64 conversations = 0;
                   qint64 messages = 0;
                   // Three conversations with 0, 3 and 2 unread messages give unread_conversations
                   // 2, unread_messages 5 and has_unread true.
                   for (const QSqlRecord &row : conversationsOf(state, context.userId())) {
                       const qint64 unread =
                           unreadCount(state.db, row.value(u"id"_s).toLongLong(), context.userId());
                       conversations += unread > 0 ? 1 : 0;
                       messages += unread;
                   }
                   // The one chat reply without the envelope.
                   return HttpReply::json(200, Json{{"has_unread", messages > 0},
                                                    {"unread_conversations", conversations},
                                                    {"unread_messages", messages}});
               });
    // The id in this path is the organization's, not the conversation's; organizationConversation
    // returns the conversation id that the summary needs.
    router.add(
        u"GET"_s, u"/conversations/org/{id}"_s, Access::Session, [&state](RouteContext &context) {
            requireNoBody(context);
            return summaryReply(state,
                                organizationConversation(state, context.id(), context.userId()),
                                context.userId());
        });
    router.add(u"GET"_s, u"/conversations/setlist/{id}"_s, Access::Session,
               [&state](RouteContext &context) {
                   requireNoBody(context);
                   return summaryReply(state,
                                       setlistConversation(state, context.id(), context.userId()),
                                       context.userId());
               });
    router.add(
        u"POST"_s, u"/conversations/dm/{id}"_s, Access::Session, [&state](RouteContext &context) {
            requireNoBody(context);
            return summaryReply(state, directConversation(state, context.id(), context.userId()),
                                context.userId());
        });
    router.add(u"GET"_s, u"/conversations/{id}"_s, Access::Session,
               [&state](RouteContext &context) {
                   requireNoBody(context);
                   // Called for its refusal alone; the row it returns is not needed, since
                   // summaryReply fetches its own.
                   requireConversation(state.db, context.id(), context.userId());
                   return summaryReply(state, context.id(), context.userId());
               });
    router.add(
        u"GET"_s, u"/conversations/{id}/messages"_s, Access::Session,
        [&state](RouteContext &context) {
            requireNoBody(context);
            requireConversation(state.db, context.id(), context.userId());
            const QueryReader query(context.request().query, {"page", "page_size"});
            const qint64 page = query.integer("page", 1, 1, 100000);
            const qint64 pageSize = query.integer("page_size", 50, 1, 100);
            // Deleted messages count here and are listed below, because deletion only flags the
            // row. Total and pages therefore agree, and a deletion shifts no message to another
            // page.
            const qint64 total = state.db.count(
                u"SELECT COUNT(*) FROM chat_messages WHERE conversation_id = ?"_s, {context.id()});
            Json items = Json::array();
            // The newest message comes first: page 3 with a size of 50 skips the 100 newest.
            // Ordering by id also keeps messages of the same time in a fixed order.
            for (const QSqlRecord &row :
                 state.db.all(u"SELECT * FROM chat_messages WHERE conversation_id = ? ORDER BY"
                              " id DESC LIMIT ? OFFSET ?"_s,
                              {context.id(), pageSize, (page - 1) * pageSize}))
                items.push_back(chatMessageJson(state.db, row, context.userId()));
            return HttpReply::page(items, page, pageSize, total);
        });
    router.add(
        u"POST"_s, u"/conversations/{id}/messages"_s, Access::Session,
        [&state, &socket](RouteContext &context) {
            const QSqlRecord conversation =
                requireConversation(state.db, context.id(), context.userId());
            const BodyReader body(context.body(), {"content", "reply_to_message_id", "attachment"});
            // An attachment of null means the same as none, so the text may then not be blank.
            const bool attached = body.has("attachment") && !body.isNull("attachment");
            const QString content = messageContent(body, attached);
            requireWritableConversation(state.db, conversation, context.userId());
            const std::optional<qint64> replyTo = body.optionalInt("reply_to_message_id");
            // The target is looked up within this conversation, so that a reply does not point
            // into another one.
            if (replyTo)
                requireMessage(state.db, context.id(), *replyTo);
            // Typed nulls, so a message without an attachment stores NULL in both columns; the
            // edit route relies on this to tell whether there is an attachment.
            QVariant type(QMetaType::fromType<QString>());
            QVariant item(QMetaType::fromType<qint64>());
            if (attached) {
                // The shape is checked first, because the check on sharing needs a known kind and
                // an id.
                const auto [kind, id] = attachmentOf(body.json().at("attachment"));
                requireShareableAttachment(state.db, conversation, context.userId(), kind, id);
                type = kind;
                item = id;
            }
            const qint64 id = state.db.insert(
                u"INSERT INTO chat_messages (conversation_id, sender_id, content,"
                " reply_to_message_id, attachment_type, attachment_id, created_at) VALUES (?, ?,"
                " ?, ?, ?, ?, ?)"_s,
                {context.id(), context.userId(), content,
                 replyTo ? QVariant(*replyTo) : QVariant(QMetaType::fromType<qint64>()), type, item,
                 state.nowText()});
            // Published only after the insert, so whoever reacts to the event by fetching the
            // message finds it.
            socket.publish(context.id(), "message_created", id, context.userId());
            return messageReply(state, id, context.userId(), 201);
        });
    router.add(u"GET"_s, u"/conversations/{id}/messages/{id}"_s, Access::Session,
               [&state](RouteContext &context) {
                   requireNoBody(context);
                   requireConversation(state.db, context.id(), context.userId());
                   // Keeps messageReply from dereferencing a missing row, and keeps a message id
                   // from being read through some other conversation.
                   requireMessage(state.db, context.id(), context.id(1));
                   return messageReply(state, context.id(1), context.userId());
               });
    router.add(
        u"GET"_s, u"/conversations/{id}/messages/{id}/context"_s, Access::Session,
        [&state](RouteContext &context) {
            requireNoBody(context);
            requireConversation(state.db, context.id(), context.userId());
            requireMessage(state.db, context.id(), context.id(1));
            const QueryReader query(context.request().query, {"before", "after"});
            const qint64 before = query.integer("before", 20, 0, 100);
            const qint64 after = query.integer("after", 20, 0, 100);
            // One row more than asked for shows whether older messages remain. With before = 20
            // the limit is 21; a 21st row sets has_more_before and is not sent.
            const QList<QSqlRecord> older = state.db.all(
                u"SELECT * FROM chat_messages WHERE conversation_id = ? AND id < ? ORDER BY id"
                " DESC LIMIT ?"_s,
                {context.id(), context.id(1), before + 1});
            // This range starts at the target itself, so the limit allows for the target, the
            // messages after it and one extra. With after = 20 that is 22 rows, and has_more_after
            // is true only when all 22 come back.
            const QList<QSqlRecord> newer = state.db.all(
                u"SELECT * FROM chat_messages WHERE conversation_id = ? AND id >= ? ORDER BY id"
                " LIMIT ?"_s,
                {context.id(), context.id(1), after + 2});
            Json messages = Json::array();
            // The older rows arrive newest first and are walked backwards, so the reply runs in
            // ascending order. With before = 2 and ids 9, 8, 7, the walk starts at index 1 and
            // sends 8, then 9; 7 only proves there is more. With before = 0 it starts at -1 and
            // sends nothing.
            for (qsizetype i = std::min<qsizetype>(older.size(), before) - 1; i >= 0; --i)
                messages.push_back(chatMessageJson(state.db, older.at(i), context.userId()));
            // Index 0 is the target, so "<=" sends it and up to "after" messages following it.
            for (qsizetype i = 0; i < newer.size() && i <= after; ++i)
                messages.push_back(chatMessageJson(state.db, newer.at(i), context.userId()));
            return HttpReply::content(Json{{"target_message_id", context.id(1)},
                                           {"messages", messages},
                                           {"has_more_before", older.size() > before},
                                           {"has_more_after", newer.size() > after + 1}});
        });
    router.add(u"PUT"_s, u"/conversations/{id}/messages/{id}"_s, Access::Session,
               [&state, &socket](RouteContext &context) {
                   const QSqlRecord conversation =
                       requireConversation(state.db, context.id(), context.userId());
                   const BodyReader body(context.body(), {"content"});
                   // Loaded before the text is checked, because a message with an attachment may
                   // be edited to blank text and one without may not.
                   const QSqlRecord message =
                       ownMessage(state.db, context.id(), context.id(1), context.userId());
                   const QString content =
                       messageContent(body, !message.value(u"attachment_type"_s).isNull());
                   requireWritableConversation(state.db, conversation, context.userId());
                   // Only the text and the edit time change; the attachment and the reply target
                   // stay as sent.
                   state.db.run(
                       u"UPDATE chat_messages SET content = ?, edited_at = ? WHERE id = ?"_s,
                       {content, state.nowText(), context.id(1)});
                   socket.publish(context.id(), "message_updated", context.id(1), context.userId());
                   return messageReply(state, context.id(1), context.userId());
               });
    router.add(u"DELETE"_s, u"/conversations/{id}/messages/{id}"_s, Access::Session,
               [&state, &socket](RouteContext &context) {
                   requireNoBody(context);
                   requireConversation(state.db, context.id(), context.userId());
                   ownMessage(state.db, context.id(), context.id(1), context.userId());
                   // The row stays, flagged, so the message keeps its place in the pages and can
                   // still be read back for the reply.
                   state.db.run(u"UPDATE chat_messages SET is_deleted = 1 WHERE id = ?"_s,
                                {context.id(1)});
                   // Reactions are removed for good. The reaction route refuses deleted messages,
                   // so none are added afterwards.
                   state.db.run(u"DELETE FROM chat_reactions WHERE message_id = ?"_s,
                                {context.id(1)});
                   socket.publish(context.id(), "message_deleted", context.id(1), context.userId());
                   return messageReply(state, context.id(1), context.userId());
               });
    router.add(u"PUT"_s, u"/conversations/{id}/messages/{id}/reactions"_s, Access::Session,
               [&state, &socket](RouteContext &context) {
                   requireConversation(state.db, context.id(), context.userId());
                   const BodyReader body(context.body(), {"emoji"});
                   const QString emoji = emojiOf(body.requiredText("emoji"));
                   const QSqlRecord message = requireMessage(state.db, context.id(), context.id(1));
                   // requireMessage lets deleted messages through, as the reads above need, so the
                   // flag is tested here.
                   if (message.value(u"is_deleted"_s).toBool()) {
                       throw ApiError(422, u"SETLIST_CHAT_DELETED_NO_REACT"_s,
                                      u"A deleted message takes no reactions"_s);
                   }
                   // A repeat that meets a unique key of the table is skipped instead of failing.
                   // The event and the reply follow either way, so sending the request again does
                   // no harm.
                   state.db.run(u"INSERT OR IGNORE INTO chat_reactions (message_id, user_id, emoji,"
                                " created_at) VALUES (?, ?, ?, ?)"_s,
                                {context.id(1), context.userId(), emoji, state.nowText()});
                   socket.publish(context.id(), "reaction_added", context.id(1), context.userId());
                   return messageReply(state, context.id(1), context.userId());
               });
    router.add(u"DELETE"_s, u"/conversations/{id}/messages/{id}/reactions/{text}"_s,
               Access::Session, [&state, &socket](RouteContext &context) {
                   requireNoBody(context);
                   requireConversation(state.db, context.id(), context.userId());
                   requireMessage(state.db, context.id(), context.id(1));
                   // Limited to the user's own reaction. If there is none, nothing is deleted and
                   // the request still succeeds and publishes its event.
                   state.db.run(u"DELETE FROM chat_reactions WHERE message_id = ? AND user_id = ?"
                                " AND emoji = ?"_s,
                                {context.id(1), context.userId(), emojiOf(context.text())});
                   socket.publish(context.id(), "reaction_removed", context.id(1),
                                  context.userId());
                   return messageReply(state, context.id(1), context.userId());
               });
    router.add(u"POST"_s, u"/conversations/{id}/messages/read"_s, Access::Session,
               [&state](RouteContext &context) {
                   requireConversation(state.db, context.id(), context.userId());
                   const BodyReader body(context.body(), {"last_read_at"});
                   // The key must be present, but null is a valid value that means now.
                   // optionalText gives nothing in both cases, so absence has to be caught first.
                   if (!body.has("last_read_at"))
                       throw validationError(u"last_read_at"_s, u"last_read_at is required"_s);
                   const std::optional<QString> given = body.optionalText("last_read_at");
                   const QString at =
                       given ? readChatTime(*given, u"last_read_at"_s) : state.nowText();
                   // One row per conversation and user. The new time replaces the old one even
                   // when it is earlier, so the mark can also move back.
                   state.db.run(u"INSERT INTO chat_reads (conversation_id, user_id, last_read_at)"
                                " VALUES (?, ?, ?) ON CONFLICT (conversation_id, user_id) DO"
                                " UPDATE SET last_read_at = excluded.last_read_at"_s,
                                {context.id(), context.userId(), at});
                   // Counted after the write, so the number already reflects the new mark.
                   return HttpReply::content(Json{
                       {"last_read_at", at.toStdString()},
                       {"unread_count", unreadCount(state.db, context.id(), context.userId())}});
               });
}

// These routes are open, so they work without a session, and they act on the hub alone; messages
// can still be sent and read over HTTP while the sockets are off.
void addChatControlRoutes(Router &router, ChatSocketHub &socket)
{
    router.add(u"POST"_s, u"/standin/chat-socket/drop"_s, Access::Open,
               [&socket](RouteContext &context) {
                   requireNoBody(context);
                   // Refusing comes before dropping, so that a client that reconnects at once is
                   // turned away. In the other order it could get back in between the two calls.
                   socket.setRefusing(true);
                   socket.dropConnections(std::nullopt);
                   return HttpReply::content(nullptr, "Chat sockets dropped");
               });
    router.add(u"POST"_s, u"/standin/chat-socket/resume"_s, Access::Open,
               [&socket](RouteContext &context) {
                   requireNoBody(context);
                   // Only lifts the refusal; this handler does not reopen any dropped connection.
                   socket.setRefusing(false);
                   return HttpReply::content(nullptr, "Chat sockets accepted");
               });
}

} // namespace melodeck::standin
