/*
 * Sets up a chat timeline against scripted service replies, with the set list port and the haptics
 * replaced by recorders. Both recorders write into one shared NeighbourCalls, which has to exist
 * before the ChatFixture base is built, because the overrides capture it. The constructor
 * registers replies for the user, the unread summary, marking as read and the threads, while the
 * messages are left to serveMessages or serveOnePage. A test then calls watch to hold the
 * provider, waits with loaded, and reads the result through timeline, ids or keys.
 */
#pragma once

#include "chat_fixture.h"

#include "chat/ports/chat_setlists_port.h"
#include "chat/providers/conversation_chat_provider.h"
#include "chat/providers/conversation_threads_provider.h"
#include "platform_providers.h"

#include <QStringList>

#include <memory>

namespace melodeck::test {

// What the chat asked of the set lists and the haptics.
struct NeighbourCalls
{
    // Calls in the order they came, as text such as "revoke 5 3" or "read 5"; an absent id is
    // written as -1.
    QStringList setlists;
    // These two sets are live state, not just a record: isChatRevoked answers from them, so a test
    // can also fill them in advance.
    QSet<qint64> revokedSetlists;
    QSet<qint64> revokedConversations;
    int clicks = 0;
};

class RecordingHaptics final : public Haptics
{
public:
    explicit RecordingHaptics(std::shared_ptr<NeighbourCalls> calls) : m_calls(std::move(calls)) {}
    void selectionClick() override { ++m_calls->clicks; }

private:
    std::shared_ptr<NeighbourCalls> m_calls;
};

inline std::vector<Override> recordingNeighbours(const std::shared_ptr<NeighbourCalls> &calls)
{
    // The lambdas hold the shared pointer by value, so the record stays alive as long as any copy
    // of the port does.
    ChatSetlistsPort setlists;
    setlists.isChatRevoked = [calls](auto &, std::optional<qint64> setlist,
                                     std::optional<qint64> conversation) {
        // Either id is enough: with set list 5 revoked and conversation 3 not, the pair 5 and 3
        // counts as revoked. An absent id matches nothing.
        return (setlist && calls->revokedSetlists.contains(*setlist)) ||
               (conversation && calls->revokedConversations.contains(*conversation));
    };
    setlists.revokeChat = [calls](auto &, std::optional<qint64> setlist,
                                  std::optional<qint64> conversation) {
        calls->setlists.append(QStringLiteral("revoke %1 %2")
                                   .arg(setlist.value_or(-1))
                                   .arg(conversation.value_or(-1)));
        // Only ids that were given are stored, so the -1 placeholder reaches the log but not the
        // sets.
        if (setlist)
            calls->revokedSetlists.insert(*setlist);
        if (conversation)
            calls->revokedConversations.insert(*conversation);
    };
    setlists.clearChatRevocation = [calls](auto &, std::optional<qint64> setlist,
                                           std::optional<qint64> conversation) {
        calls->setlists.append(
            QStringLiteral("clear %1 %2").arg(setlist.value_or(-1)).arg(conversation.value_or(-1)));
        // Clearing an id that was not revoked changes no set, but the call has been logged all the
        // same.
        if (setlist)
            calls->revokedSetlists.remove(*setlist);
        if (conversation)
            calls->revokedConversations.remove(*conversation);
    };
    setlists.removeCachedSetlist = [calls](auto &, qint64 id) {
        calls->setlists.append(QStringLiteral("remove %1").arg(id));
    };
    setlists.refreshSetlist = [calls](auto &, qint64 id) {
        calls->setlists.append(QStringLiteral("refresh %1").arg(id));
    };
    setlists.markChatReadLocally = [calls](auto &, qint64 id) {
        calls->setlists.append(QStringLiteral("read %1").arg(id));
    };
    return {chatSetlistsPortProvider.overrideWithValue(setlists),
            hapticsProvider.overrideWithValue(
                std::shared_ptr<Haptics>(std::make_shared<RecordingHaptics>(calls)))};
}

// Messages first..last (ids), newest first as the service pages them, `secondsApart` between
// them, the newest at `newestAt` seconds.
inline Json messagePage(qint64 first, qint64 last, qint64 page, qint64 total,
                        double newestAt = 1000, qint64 senderId = 9)
{
    Json items = Json::array();
    // Counts down so the newest comes first, one second apart: ids 1 to 3 with the newest at 1000
    // give 3 at 1000, 2 at 999 and 1 at 998. If first is above last, the page is empty.
    for (qint64 id = last; id >= first; --id)
        items.push_back(messageJson(id, QStringLiteral("Message %1").arg(id), senderId,
                                    newestAt - double(last - id)));
    // The total is passed on as given, not taken from the items, so a page can announce more
    // messages than it holds.
    return chatPage(std::move(items), page, total);
}

// A signed-in user 7 with conversation 3 of organisation 3 in the threads, its timeline held
// by a listener, and the set lists and haptics recorded.
struct NeighbourCallsHolder
{
    // Kept in a base of its own because bases are constructed before members: as a member of
    // TimelineFixture it would not exist yet when ChatFixture receives the overrides.
    std::shared_ptr<NeighbourCalls> calls = std::make_shared<NeighbourCalls>();
};

// Bases are initialised in the order listed here, so NeighbourCallsHolder has to stay ahead of
// ChatFixture.
struct TimelineFixture : NeighbourCallsHolder, ChatFixture
{
    explicit TimelineFixture(ConversationChatTarget chatTarget = {3, ConversationType::org,
                                                                  std::nullopt, 3},
                             std::vector<Override> overrides = {})
        : ChatFixture(withNeighbours(std::move(overrides), calls)), target(chatTarget)
    {
        using namespace Qt::StringLiterals;
        service.on(u"GET"_s, u"/user/me"_s, FakeReply::json(200, envelope(meJson())));
        // A fixed reply: it still reports two unread messages after the conversation was marked as
        // read, unless a test registers another.
        service.on(u"GET"_s, u"/conversations/unread-summary"_s,
                   FakeReply::json(200, Json{{"unread_messages", 2},
                                             {"has_unread", true},
                                             {"unread_conversations", 1}}));
        // readPath() depends on target, which the initialiser list has already set by the time
        // this body runs.
        service.on(u"POST"_s, readPath(), [](const RecordedRequest &) {
            return FakeReply::json(
                200, chatEnvelope({{"last_read_at", "2026-03-01T12:00:00Z"}, {"unread_count", 0}}));
        });
        // Built from the target, so the threads list and the timeline speak of the same
        // conversation.
        threads = Json::array({conversationJson(target.conversationId, kindOf(target.type),
                                                target.organizationId, target.setlistId)});
        // Reads threads at the time of the request, so a test can change the list and have the
        // next request see it, with the total following its size. The handler keeps this, so the
        // fixture must stay where it was constructed.
        service.on(u"GET"_s, u"/conversations"_s, [this](const RecordedRequest &) {
            return FakeReply::json(200, chatPage(threads, 1, threads.size()));
        });
    }

    // Any type other than dm and org comes out as SETLIST.
    static const char *kindOf(ConversationType type)
    {
        return type == ConversationType::dm    ? "DM"
               : type == ConversationType::org ? "ORG"
                                               : "SETLIST";
    }
    QString messagesPath() const
    {
        using namespace Qt::StringLiterals;
        return u"/conversations/%1/messages"_s.arg(target.conversationId);
    }
    QString readPath() const { return messagesPath() + QStringLiteral("/read"); }
    // Interface sounds played so far (the chat plays only "message sent").
    int soundPlays() const
    {
        int plays = 0;
        // An empty entry adds nothing; otherwise each recorded play call counts, so one player
        // used twice gives 2.
        for (const auto &player : registry.audioPlayers.players())
            plays += player ? int(player->calls.count(QStringLiteral("play"))) : 0;
        return plays;
    }
    // Page `n` of the messages answered with `reply(n)`.
    void serveMessages(std::function<FakeReply(qint64 page)> reply)
    {
        // A request without a readable page number arrives at reply as page 0, which is what
        // toLongLong gives for such text.
        service.on(QStringLiteral("GET"), messagesPath(), [reply](const RecordedRequest &request) {
            return reply(request.query.queryItemValue(QStringLiteral("page")).toLongLong());
        });
    }
    void serveOnePage(Json page)
    {
        // The page number is ignored, so asking for page 2 brings the same messages again.
        serveMessages([page](qint64) { return FakeReply::json(200, page); });
    }

    const NotifierProvider<ConversationChatNotifier> &provider() const
    {
        return conversationChatProvider(target);
    }
    ConversationChatNotifier &holder() { return container().notifier(provider()); }
    // A view's subscription; the holder lives while it is held.
    void watch()
    {
        // The new subscription is made before emplace drops an old one, so a second call leaves no
        // gap without a listener. The callback is empty because only the lifetime of the
        // subscription matters.
        listener.emplace(container().listen(provider(), [](const auto &, const auto &) {}));
    }
    bool loaded()
    {
        // A value alone is not enough, since a state can hold one and still be loading.
        return waitUntil([&] {
            return container().read(provider()).hasValue() &&
                   !container().read(provider()).isLoading();
        });
    }
    ChatTimelineState timeline()
    {
        // Without a value this gives a default state, which looks like an empty timeline; check
        // loaded() first when the difference matters.
        return container().read(provider()).valueOrNull().value_or(ChatTimelineState());
    }
    QList<qint64> ids()
    {
        // Kept in timeline order, so comparing the list checks the order as well as the ids.
        QList<qint64> result;
        for (const ChatTimelineItem &item : timeline().messages)
            result.append(item.id());
        return result;
    }
    QStringList keys()
    {
        QStringList result;
        for (const ChatTimelineItem &item : timeline().messages)
            result.append(item.stableKey());
        return result;
    }
    std::optional<ConversationThreadsState> threadState()
    {
        // Unlike timeline(), this keeps "no value yet" apart from an empty state, and
        // loadThreads() waits on that difference.
        return container().read(conversationThreadsProvider).valueOrNull();
    }
    int count(const QString &method, const QString &path) { return service.count(method, path); }
    // The threads list as the main screen has it before a conversation opens.
    bool loadThreads()
    {
        threadsListener.emplace(
            container().listen(conversationThreadsProvider, [](const auto &, const auto &) {}));
        // Waits only for a first value; it does not ask whether loading has ended, as loaded()
        // does.
        return waitUntil([&] { return threadState().has_value(); });
    }

    ConversationChatTarget target;
    Json threads;
    // Members are destroyed before bases, so both subscriptions end before ChatFixture is torn
    // down.
    std::optional<Subscription> listener;
    std::optional<Subscription> threadsListener;

private:
    static std::vector<Override> withNeighbours(std::vector<Override> overrides,
                                                const std::shared_ptr<NeighbourCalls> &calls)
    {
        // The recorders go in after the test's own overrides, moved out of the temporary list that
        // the loop keeps alive.
        for (Override &override : recordingNeighbours(calls))
            overrides.push_back(std::move(override));
        return overrides;
    }
};

} // namespace melodeck::test
