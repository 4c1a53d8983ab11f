/*
 * Turns bursts of property changes from QML into one deferred measurement. A change queues
 * measure(), which gathers the fields into a BubbleContentInput, lets the width functions do the
 * calculation, stores the results and emits measured. Until the queued call has run, the getters
 * return the previous results.
 */
#include "chat/conversation/bubbles/chat_bubble_metrics.h"

#include "chat/conversation/bubbles/bubble_content_width.h"
#include "chat/conversation/text/chat_message_text.h"

#include <QTimer>

using namespace Qt::StringLiterals;

namespace melodeck {

ChatBubbleMetrics::ChatBubbleMetrics(QObject *parent) : QObject(parent)
{
    // One measurement for a burst of input changes, before the next frame.
    connect(this, &ChatBubbleMetrics::inputsChanged, this, [this] {
        // The first change sets the flag and measure() clears it, so three properties set in a row
        // queue one call.
        if (std::exchange(m_pending, true))
            return;
        QMetaObject::invokeMethod(
            this, [this] { measure(); }, Qt::QueuedConnection);
    });
}

void ChatBubbleMetrics::measure()
{
    // Cleared first, so that an input changed by a receiver of measured queues a new run.
    m_pending = false;
    BubbleContentInput input;
    input.displayText = m_text;
    input.textFont = m_textFont;
    input.mine = m_mine;
    input.deleted = m_deleted;
    input.emojiOnly = m_emojiOnly;
    input.maxWidth = m_maxWidth > 0 ? std::min(m_maxWidth, 520.0) : 520;
    input.hasAttachment = m_hasAttachment;
    for (const QVariant &value : m_reactions.toList()) {
        const QVariantMap pill = value.toMap();
        ChatMessageReactionSummary summary{pill.value(u"emoji"_s).toString(), 0, {}};
        for (const QVariant &user : pill.value(u"users"_s).toList())
            summary.users.append(ChatTimelineSender{user.toMap().value(u"id"_s).toLongLong()});
        input.reactions.append(summary);
    }
    // The metadata has to be measured before the layout, which takes its width as an input.
    m_prefixes = messageMetadataPrefixes(m_label, m_edited);
    m_metadataWidth = messageMetadataMeasuredWidth(m_timeText, m_prefixes, m_metadataFont);
    input.metadataWidth = m_metadataWidth;
    if (m_reply.isValid() && !m_reply.isNull()) {
        const QVariantMap reply = m_reply.toMap();
        input.replyWidth = replyPreviewMeasuredWidth(
            reply.value(u"senderName"_s).toString(), reply.value(u"text"_s).toString(),
            m_replyNameFont, m_replyTextFont, input.maxWidth);
    }
    // Zero counts as a fixed width too; bubbleContentLayout raises it to 1.
    if (m_fixedWidth >= 0)
        input.fixedWidth = m_fixedWidth;
    const BubbleContentLayout layout = bubbleContentLayout(input);
    m_contentWidth = layout.width;
    m_inline = layout.inlineCandidate;
    m_fits = layout.fits;
    emit measured();
}

} // namespace melodeck
