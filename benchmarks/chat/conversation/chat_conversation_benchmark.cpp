// The conversation view over a timeline of 10,000 messages: a row's value read from the model,
// one message added at the newest end (diff, neighbours, divider), a reaction event that
// changes one row in the middle, and a 500-character bubble with 3 links and emoji laid out.
#include "async/clock.h"
#include "chat/conversation/list/chat_message_rows_model.h"
#include "chat/conversation/text/chat_text_layout.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

using namespace melodeck;

namespace {

constexpr qint64 kHeld = 10'000;
const QDateTime start(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);

// Places messages one minute apart, so 10,000 of them reach from 1 March to 8 March. The stable
// key comes from the id alone, so a message rebuilt with other reactions keeps its key and can
// pass as the same row.
ChatTimelineItem message(qint64 id, QList<ChatReactionResponse> reactions = {})
{
    ChatTimelineMessageResponse::Fields fields;
    fields.id = id;
    fields.sender = {9 + id % 3, QStringLiteral("Peer"), std::nullopt, std::nullopt, std::nullopt};
    fields.content = QStringLiteral("See you at the rehearsal, bring the new chord charts please.");
    fields.createdAt = ChatInstant::fromDateTime(start.addSecs(id * 60));
    fields.reactions = std::move(reactions);
    return ChatTimelineItem(
        {.message = ChatTimelineMessageResponse(fields), .stableKey = defaultChatStableKey(id)});
}

// Returns ids 1 to 10,000 oldest first, with room reserved for one appended message.
QList<ChatTimelineItem> held()
{
    QList<ChatTimelineItem> items;
    items.reserve(kHeld + 1);
    for (qint64 id = 1; id <= kHeld; ++id)
        items.append(message(id));
    return items;
}

void BM_RowValue(benchmark::State &state)
{
    SystemClock clock;
    ChatMessageRowsModel model(clock);
    model.setTimeline(held(), false, 7);
    int row = 0;
    for (auto _ : state) {
        const QModelIndex index = model.index(row, 0);
        benchmark::DoNotOptimize(model.data(index, ChatMessageRowsModel::TextRole));
        benchmark::DoNotOptimize(model.data(index, ChatMessageRowsModel::BottomSpacingRole));
        // 7919 shares no factor with 10,000, so the walk visits each row once before it repeats
        // and jumps far between reads: 0, 7919, 5838, 3757 and so on.
        row = (row + 7919) % int(kHeld);
    }
    // Each pass reads two roles, so it counts as two items in the reported rate.
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_RowValue);

void BM_AddMessage(benchmark::State &state)
{
    SystemClock clock;
    ChatMessageRowsModel model(clock);
    QList<ChatTimelineItem> items = held();
    model.setTimeline(items, false, 7);
    qint64 next = kHeld + 1;
    for (auto _ : state) {
        // Building and appending the message is kept out of the timing, leaving just setTimeline.
        // The list isn't reset, so it grows by one message per pass.
        state.PauseTiming();
        items.append(message(next++));
        state.ResumeTiming();
        model.setTimeline(items, false, 7);
    }
}
BENCHMARK(BM_AddMessage)->Unit(benchmark::kMillisecond);

void BM_ReactionEvent(benchmark::State &state)
{
    SystemClock clock;
    ChatMessageRowsModel model(clock);
    QList<ChatTimelineItem> items = held();
    model.setTimeline(items, false, 7);
    // Taken by value because this slot of the list is overwritten in the loop. Index 5,000 holds
    // id 5,001, as ids start at 1.
    const ChatTimelineItem plain = items[int(kHeld / 2)];
    const ChatTimelineItem reacted = message(plain.id(), {{QStringLiteral("👍"), 1, false, {{9}}}});
    bool on = false;
    for (auto _ : state) {
        state.PauseTiming();
        // Flips between the two forms, beginning with the reacted one, so each setTimeline call
        // meets exactly one changed row. Storing the same form again would leave nothing to update
        // after the first pass.
        items[int(kHeld / 2)] = (on = !on) ? reacted : plain;
        state.ResumeTiming();
        model.setTimeline(items, false, 7);
    }
}
BENCHMARK(BM_ReactionEvent)->Unit(benchmark::kMillisecond);

void BM_BubbleLayout(benchmark::State &state)
{
    QString text = QStringLiteral("Rehearsal notes 🎵 https://a.test/charts/anthem and "
                                  "https://b.test/recording (listen!) 👍 then http://c.test/x. ");
    // Pads past 500 and then cuts, so the text is exactly 500 long whatever the sentence lengths.
    // QString counts UTF-16 units, so each of these emoji takes two.
    while (text.size() < 500)
        text += QStringLiteral("We meet at seven, warm-up first, then the anthem 🎶 ");
    text.truncate(500);
    QFont font(QStringLiteral("Inter"));
    // A size in pixels, unlike one in points, doesn't depend on the screen's resolution.
    font.setPixelSize(16);
    for (auto _ : state) {
        // The layout object is made anew in each pass, so its construction is measured together
        // with the call to layout().
        ChatTextLayout layout(text, {.font = font, .enlargeInlineEmoji = true});
        benchmark::DoNotOptimize(layout.layout(496));
    }
}
BENCHMARK(BM_BubbleLayout)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    // Must come before QGuiApplication, whose constructor picks the platform plugin. With
    // offscreen the run needs no display, though font work still needs the application object.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
