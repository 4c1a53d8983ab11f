/*
 * Holds the composer's decisions as functions without state: whether sending is possible, what
 * Enter does, which status line shows, how a refused draft comes back and how an attachment is
 * keyed. Sending, Enter and the counter count graphemes against the same limit, so they agree on
 * where it lies.
 */
#include "chat/conversation/composer/composer_rules.h"

#include "chat/conversation/text/chat_emoji.h"

using namespace Qt::StringLiterals;

namespace melodeck {

bool composerCanSend(const ComposerInput &input)
{
    if (input.readOnly || input.editInFlight)
        return false;
    // A pending attachment counts as content only outside an edit, so an edit needs text.
    const bool something =
        !input.text.trimmed().isEmpty() || (!input.editing && input.attachmentPending);
    // The untrimmed text is counted, so blanks around it use up the limit too.
    return something && chatGraphemeCount(input.text) <= kComposerMaxCharacters;
}

ComposerEnterResult composerEnterKey(const ComposerInput &input, bool shift)
{
    // Tested first, so Shift+Enter reaches the field even when it is blank or over the limit.
    if (shift)
        return ComposerEnterResult::ignored;
    if (input.text.trimmed().isEmpty() && !(input.attachmentPending && !input.editing))
        return ComposerEnterResult::swallowed;
    // 4000 characters submit; 4001 are swallowed, so Enter adds no newline either.
    return chatGraphemeCount(input.text) <= kComposerMaxCharacters ? ComposerEnterResult::submit
                                                                   : ComposerEnterResult::swallowed;
}

ComposerStatus composerStatusLine(const QString &text, const QString &errorText,
                                  const QString &readOnlyMessage)
{
    // The order of the tests is the priority: an error hides the read-only message, and both hide
    // the counter.
    if (!errorText.isEmpty())
        return {errorText, true};
    if (!readOnlyMessage.isEmpty())
        return {readOnlyMessage, false};
    const qsizetype count = chatGraphemeCount(text);
    if (count >= kComposerCounterFrom)
        return {u"%1 / %2"_s.arg(count).arg(kComposerMaxCharacters), false};
    return {};
}

QString restoredDraftText(const QString &sent, const QString &current)
{
    const QString draft = sent.trimmed();
    const QString now = current.trimmed();
    // The blank cases return early so that no stray newline is left at either end.
    if (draft.isEmpty())
        return now;
    if (now.isEmpty())
        return draft;
    return draft + u'\n' + now;
}

QString initialAttachmentKey(const ConversationMessageAttachment &attachment)
{
    // Without a target id the key is the bare prefix, such as "song:".
    const QString id = attachment.targetId() ? QString::number(*attachment.targetId()) : QString();
    switch (attachment.type()) {
    case ConversationAttachmentType::song:
        return u"song:"_s + id;
    case ConversationAttachmentType::songbook:
        return u"songbook:"_s + id;
    case ConversationAttachmentType::setlist:
        return u"setlist:"_s + id;
    }
    return id;
}

} // namespace melodeck
