/*
 * Holds the calculations and emoji lists for reactions: summaries, pill and row widths, the
 * sender's initial, the burst of particles and the picker's contents. The functions keep no state
 * between calls, so a burst can be drawn by asking for each particle at the current time. The
 * widths build on one another, from face strip to pill to whole row.
 */
#include "chat/conversation/reactions/chat_reactions.h"

#include "chat/conversation/text/chat_emoji.h"
#include "localization/translator.h"

#include <QtMath>

#include <cmath>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

double easeOutCubicValue(double t)
{
    const double u = 1 - t;
    return 1 - u * u * u;
}

// Repeatable scatter in the range from -0.5 up to 0.5: the same seed, index and k give the same
// number, so a particle does not jitter between frames. Subtracting the floor also works below
// zero: -3.3 gives 0.7, then 0.2.
double burstRandom(int seed, int index, int k)
{
    const double value = std::sin((seed + k) * 12.9898 + (index + 1) * 78.233) * 43758.5453;
    return value - std::floor(value) - 0.5;
}

} // namespace

QList<ChatMessageReactionSummary> reactionSummariesFor(const ChatTimelineMessageResponse &message)
{
    QList<ChatMessageReactionSummary> summaries;
    for (const ChatReactionResponse &reaction : message.reactions()) {
        if (reaction.emoji.trimmed().isEmpty())
            continue;
        summaries.append({reaction.emoji, reaction.count, reaction.users});
    }
    return summaries;
}

// The first face takes 32 and each further one adds 16, so three faces need 64.
double reactionFaceStripWidth(qsizetype faces)
{
    return faces <= 0 ? 0 : 32 + 16 * double(faces - 1);
}

double estimatedReactionPillWidth(const ChatMessageReactionSummary &summary)
{
    return 36 + reactionFaceStripWidth(summary.users.size());
}

// Pills with one and two users are 68 and 84 wide. With a gap of 3, the fixed 12 and metadata of
// 40, the row needs 207.
double reactionMetadataRowWidth(const QList<ChatMessageReactionSummary> &summaries,
                                double metadataWidth)
{
    if (summaries.isEmpty())
        return metadataWidth + 12;
    double pills = 0;
    for (const ChatMessageReactionSummary &summary : summaries)
        pills += estimatedReactionPillWidth(summary);
    return pills + 3 * double(summaries.size() - 1) + 12 + metadataWidth;
}

QString chatSenderInitial(const ChatTimelineSender &sender)
{
    // The first name is preferred, then the display name, then "?". Cutting by grapheme keeps a
    // combined character whole.
    QString source = sender.firstName.value_or(QString()).trimmed();
    if (source.isEmpty())
        source = sender.displayName().trimmed();
    const QStringList graphemes = chatGraphemes(source);
    return graphemes.isEmpty() ? u"?"_s : graphemes.first().toUpper();
}

double burstOpacity(double t)
{
    if (t < 0.78)
        return 1;
    // Fades linearly over the last 22 percent: at t = 0.89 the opacity is 0.5.
    return std::clamp((1 - t) / 0.22, 0.0, 1.0);
}

// Position, size and a flag for one particle at progress t. All particles start near (99, 139),
// fly off at their table speed plus scatter, and are pulled down by the squared term. For index 5
// at t = 0.5, without scatter, top is -186 + 139 + 90.36 = 43.36. The flag holds while top is
// below 188.
BurstParticle burstParticle(int seed, int index, double t)
{
    static constexpr double kX[] = {-86, -66, -48, -30, -14, 0, 18, 34, 52, 70, 88, -76};
    static constexpr double kY[] = {-236, -268, -250, -292, -276, -310,
                                    -282, -252, -272, -238, -258, -220};
    static constexpr double kS[] = {8, 15, 10, 13, 18, 7, 15, 11, 17, 9, 12, 10};
    // The tables have 12 entries, so index 12 reuses the first speeds but gets its own scatter.
    // The index must not be negative.
    const int j = index % 12;
    const double T = 1.2 * t;
    const double left = (kX[j] + 32 * burstRandom(seed, index, 1)) * T + 99 +
                        4 * std::sin(t * M_PI * 2.4 + index + seed);
    const double top = (kY[j] + 58 * burstRandom(seed, index, 12)) * T + 139 +
                       (430 + 36 * (index % 3) + 70 * burstRandom(seed, index, 24)) * 0.5 * T * T;
    const double scale = 0.84 + 0.26 * easeOutCubicValue(t);
    return {{left, top}, (kS[j] + 3 * burstRandom(seed, index, 38)) * scale, top < 188};
}

const QStringList &quickReactions()
{
    // The heart carries its variation selector here and in the categories below. Reactions are
    // matched as exact strings, so both spellings have to stay the same.
    static const QStringList reactions{u"👍"_s, u"😂"_s, u"🔥"_s, u"😱"_s, u"🏆"_s, u"\u2764\uFE0F"_s,
                                       u"👎"_s};
    return reactions;
}

// Built anew on each call, unlike the quick reactions, so the names follow the current language.
QList<EmojiReactionCategory> emojiReactionCategories()
{
    // The category names are translated, although fixed English names would do: a German or
    // Korean user reads the pane in the language of the rest of the program, and nothing is
    // keyed on the names. The emoji are the same in every language.
    return {
        {Tr::t(u"chat.reactions_frequent"_s),
         {u"👍"_s, u"😂"_s, u"🔥"_s, u"😱"_s, u"🏆"_s, u"\u2764\uFE0F"_s, u"👎"_s, u"👏"_s, u"🙌"_s, u"🙏"_s,
          u"💪"_s, u"🎉"_s}},
        {Tr::t(u"chat.reactions_smileys"_s),
         {u"😀"_s, u"😄"_s, u"😁"_s, u"😂"_s, u"🤣"_s, u"🙂"_s, u"😉"_s, u"😍"_s, u"🥰"_s, u"😭"_s,
          u"😱"_s, u"😎"_s, u"🤯"_s, u"🤩"_s, u"🥳"_s, u"😅"_s, u"😇"_s, u"🤔"_s}},
        {Tr::t(u"chat.reactions_hands"_s),
         {u"👍"_s, u"👎"_s, u"👏"_s, u"🙌"_s, u"🙏"_s, u"🤝"_s, u"💪"_s, u"🤘"_s, u"👌"_s,
          u"\u270C\uFE0F"_s, u"🤌"_s, u"🫶"_s, u"👊"_s, u"🤙"_s}},
        {Tr::t(u"chat.reactions_hearts"_s),
         {u"\u2764\uFE0F"_s, u"🧡"_s, u"💛"_s, u"💚"_s, u"💙"_s, u"💜"_s, u"🤍"_s, u"🖤"_s,
          u"💔"_s, u"💕"_s, u"💯"_s, u"\u2728"_s}},
        {Tr::t(u"chat.reactions_music"_s),
         {u"🎵"_s, u"🎶"_s, u"🎤"_s, u"🎸"_s, u"🎹"_s, u"🥁"_s, u"🎧"_s, u"🎼"_s, u"🎺"_s, u"🎷"_s,
          u"🪩"_s, u"🕺"_s}},
        {Tr::t(u"chat.reactions_moments"_s),
         {u"🔥"_s, u"\u2B50"_s, u"🌟"_s, u"🎉"_s, u"🏆"_s, u"\u2705"_s, u"\u274C"_s, u"\u26A1"_s,
          u"🚀"_s, u"💡"_s, u"👀"_s, u"🍻"_s}},
    };
}

ReactionScrollFlags reactionScrollFlags(double offset, double maxExtent)
{
    // The margin of 2 ignores tiny offsets: with an extent of 100, offset 0 gives false and true,
    // offset 99 true and false. Content that fits gives false twice.
    return {offset > 2, offset < maxExtent - 2};
}

int emojiPaneColumns(double width)
{
    // Each column takes 39: a width of 200 gives 5 columns, and a width of 20, or 0 before layout,
    // still gives 1.
    return std::max(1, int(std::floor(width / 39)));
}

} // namespace melodeck
