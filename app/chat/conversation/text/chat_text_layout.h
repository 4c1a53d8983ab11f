#pragma once

#include "chat/conversation/text/chat_links.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QTextLayout>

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

struct ChatInlineEmoji;

// One message text laid out once for measuring and drawing: inline emoji enlarged and web
// links as format ranges in the link style. Never markup: the text is shown as typed. Each
// emoji is shaped once for the whole program and drawn over its stand-in in the layout.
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
    struct Emoji
    {
        qsizetype start = 0;
        qsizetype length = 0;
        std::shared_ptr<const ChatInlineEmoji> shaped;
        // Where the last layout put it: its line and its left edge on that line.
        int line = -1;
        double x = 0;
    };
    // A laid-out line as tall as the text and the emoji on it.
    struct Line
    {
        double top = 0;
        double height = 0;
        double ascent = 0;
    };

    QString m_text;
    Options m_options;
    QList<ChatLink> m_links;
    QList<Emoji> m_emoji;
    QTextLayout m_layout;
    QList<Line> m_lines;
    QSizeF m_size;
};

// The width of a text on one line, without limit.
double singleLineTextWidth(const QString &text, const QFont &font);

} // namespace melodeck
