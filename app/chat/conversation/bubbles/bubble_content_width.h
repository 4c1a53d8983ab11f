#pragma once

#include "chat/conversation/reactions/chat_reactions.h"

#include <QFont>
#include <QString>

#include <optional>

namespace melodeck {

// What a bubble's content column is measured from.
struct BubbleContentInput
{
    QString displayText;
    // The message text's font (size 16, 12 italic when deleted, the emoji-only size).
    QFont textFont;
    bool mine = false;
    bool deleted = false;
    bool emojiOnly = false;
    // The room the column gets; 520 when unbounded.
    double maxWidth = 520;
    double replyWidth = 0;
    bool hasAttachment = false;
    QList<ChatMessageReactionSummary> reactions;
    double metadataWidth = 0;
    // The overlay's copy is laid out at the list bubble's width.
    std::optional<double> fixedWidth;
    bool boldText = false;
};

struct BubbleContentLayout
{
    double width = 1;
    // The time goes at the end of the last text line.
    bool inlineCandidate = false;
    bool fits = false;
    bool operator==(const BubbleContentLayout &) const = default;
};

// The content width rule: as wide as the widest part (text, quote, card, metadata row) and no
// wider than the room it has.
BubbleContentLayout bubbleContentLayout(const BubbleContentInput &input);

// The label prefixes of the metadata ("Not sent", "edited"), joined by a blank.
QString messageMetadataPrefixes(const QString &label, bool edited);
// The metadata block's width: the time, and the prefixes with their 2 px gap.
double messageMetadataMeasuredWidth(const QString &time, const QString &prefixes,
                                    const QFont &font);
// The quote's width: the wider of its two lines plus its bar and insets.
double replyPreviewMeasuredWidth(const QString &senderName, const QString &quote,
                                 const QFont &nameFont, const QFont &quoteFont, double maxWidth);

} // namespace melodeck
