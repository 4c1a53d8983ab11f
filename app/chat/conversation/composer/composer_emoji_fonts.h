#pragma once

#include <QPointer>
#include <QQuickTextDocument>
#include <QSyntaxHighlighter>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// Draws the emoji of the composer's field in the colour emoji font. Fallback alone keeps an
// emoji whose character the text font also has (a heart, a keycap's digit) in the text font.
class ComposerEmojiFonts : public QSyntaxHighlighter
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickTextDocument *textDocument READ textDocument WRITE setTextDocument NOTIFY
                   textDocumentChanged)
public:
    explicit ComposerEmojiFonts(QObject *parent = nullptr);

    QQuickTextDocument *textDocument() const { return m_document; }
    void setTextDocument(QQuickTextDocument *document);

Q_SIGNALS:
    void textDocumentChanged();

protected:
    void highlightBlock(const QString &text) override;

private:
    QPointer<QQuickTextDocument> m_document;
};

} // namespace melodeck
