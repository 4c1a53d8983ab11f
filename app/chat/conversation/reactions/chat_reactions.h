#pragma once

#include "chat/models/api/chat_timeline_response.h"

#include <QList>
#include <QPointF>
#include <QSet>
#include <QString>

namespace melodeck {

// One pill under a bubble: an emoji and who reacted with it, in the service's order.
struct ChatMessageReactionSummary
{
    QString emoji;
    qint64 count = 0;
    QList<ChatTimelineSender> users;
    bool operator==(const ChatMessageReactionSummary &) const = default;
};

// The pills of a message; reactions with a blank emoji show none.
QList<ChatMessageReactionSummary> reactionSummariesFor(const ChatTimelineMessageResponse &message);

// Width estimates that place the reaction row and the metadata without measuring text.
double estimatedReactionPillWidth(const ChatMessageReactionSummary &summary);
double reactionMetadataRowWidth(const QList<ChatMessageReactionSummary> &summaries,
                                double metadataWidth);
// 0 without faces, else 32 + 16 per further face.
double reactionFaceStripWidth(qsizetype faces);

// One animated entry of a keyed row (pills by emoji, faces by user): it keeps its place,
// new keys join at the end, a leaving one stays until its exit ends.
template <typename Value> struct AnimatedEntry
{
    QString key;
    Value value;
    bool exiting = false;
    bool animateAdditions = true;
};

// Brings `entries` to `next` (key and value per item) by the row's rules: a changed or
// returning entry is replaced in place, a missing one exits (or goes at once when removals
// don't animate). True when anything changed.
template <typename Value>
bool syncAnimatedEntries(QList<AnimatedEntry<Value>> &entries,
                         const QList<std::pair<QString, Value>> &next, bool animateAdditions,
                         bool animateRemovals, QSet<QString> *released = nullptr)
{
    bool changed = false;
    QSet<QString> nextKeys;
    for (const auto &[key, value] : next) {
        if (nextKeys.contains(key))
            continue;
        nextKeys.insert(key);
        if (released)
            released->remove(key);
        auto found = std::find_if(entries.begin(), entries.end(),
                                  [&](const AnimatedEntry<Value> &e) { return e.key == key; });
        if (found == entries.end()) {
            entries.append({key, value, false, animateAdditions});
            changed = true;
        } else if (found->exiting || !(found->value == value)) {
            *found = {key, value, false, found->animateAdditions};
            changed = true;
        }
    }
    for (qsizetype i = entries.size() - 1; i >= 0; --i) {
        if (nextKeys.contains(entries[i].key))
            continue;
        if (!animateRemovals) {
            entries.removeAt(i);
            changed = true;
        } else if (!entries[i].exiting) {
            entries[i].exiting = true;
            changed = true;
        }
    }
    return changed;
}

// Which edge hints a sideways-scrolled reaction row shows: back once it is scrolled more
// than 2 px, forward while more than 2 px are left.
struct ReactionScrollFlags
{
    bool back = false;
    bool forward = false;
    bool operator==(const ReactionScrollFlags &) const = default;
};
ReactionScrollFlags reactionScrollFlags(double offset, double maxExtent);

// The 28 px face's initial: the first character of the first name, else of the display name,
// upper-cased; "?" for nothing.
QString chatSenderInitial(const ChatTimelineSender &sender);

// One particle of a reaction burst at linear progress `t` (0..1) with `seed`: where it stands
// in the 220 x 200 box, its font size (already scaled) and whether it is drawn.
struct BurstParticle
{
    QPointF position;
    double fontSize = 0;
    bool visible = true;
};
BurstParticle burstParticle(int seed, int index, double t);
double burstOpacity(double t);
inline constexpr int kBurstParticles = 12;

// The seven quick reactions, and the six categories of the emoji pane.
struct EmojiReactionCategory
{
    QString name;
    QStringList emoji;
};
const QStringList &quickReactions();
QList<EmojiReactionCategory> emojiReactionCategories();
// Whole 39 px cells that fit, at least one.
int emojiPaneColumns(double width);

} // namespace melodeck
