/*
 * Works out how wide a chat bubble's content column has to be and whether the time fits behind the
 * last text line. The metadata and quote helpers produce widths that the caller puts into the
 * input, so they run before the layout function, which takes the widest part and caps it at the
 * room available. No state is kept between calls.
 */
#include "chat/conversation/bubbles/bubble_content_width.h"

#include "chat/conversation/text/chat_text_layout.h"
#include "localization/translator.h"

#include <cmath>

namespace melodeck {

BubbleContentLayout bubbleContentLayout(const BubbleContentInput &input)
{
    const double m = input.maxWidth > 0 ? input.maxWidth : 520;
    const bool enlarge = !input.deleted && !input.emojiOnly;
    ChatTextLayout text(input.displayText, {.font = input.textFont,
                                            .enlargeInlineEmoji = enlarge,
                                            .links = enlarge,
                                            .boldText = input.boldText});
    const ChatTextMetrics measured = text.layout(m);
    const double attachment = input.hasAttachment ? std::min(m, 280.0) : 0;
    const double base = std::max({measured.width, input.replyWidth, attachment});
    BubbleContentLayout result;
    result.inlineCandidate = input.reactions.isEmpty() && !input.displayText.trimmed().isEmpty() &&
                             !input.deleted && !input.emojiOnly;
    const double mw = input.metadataWidth;
    // An own bubble reserves 14 px beyond the bare metadata: a metadata width of 40 gives 54 here,
    // against 40 for other bubbles.
    const double trailing = input.mine ? mw + 2 + 12 : mw;
    double width = 0;
    if (result.inlineCandidate) {
        // With a last line of 100 and own metadata of 40 the line needs 100 + 8 + 54 = 162. In a
        // room of 150 that does not fit, and the width comes from the branch below instead.
        const double need = std::max(base, measured.lastLineWidth + 8 + trailing);
        result.fits = need <= m;
        if (result.fits)
            width = need;
    }
    if (!result.inlineCandidate || !result.fits) {
        width =
            input.mine
                ? std::max(base, reactionMetadataRowWidth(input.reactions, mw + 12))
                : std::max({base, std::ceil(mw), reactionMetadataRowWidth(input.reactions, mw)});
    }
    width = std::min(width, m);
    // A fixed width replaces only the width; the inline decision above still comes from the
    // measured text.
    if (input.fixedWidth)
        width = std::clamp(*input.fixedWidth, 1.0, m);
    result.width = width;
    return result;
}

QString messageMetadataPrefixes(const QString &label, bool edited)
{
    QStringList parts;
    if (!label.trimmed().isEmpty())
        parts.append(label.trimmed());
    if (edited)
        parts.append(Tr::t(QStringLiteral("chat.edited")));
    return parts.join(u' ');
}

double messageMetadataMeasuredWidth(const QString &time, const QString &prefixes, const QFont &font)
{
    double width = singleLineTextWidth(time, font);
    if (!prefixes.isEmpty())
        width += 2 + singleLineTextWidth(prefixes, font);
    return width;
}

double replyPreviewMeasuredWidth(const QString &senderName, const QString &quote,
                                 const QFont &nameFont, const QFont &quoteFont, double maxWidth)
{
    ChatTextLayout name(senderName, {.font = nameFont, .links = false});
    ChatTextLayout text(quote, {.font = quoteFont, .links = false});
    // The 21 is added before the cap, so a text of 200 gives 221, or 210 when maxWidth is 210.
    return std::min(maxWidth,
                    std::max(name.layout(maxWidth).width, text.layout(maxWidth).width) + 21);
}

} // namespace melodeck
