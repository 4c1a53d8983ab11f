/*
 * Merges server pages, held rows and local sends into one timeline without duplicates. Local sends
 * carry negative ids until the server's copy arrives; matchPendingMessages pairs the two, and
 * itemsOldestFirst then builds rows that take over the pending item's key. mergeItems and mergeOne
 * restore the two properties the other steps count on: one item per id, and the order of
 * comesBefore. The functions keep no state and work on the lists they are given.
 */
#include "chat/providers/chat_timeline_merge.h"

#include <QSet>

#include <algorithm>
#include <cstdlib>
#include <tuple>
#include <vector>

namespace melodeck {

bool comesBefore(const ChatTimelineItem &a, const ChatTimelineItem &b)
{
    // A service that writes whole seconds gives messages of one second one time: its ids
    // keep them in the order it made them, whichever way they arrived, and local sends follow
    // in the order they were made (-1, -2, ...).
    const auto place = [](const ChatTimelineItem &item) {
        const qint64 id = item.id();
        // Compared field by field: time, then server before local, then distance of the id from
        // zero. Ids 12, -2, 7 and -1 of one time come out as 7, 12, -1, -2.
        return std::tuple(item.message().createdAt(), id < 0, id < 0 ? -id : id);
    };
    return place(a) < place(b);
}

qint64 sentMessageTimeDelta(const ChatTimelineMessageResponse &a,
                            const ChatTimelineMessageResponse &b)
{
    // The sign is dropped because the server's clock may be ahead of the local one or behind it.
    return std::llabs(a.createdAt().microsecondsSinceEpoch() -
                      b.createdAt().microsecondsSinceEpoch());
}

bool isSameSentMessage(const ChatTimelineItem &pending, const ChatTimelineMessageResponse &server)
{
    const ChatTimelineMessageResponse &local = pending.message();
    // Only a negative id is a local send, so a message the server has already numbered is never
    // paired again.
    return local.id() < 0 && local.sender().id == server.sender().id &&
           local.replyToMessageId() == server.replyToMessageId() &&
           sentMessageTimeDelta(local, server) <= kSentMessageMatchWindowMicros &&
           local.content().trimmed() == server.content().trimmed();
}

QHash<qint64, ChatTimelineItem> matchPendingMessages(const QList<ChatTimelineItem> &pending,
                                                     const QList<ChatTimelineMessageResponse> &page)
{
    QHash<qint64, ChatTimelineItem> matches;
    if (pending.isEmpty())
        return matches;
    // Marks the pending items already taken, so that the same text sent twice pairs with two
    // server messages and not twice with one.
    std::vector<bool> used(static_cast<std::size_t>(pending.size()), false);
    for (const ChatTimelineMessageResponse &server : page) {
        std::optional<qsizetype> best;
        qint64 bestDelta = 0;
        for (qsizetype i = 0; i < pending.size(); ++i) {
            if (used[std::size_t(i)] || !isSameSentMessage(pending.at(i), server))
                continue;
            // With pending copies made at 10 s and 14 s and a server copy at 13 s, the distances
            // are 3 s and 1 s, so the second is taken. A further server copy at 11 s then finds
            // only the first one free.
            const qint64 delta = sentMessageTimeDelta(pending.at(i).message(), server);
            // Strictly nearer only: on equal distance the earlier item stays.
            if (!best || delta < bestDelta) {
                best = i;
                bestDelta = delta;
            }
        }
        if (best) {
            used[std::size_t(*best)] = true;
            matches.insert(server.id(), pending.at(*best));
        }
    }
    return matches;
}

QList<ChatTimelineItem> itemsOldestFirst(const QList<ChatTimelineMessageResponse> &newestFirst,
                                         const QList<ChatTimelineItem> &currentMessages,
                                         const QHash<qint64, ChatTimelineItem> &pendingMatches,
                                         bool animateNewMessages)
{
    // The page is short and the held timeline long: look the page's ids up while passing
    // over the held items once.
    QHash<qint64, qsizetype> currentById;
    currentById.reserve(newestFirst.size());
    // -1 stands for an id of the page that no held item has; the pass below replaces it with the
    // item's index.
    for (const ChatTimelineMessageResponse &message : newestFirst)
        currentById.insert(message.id(), -1);
    for (qsizetype i = 0; i < currentMessages.size(); ++i) {
        const qint64 id = currentMessages.at(i).id();
        // Local sends are passed over here; they reach the page only through pendingMatches.
        if (id >= 0) {
            if (const auto found = currentById.find(id); found != currentById.end())
                *found = i;
        }
    }
    QList<ChatTimelineItem> items;
    items.reserve(newestFirst.size());
    // The page is newest first, so walking it backwards gives the oldest first.
    for (auto it = newestFirst.crbegin(); it != newestFirst.crend(); ++it) {
        const ChatTimelineMessageResponse &message = *it;
        // A held row goes before a pending match: the message is already on screen under its own
        // key, and it must not animate in again.
        if (const qsizetype current = currentById.value(message.id(), -1); current >= 0) {
            items.append(currentMessages.at(current).copyWith(
                {.message = message,
                 .deliveryState = ChatMessageDeliveryState::sent,
                 .clearErrorMessage = true,
                 .animateEntrance = false}));
            continue;
        }
        if (const auto match = pendingMatches.constFind(message.id());
            match != pendingMatches.cend()) {
            // The row is built anew but keeps the pending item's stableKey, so a view that tells
            // rows apart by key sees the same row change from local to sent.
            items.append(ChatTimelineItem({
                .message = message,
                .deliveryState = ChatMessageDeliveryState::sent,
                .failedContent = match->fields().failedContent,
                .failedReplyToMessage = match->fields().failedReplyToMessage,
                .animateEntrance = false,
                .stableKey = match->stableKey(),
            }));
            continue;
        }
        items.append(ChatTimelineItem({.message = message,
                                       .deliveryState = ChatMessageDeliveryState::sent,
                                       .animateEntrance = animateNewMessages}));
    }
    return items;
}

QList<ChatTimelineItem> mergeItems(QList<ChatTimelineItem> items)
{
    // From the end, so that the first of an id met is its last one, which wins.
    QSet<qint64> seen;
    seen.reserve(items.size());
    QList<ChatTimelineItem> merged;
    merged.reserve(items.size());
    for (qsizetype i = items.size() - 1; i >= 0; --i) {
        const qsizetype before = seen.size();
        seen.insert(items.at(i).id());
        // The set grows only when the id is new, so an unchanged size means a later copy was
        // already kept. The id is read before the item is moved out.
        if (seen.size() != before)
            merged.append(std::move(items[i]));
    }
    // Ids [5, 6, 5] were collected backwards as 5, 6 and become 6, 5 here, with the last copy of 5
    // kept. No two ids are equal now, so comesBefore leaves no ties and the sort need not be
    // stable.
    std::ranges::reverse(merged);
    // Mostly in order already: the held timeline with a page at its end.
    if (!std::ranges::is_sorted(merged, comesBefore))
        std::ranges::sort(merged, comesBefore);
    return merged;
}

QList<ChatTimelineItem> mergeOne(QList<ChatTimelineItem> items, const ChatTimelineItem &item,
                                 const std::function<bool(const ChatTimelineItem &)> &drop)
{
    // The old copy goes before the search below, as its time may differ from the new one's. An
    // empty drop removes nothing more.
    items.removeIf([&](const ChatTimelineItem &entry) {
        return entry.id() == item.id() || (drop && drop(entry));
    });
    // The binary search needs items already in the order of comesBefore; on an unsorted list the
    // item would land in an arbitrary place.
    const auto at = std::upper_bound(items.cbegin(), items.cend(), item, comesBefore);
    items.insert(at - items.cbegin(), item);
    return items;
}

std::optional<ChatTimelineMessageResponse>
newestVisibleMessage(const QList<ChatTimelineItem> &oldestFirst)
{
    qsizetype newest = -1;
    for (qsizetype i = oldestFirst.size() - 1; i >= 0; --i) {
        const ChatTimelineMessageResponse &message = oldestFirst.at(i).message();
        if (message.isDeleted())
            continue;
        // Going back goes on through equal times and stops at the first older message. For times
        // 10, 20 (id 7) and 20 (id 9) it passes 9, settles on 7 and stops at 10.
        if (newest >= 0 && message.createdAt() < oldestFirst.at(newest).message().createdAt())
            break;
        newest = i;
    }
    if (newest < 0)
        return std::nullopt;
    return oldestFirst.at(newest).message();
}

bool markQuotesDeleted(QList<ChatTimelineItem> &items, qint64 messageId)
{
    bool changed = false;
    for (ChatTimelineItem &item : items) {
        const std::optional<ChatReplyPreview> &quote = item.message().fields().replyToMessage;
        // A quote already deleted and emptied is left alone, so a repeated deletion reports no
        // change. One marked deleted that still has its text is rewritten.
        if (!quote || quote->id != messageId || (quote->isDeleted && quote->content.isEmpty()))
            continue;
        item = item.copyWith({.message = item.message().withQuoteDeleted()});
        changed = true;
    }
    return changed;
}

} // namespace melodeck
