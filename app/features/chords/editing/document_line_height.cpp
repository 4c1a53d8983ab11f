/*
 * Gives blocks a fixed line height, first across the whole document and then in the range each
 * contentsChange reports. Setting a format reports a change itself and so enters apply again; that
 * ends because blocks that already have the height are skipped.
 */
#include "features/chords/editing/document_line_height.h"

#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace melodeck {

DocumentLineHeight::DocumentLineHeight(QTextDocument *document, qreal height)
    : m_document(document), m_height(height)
{
    connect(document, &QTextDocument::contentsChange, this,
            [this](int from, int, int added) { apply(from, added); });
    apply(0, document->characterCount());
}

void DocumentLineHeight::apply(int from, int length)
{
    QTextDocument *document = m_document;
    if (!document)
        return;
    QList<QTextBlock> stale;
    // If the range runs past the text, this block is invalid and matches none, so the loop goes on
    // to the document's end.
    const QTextBlock last = document->findBlock(from + length);
    for (QTextBlock block = document->findBlock(from); block.isValid(); block = block.next()) {
        const QTextBlockFormat format = block.blockFormat();
        if (format.lineHeightType() != QTextBlockFormat::FixedHeight ||
            !qFuzzyCompare(format.lineHeight(), m_height))
            stale.append(block);
        if (block == last)
            break;
    }
    if (stale.isEmpty())
        return;
    // A format change is no edit of the user's: on a fresh text it is kept out of the
    // history, otherwise it joins the edit that brought the paragraphs.
    const bool undo = document->isUndoRedoEnabled();
    // Turning undo off clears the history, so it is done only when there is nothing to undo or
    // redo.
    const bool fresh = document->availableUndoSteps() == 0 && document->availableRedoSteps() == 0;
    QTextCursor cursor(stale.first());
    if (fresh)
        document->setUndoRedoEnabled(false);
    else
        cursor.joinPreviousEditBlock();
    for (const QTextBlock &block : stale) {
        // Starting from the block's own format keeps its other properties, since setBlockFormat
        // replaces the whole format.
        QTextBlockFormat format = block.blockFormat();
        format.setLineHeight(m_height, QTextBlockFormat::FixedHeight);
        cursor.setPosition(block.position());
        cursor.setBlockFormat(format);
    }
    if (fresh)
        document->setUndoRedoEnabled(undo);
    else
        cursor.endEditBlock();
}

} // namespace melodeck
