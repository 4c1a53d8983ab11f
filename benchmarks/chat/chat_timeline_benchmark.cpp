// A conversation holding 10,000 messages: one message_created applied to it (the upsert with
// its pending match and the threads' last message), a page of 50 read from the reply, and that
// page merged into the held messages as a refresh that keeps them.
#include "chat/models/api/chat_timeline_response.h"
#include "chat/models/api/conversation_message_response.h"
#include "chat/models/api/conversation_summary_response.h"
#include "chat/models/conversation_chat_target.h"
#include "chat/providers/chat_timeline_merge.h"
#include "chat/providers/conversation_threads_provider.h"
#include "models/api/paginated_response.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSet>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

using namespace melodeck;
using Json = nlohmann::ordered_json;

namespace {

// Held ids run from 1 to kHeld, so kHeld + 1 is the first id that counts as new.
constexpr qint64 kHeld = 10'000;
// The conversation has to be among the ids 1 to 200 built by threads(), because the lookup in
// messageCreatedApplied dereferences its result untested.
const ConversationChatTarget target{3, ConversationType::org, std::nullopt, 3};
const QDateTime start(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);

// Time rises by one second per id, so order by id and order by time agree. Senders cycle through
// ids 9, 10 and 11, never the 7 that timelineMessage passes on, and each tenth message also
// carries a reaction: id 20 has sender 9 + 2 = 11 and one reaction entry.
Json messageJson(qint64 id)
{
    Json json{{"id", id},
              {"content", "See you at the rehearsal, bring the new chord charts please."},
              {"sender", {{"id", 9 + id % 3}, {"first_name", "Peer"}}},
              {"created_at", start.addSecs(id).toString(Qt::ISODateWithMs).toStdString()}};
    if (id % 10 == 0)
        json["reactions"] = Json::array({{{"emoji", "👍"}, {"count", 2}, {"reacted_by_me", false}}});
    return json;
}

// Lists 50 messages newest first, as text to be parsed. For newest = 10,000 the ids run from
// 10,000 down to 9,951; newest must be at least 50 to keep the ids positive.
std::string pageText(qint64 newest)
{
    Json items = Json::array();
    for (qint64 id = newest; id > newest - 50; --id)
        items.push_back(messageJson(id));
    return Json{{"meta", {{"page", 1}, {"page_size", 50}, {"total_items", newest}}},
                {"content", std::move(items)}}
        .dump();
}

// Goes through fromJson and toTimelineMessage, the same two steps as pageParsed, so held rows and
// page rows are built alike.
ChatTimelineMessageResponse timelineMessage(const Json &json)
{
    return toTimelineMessage(ConversationMessageResponse::fromJson(json), target, 7);
}

QList<ChatTimelineItem> heldItems()
{
    QList<ChatTimelineItem> items;
    items.reserve(kHeld);
    for (qint64 id = 1; id <= kHeld; ++id)
        items.append(ChatTimelineItem({.message = timelineMessage(messageJson(id))}));
    return items;
}

// Activity falls as the id rises, from one second before start for thread 1 to 200 seconds before
// it for thread 200, so the list begins with the most recent thread.
QList<ConversationSummaryResponse> threads()
{
    QList<ConversationSummaryResponse> list;
    for (qint64 id = 1; id <= 200; ++id) {
        list.append(ConversationSummaryResponse::fromJson(
            Json{{"conversation_id", id},
                 {"type", "ORG"},
                 {"organization_id", id},
                 {"title", "Choir"},
                 {"unread_count", 0},
                 {"last_activity_at", start.addSecs(-id).toString(Qt::ISODate).toStdString()}}));
    }
    return list;
}

// What the holder does with a new message of the socket: no row of its id, no pending copy,
// merged at the end, and the thread moved to the top with it.
void messageCreatedApplied(benchmark::State &state)
{
    // The fixtures are built once, before the loop, so their cost isn't measured.
    const QList<ChatTimelineItem> held = heldItems();
    const QList<ConversationSummaryResponse> threadList = threads();
    const ChatTimelineMessageResponse created = timelineMessage(messageJson(kHeld + 1));
    for (auto _ : state) {
        // Each pass works on its own copy so that held stays at 10,000 items. QList shares data
        // until a non-const access, so the real copying happens when the loop below takes its
        // iterators, inside the measured time.
        QList<ChatTimelineItem> items = held;
        bool existing = false;
        const ChatTimelineItem *pending = nullptr;
        for (const ChatTimelineItem &item : items) {
            // There is no early exit, so the whole list is walked. Only negative ids are
            // candidates for a pending copy; the held ids are all positive, so isSameSentMessage
            // isn't called here.
            existing = existing || item.id() == created.id();
            if (!pending && item.id() < 0 && isSameSentMessage(item, created))
                pending = &item;
        }
        items = mergeOne(std::move(items), ChatTimelineItem({.message = created}),
                         [](const ChatTimelineItem &) { return false; });
        const auto newest = newestVisibleMessage(items);
        QList<ConversationSummaryResponse> conversations = threadList;
        const auto found = std::ranges::find(conversations, target.conversationId,
                                             &ConversationSummaryResponse::conversationId);
        // Built before the removal below, which invalidates found. The threads all start with
        // activity before start, while the new message is 10,001 seconds after it.
        const ConversationSummaryResponse moved =
            found->copyWith({.lastActivityAt = newest->createdAt()});
        conversations.removeIf(
            [](const auto &entry) { return entry.conversationId() == target.conversationId; });
        conversations.append(moved);
        conversations = mergeConversations(std::move(conversations));
        // DoNotOptimize keeps the compiler from dropping work whose result is otherwise unused.
        benchmark::DoNotOptimize(existing);
        benchmark::DoNotOptimize(conversations);
    }
}
BENCHMARK(messageCreatedApplied)->Unit(benchmark::kMicrosecond);

void pageParsed(benchmark::State &state)
{
    // The text is made outside the loop, so a pass measures JSON parsing, the typed page and the
    // conversion of its 50 messages.
    const std::string text = pageText(kHeld);
    for (auto _ : state) {
        const Json json = Json::parse(text);
        const auto page = PaginatedResponse<ConversationMessageResponse>::fromJson(
            json, &ConversationMessageResponse::fromJson);
        QList<ChatTimelineMessageResponse> converted;
        converted.reserve(page.content().size());
        for (const ConversationMessageResponse &message : page.content())
            converted.append(toTimelineMessage(message, target, 7));
        benchmark::DoNotOptimize(converted);
    }
}
BENCHMARK(pageParsed)->Unit(benchmark::kMicrosecond);

// Page 1 again over 10,000 held messages, 10 of them new: its rows matched to the held ones,
// the older held rows kept beside it, one row per id.
void pageMerged(benchmark::State &state)
{
    const QList<ChatTimelineItem> held = heldItems();
    // Parsing stays outside the loop because pageParsed measures it. The page holds ids 10,010
    // down to 9,961, of which 40 are already held.
    const Json json = Json::parse(pageText(kHeld + 10));
    QList<ChatTimelineMessageResponse> page;
    for (const Json &element : json["content"])
        page.append(timelineMessage(element));
    for (auto _ : state) {
        const auto matches = matchPendingMessages({}, page);
        const QList<ChatTimelineItem> pageItems = itemsOldestFirst(page, held, matches, true);
        // A set makes the test for each held row a single lookup instead of a search through 50
        // page rows.
        QSet<qint64> pageIds;
        for (const ChatTimelineItem &item : pageItems)
            pageIds.insert(item.id());
        QList<ChatTimelineItem> combined;
        // Held rows that the page repeats are left out, so the page's row stands for that id:
        // 10,000 - 40 = 9,960 rows are kept, and the 50 of the page bring the list to 10,010.
        for (const ChatTimelineItem &item : held) {
            if (!pageIds.contains(item.id()))
                combined.append(item);
        }
        combined += pageItems;
        benchmark::DoNotOptimize(mergeItems(std::move(combined)));
    }
}
BENCHMARK(pageMerged)->Unit(benchmark::kMicrosecond);

} // namespace

// The BENCHMARK lines register their functions before main starts. QCoreApplication keeps a
// reference to argc, and Initialize then takes its own flags, such as --benchmark_filter, out of
// the same arguments before the run.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
