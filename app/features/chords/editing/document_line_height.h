#pragma once

#include <QObject>
#include <QPointer>

class QTextDocument;

namespace melodeck {

// Keeps every paragraph of a plain-text document at one line height in pixels. A
// field's text set from code comes back as fresh paragraphs without it, while typed and
// pasted ones take the paragraph they split, so only the changed range is looked at.
class DocumentLineHeight : public QObject
{
    Q_OBJECT
public:
    DocumentLineHeight(QTextDocument *document, qreal height);

private:
    void apply(int from, int length);

    QPointer<QTextDocument> m_document;
    qreal m_height;
};

} // namespace melodeck
