// The chat screens' busiest paths: a new message moving its thread to the top of 1,000
// threads (the thread's sync, the merge, the rows and the animated list's move), and one
// keystroke filtering the new-chat board over 2,000 members and 500 set lists.
#include "chat/providers/conversation_threads_provider.h"
#include "chat/screens/board/chat_targets.h"
#include "chat/screens/threads/chat_thread_rows.h"
#include "components/animated_item_model.h"

#include <QGuiApplication>

#include <algorithm>

#include <benchmark/benchmark.h>

using namespace melodeck;

namespace {

// A fixed moment serves as now and today throughout, so the data and its results don't shift with
// the day of the run.
const QDateTime kStart(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);

// Derives each field from the id so that the rows differ yet repeat from run to run. Thread 7 is
// an ORG thread of organization 1 + 2 = 3 with 3 unread, last message 70 and activity 7 minutes
// before kStart; thread 9 is a DM and has no organization.
ConversationSummaryResponse thread(qint64 id)
{
    ConversationSummaryResponse::Fields fields;
    fields.conversationId = id;
    fields.type = id % 3 == 0 ? ConversationType::dm : ConversationType::org;
    fields.title = QStringLiteral("Conversation %1").arg(id);
    if (fields.type != ConversationType::dm)
        fields.organizationId = 1 + id % 5;
    // Three participants are listed although the count below says eight, so the two must not be
    // taken as equal.
    for (qint64 i = 0; i < 3; ++i)
        fields.participants.append(
            ConversationMessageSender({.id = 100 + i, .firstName = QStringLiteral("Ann")}));
    fields.participantsCount = 8;
    fields.unreadCount = id % 4;
    ConversationLastMessage last;
    last.id = id * 10;
    last.contentPreview = QStringLiteral("See you at the rehearsal tonight");
    last.sender = ConversationMessageSender({.id = 9, .firstName = QStringLiteral("Jonas")});
    fields.lastMessage = last;
    fields.lastActivityAt = ChatInstant::fromDateTime(kStart.addSecs(-id * 60));
    return ConversationSummaryResponse(fields);
}

void BM_NewMessageMovesThreadToTop(benchmark::State &state)
{
    QList<ConversationSummaryResponse> threads;
    // A higher id means older activity, so appending ids 1 to 1000 yields a list that is already
    // newest first.
    for (qint64 id = 1; id <= 1000; ++id)
        threads.append(thread(id));
    ChatThreadRowContext context;
    context.currentUserId = 7;
    context.now = kStart;
    context.intlLocale = QStringLiteral("en");
    context.workspace = true;
    ChatThreadRows rows;
    // As the thread list holds it: a moved row leaves its old place with an animation.
    AnimatedItemModel model;
    model.setProperty("keepLeavingRows", true);
    model.setItems(rows.rows(threads, context));
    // Starts with the thread at the bottom of the list, the longest way to the top.
    qint64 moving = 1000;
    qint64 message = 1;
    for (auto _ : state) {
        // The thread takes the new message as the threads holder's sync gives it (from a copy
        // of the held list), moves to the top, and the rows and the list follow.
        const auto found =
            std::ranges::find(threads, moving, &ConversationSummaryResponse::conversationId);
        // Copied out so that its id can be changed; thread() fills in a last message for each
        // thread, so the dereference holds. New ids start at 100,001, above the fixtures' highest,
        // 10,000.
        ConversationLastMessage last = *found->lastMessage();
        last.id = 100000 + message;
        // Activity moves one second later with each pass, so the updated thread is newer than all
        // others. It is built while found still points into threads, which is replaced below.
        const ConversationSummaryResponse updated =
            found->copyWith({.unreadCount = found->unreadCount() + 1,
                             .lastMessage = last,
                             .lastActivityAt = ChatInstant::fromDateTime(kStart.addSecs(message))});
        // Keeps the old list alive while the merged one is assigned over threads.
        const QList<ConversationSummaryResponse> held = threads;
        threads = mergeConversation(held, updated);
        model.setItems(rows.rows(threads, context));
        benchmark::DoNotOptimize(model.rowCount());
        // The old row's exit animation ends.
        state.PauseTiming();
        // Releases the rows still marked as leaving; otherwise they would pile up, one or more per
        // pass, and slow the later passes. Going from the last row up means that a removed row
        // can't shift the ones still to be visited.
        for (int row = model.rowCount() - 1; row >= 0; --row) {
            const QModelIndex index = model.index(row);
            if (model.data(index, AnimatedItemModel::LeavingRole).toBool())
                model.release(model.data(index, AnimatedItemModel::SerialRole).toInt());
        }
        state.ResumeTiming();
        // Once 1000 has gone to the top, 999 is the bottom thread, then 998, so each pass moves a
        // row the whole length. After thread 1 the order is 1 to 1000 again and the cycle
        // restarts.
        moving = moving == 1 ? 1000 : moving - 1;
        ++message;
    }
}
BENCHMARK(BM_NewMessageMovesThreadToTop)->Unit(benchmark::kMicrosecond);

void BM_BoardKeystroke(benchmark::State &state)
{
    // The two lists are filled in step, so the members at an index belong to the organization at
    // that index.
    QList<OrganizationResponse> organizations;
    QList<QList<MemberResponse>> lists;
    for (qint64 id = 1; id <= 10; ++id) {
        organizations.append(OrganizationResponse::fromJson(
            {{"id", id},
             {"name", QStringLiteral("Group %1").arg(id).toStdString()},
             {"owner_id", 7},
             {"organization_type", "CHOIR"},
             {"created_at", "2024-01-01T00:00:00Z"},
             {"updated_at", "2024-01-01T00:00:00Z"}}));
        QList<MemberResponse> members;
        for (qint64 i = 0; i < 200; ++i) {
            // Gives each member a user id of their own: organization 1 has 1000 to 1199 and
            // organization 10 has 2800 to 2999. No one is repeated across groups, and the current
            // user, 7, isn't among them.
            const qint64 user = 1000 + (id - 1) * 200 + i;
            members.append(MemberResponse::fromJson(
                {{"organization_id", id},
                 {"user_id", user},
                 {"status", "ACCEPTED"},
                 {"role", "MEMBER"},
                 {"first_name", QStringLiteral("Singer%1").arg(user).toStdString()},
                 {"last_name", "Lee"},
                 {"email", QStringLiteral("singer%1@example.com").arg(user).toStdString()}}));
        }
        lists.append(members);
    }
    // Members are collected before the loop, so a pass measures the filtering alone.
    const QList<ChatTargetMember> members = collectChatTargetMembers(7, organizations, lists);
    QList<SetlistResponse> sets;
    // Odd ids are rehearsals and even ones performances, spread over the ten organizations. Dates
    // run from 249 days before kStart to 250 days after it, with set list 250 on the day itself,
    // so both past and coming dates are present.
    for (qint64 id = 1; id <= 500; ++id)
        sets.append(SetlistResponse::fromJson(
            {{"id", id},
             {"title", QStringLiteral("Evensong %1").arg(id).toStdString()},
             {"user_id", 7},
             {"set_type", id % 2 ? "rehearsal" : "performance"},
             {"organization_id", 1 + id % 10},
             {"created_at", "2025-12-01T10:00:00Z"},
             {"updated_at", "2025-12-01T10:00:00Z"},
             {"performance_date", kStart.addDays(id - 250).toString(Qt::ISODate).toStdString()},
             {"chat_available", true},
             {"is_chat_participant", true},
             {"participants", nlohmann::ordered_json::array()}}));
    // Each text adds to the one before, as when typing. The first five occur in the e-mail of all
    // 2,000 members, while "singer1" occurs just in those of users 1000 to 1999, so both wide and
    // narrower results are covered.
    const QStringList typed{QStringLiteral("s"),     QStringLiteral("si"),
                            QStringLiteral("sin"),   QStringLiteral("sing"),
                            QStringLiteral("singe"), QStringLiteral("singer1")};
    int key = 0;
    for (auto _ : state) {
        // The day comes from kStart rather than the clock, so set lists don't turn from coming to
        // past between runs.
        const ChatTargets targets =
            filterChatTargets(typed.at(key), sets, organizations, members, kStart.date());
        benchmark::DoNotOptimize(targets.members.size());
        // Takes the six texts in turn, so the reported time is an average over them and not the
        // cost of one.
        key = (key + 1) % int(typed.size());
    }
}
BENCHMARK(BM_BoardKeystroke)->Unit(benchmark::kMicrosecond);

} // namespace

// The application object is created first and outlives the run, as the Qt models are used inside
// RunSpecifiedBenchmarks. Initialize removes its own flags from the arguments.
int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
