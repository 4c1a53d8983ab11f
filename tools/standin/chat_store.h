#pragma once

#include "service_state.h"

#include <QSqlRecord>

#include <optional>

namespace melodeck::standin {

// Who may read and write which conversation. An organisation's conversation belongs to its
// accepted members, a set list's to its owner and participants (members of its organisation),
// a direct conversation to its two users; a direct conversation is written to only while the
// two share an organisation and the other user is not deactivated.
QSqlRecord requireConversation(Database &db, qint64 conversationId, qint64 userId);
void requireWritableConversation(Database &db, const QSqlRecord &conversation, qint64 userId);

// The conversation of the organisation, the set list or the two users, made on first use.
qint64 organizationConversation(ServiceState &state, qint64 organizationId, qint64 userId);
qint64 setlistConversation(ServiceState &state, qint64 setlistId, qint64 userId);
// Removes a deleted set list's conversation with its messages, reactions and read marks.
void removeSetlistConversation(Database &db, qint64 setlistId);
qint64 directConversation(ServiceState &state, qint64 peerId, qint64 userId);

// The users a conversation's events reach.
QList<qint64> conversationUsers(Database &db, const QSqlRecord &conversation);
// Every conversation the user can open, made where the user's organisations have none yet.
QList<QSqlRecord> conversationsOf(ServiceState &state, qint64 userId);
// The ids of those, before a change that may close some of them.
QList<qint64> readableConversations(ServiceState &state, qint64 userId);
// After the change: tells the chat socket what of `before` the user can no longer read.
void reportChatAccessLoss(ServiceState &state, qint64 userId, const QList<qint64> &before);

QSqlRecord conversationRow(Database &db, qint64 conversationId);
// A message of the conversation, or 404 CHAT_MESSAGE_NOT_FOUND.
QSqlRecord requireMessage(Database &db, qint64 conversationId, qint64 messageId);

// The records as the viewer sees them.
Json conversationJson(Database &db, const QSqlRecord &conversation, qint64 viewerId);
Json chatMessageJson(Database &db, const QSqlRecord &message, qint64 viewerId);
qint64 unreadCount(Database &db, qint64 conversationId, qint64 userId);

// An attachment the sender may share here: 404 CHAT_ATTACHMENT_NOT_FOUND for no such item,
// 403 CHAT_ATTACHMENT_FORBIDDEN (with its reason) for a personal item, one the sender cannot
// read or one of another organisation.
void requireShareableAttachment(Database &db, const QSqlRecord &conversation, qint64 senderId,
                                const QString &type, qint64 itemId);

// "YYYY-MM-DDTHH:MM:SS[.fff[fff]]Z" as the stand-in stores times; a 422 naming `field` else.
QString readChatTime(const QString &text, const QString &field);

// The second user of the fixtures (Jonas), who writes for --chat-peer-every.
qint64 peerUserId(ServiceState &state);
// A new message of that user in the first organisation's conversation: the conversation and
// message ids, or nothing when the fixtures hold no such conversation.
std::optional<std::pair<qint64, qint64>> writeAsChatPeer(ServiceState &state);

// Seeds the conversations of the fixtures: the choir's, a set list's and two direct ones, one
// with a deactivated user; `extraMessages` more in the choir's conversation.
void seedChat(ServiceState &state, int extraMessages);

} // namespace melodeck::standin
