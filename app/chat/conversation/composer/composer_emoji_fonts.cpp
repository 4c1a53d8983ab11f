/*
 * Gives the emoji in a text document their own font families, without altering the text itself.
 * Once a document is attached, Qt calls highlightBlock for the blocks that change.
 */
#include "chat/conversation/composer/composer_emoji_fonts.h"

#include "chat/conversation/text/chat_emoji.h"
#include "chat/conversation/text/chat_inline_emoji.h"

namespace melodeck {

ComposerEmojiFonts::ComposerEmojiFonts(QObject *parent) : QSyntaxHighlighter(parent) {}

void ComposerEmojiFonts::setTextDocument(QQuickTextDocument *document)
{
    if (document == m_document)
        return;
    m_document = document;
    // A null document detaches the highlighter from the previous one.
    QSyntaxHighlighter::setDocument(document ? document->textDocument() : nullptr);
    emit textDocumentChanged();
}

void ComposerEmojiFonts::highlightBlock(const QString &text)
{
    QTextCharFormat emoji;
    emoji.setFontFamilies(chatEmojiFamilies());
    qsizetype start = 0;
    // For a letter followed by an emoji of two UTF-16 units the ends are 1 and 3, giving the
    // ranges 0 to 1 and 1 to 3.
    for (const qsizetype end : chatGraphemeEnds(text)) {
        // A single character below the emoji blocks is never one; most text is such.
        const bool candidate = end - start > 1 || text[start].unicode() >= 0x2300;
        if (candidate && isEmojiCharacter(text.mid(start, end - start)))
            setFormat(int(start), int(end - start), emoji);
        start = end;
    }
}

} // namespace melodeck
