#pragma once

#include "chat/conversation/text/chat_links.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QTextLayout>

class QTextDocument;

#include <memory>
#include <optional>

namespace melodeck {

// A text measured at a maximum width: the widest line rounded up plus 1 (at least 1), and the
// last line rounded up (0 without lines), both at most the maximum width.
struct ChatTextMetrics
{
    double width = 1;
    double lastLineWidth = 0;
    bool operator==(const ChatTextMetrics &) const = default;
};

// The font as message text is drawn: bold when the platform asks for bold text.
QFont resolveChatTextStyleForAccessibility(QFont font, bool boldText);
// The colour of a link on text of `base`: 72 % of the way to a clear blue.
QColor chatLinkColor(const QColor &base);

// One message text laid out once for measuring and drawing: inline emoji enlarged and web
// links as ranges in the link style. Never markup: the text is shown as typed. Emoji stand in
// the layout as inline objects whose glyphs are shaped once for the whole program, since the
// colour font's bitmaps are decoded each time a text holding them is shaped.
class ChatTextLayout
{
public:
    struct Options
    {
        QFont font;
        QColor color = Qt::white;
        bool enlargeInlineEmoji = false;
        bool links = true;
        bool boldText = false;
    };

    ChatTextLayout(QString text, Options options);
    ~ChatTextLayout();

    ChatTextMetrics layout(double maxWidth);
    QSizeF size() const { return m_size; }
    void draw(QPainter &painter, QPointF at, Qt::Alignment alignment = Qt::AlignLeft) const;
    // The link under a point of the laid-out text.
    std::optional<QUrl> linkAt(QPointF point) const;
    const QList<ChatLink> &links() const { return m_links; }
    const QString &text() const { return m_text; }

private:
    QString m_text;
    Options m_options;
    QList<ChatLink> m_links;
    // The links' ranges in the laid-out text, where each emoji is one object character.
    QList<ChatLink> m_layoutLinks;
    std::unique_ptr<QTextDocument> m_document;
    QTextLayout *m_layout = nullptr;
    QSizeF m_size;
    double m_width = 0;
};

// The width of a text on one line, without limit.
double singleLineTextWidth(const QString &text, const QFont &font);

} // namespace melodeck
