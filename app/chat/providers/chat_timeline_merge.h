#pragma once

#include "chat/models/api/chat_timeline_response.h"

#include <QHash>
#include <QList>

#include <functional>
#include <optional>

namespace melodeck {

// How far apart two copies of one sent message may have been created: 120 s, inclusive.
inline constexpr qint64 kSentMessageMatchWindowMicros = 120'000'000;

// The distance of the two creation times, to the microsecond.
qint64 sentMessageTimeDelta(const ChatTimelineMessageResponse &a,
                            const ChatTimelineMessageResponse &b);
// A local send and a server message are one message: the same sender, text (trimmed) and
// reply target, created at most 120 s apart.
bool isSameSentMessage(const ChatTimelineItem &pending, const ChatTimelineMessageResponse &server);

// Each server message of the page (in its order) takes the nearest unused pending item that
// is the same sent message; on equal distance the earlier one. Server id to pending item.
QHash<qint64, ChatTimelineItem>
matchPendingMessages(const QList<ChatTimelineItem> &pending,
                     const QList<ChatTimelineMessageResponse> &page);

// The page (newest first) as items, oldest first: a loaded item of the same id keeps its row
// with the new message; a matched pending item hands over its key; others are new rows.
QList<ChatTimelineItem> itemsOldestFirst(const QList<ChatTimelineMessageResponse> &newestFirst,
                                         const QList<ChatTimelineItem> &currentMessages = {},
                                         const QHash<qint64, ChatTimelineItem> &pendingMatches = {},
                                         bool animateNewMessages = false);

// The timeline's order: by creation time, oldest first; of one time the service's messages
// by id, then the local sends in the order they were made.
bool comesBefore(const ChatTimelineItem &a, const ChatTimelineItem &b);

// One item per message id (the later one in the input wins), in the timeline's order.
QList<ChatTimelineItem> mergeItems(QList<ChatTimelineItem> items);
// `item` into merged items (one per id, in order) without the items `drop` names: the same
// as mergeItems of the rest followed by the item, without sorting them again.
QList<ChatTimelineItem> mergeOne(QList<ChatTimelineItem> items, const ChatTimelineItem &item,
                                 const std::function<bool(const ChatTimelineItem &)> &drop);

// Every item quoting message `messageId` shows the quote deleted; false when none changed.
bool markQuotesDeleted(QList<ChatTimelineItem> &items, qint64 messageId);

// The newest message that is not deleted (of equal times the first), or nothing.
std::optional<ChatTimelineMessageResponse>
newestVisibleMessage(const QList<ChatTimelineItem> &oldestFirst);

} // namespace melodeck
