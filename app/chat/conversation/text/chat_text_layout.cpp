#include "chat/conversation/text/chat_text_layout.h"

#include "chat/conversation/text/chat_emoji.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLine>

#include <cmath>

namespace melodeck {

QFont resolveChatTextStyleForAccessibility(QFont font, bool boldText)
{
    if (boldText)
        font.setWeight(QFont::Bold);
    // Emoji come from the colour emoji font (Windows has its own) before any symbol font.
    QStringList families = font.families().isEmpty() ? QStringList{font.family()} : font.families();
    for (const QString &emoji :
         {QStringLiteral("Noto Color Emoji"), QStringLiteral("Segoe UI Emoji")}) {
        if (!families.contains(emoji))
            families.append(emoji);
    }
    font.setFamilies(families);
    return font;
}

QColor chatLinkColor(const QColor &base)
{
    const QColor blue(0x3F, 0x8C, 0xFF);
    const auto mix = [](double a, double b) { return a + (b - a) * 0.72; };
    return QColor::fromRgbF(float(mix(base.redF(), blue.redF())),
                            float(mix(base.greenF(), blue.greenF())),
                            float(mix(base.blueF(), blue.blueF())), base.alphaF());
}

ChatTextLayout::ChatTextLayout(QString text, Options options)
    : m_text(std::move(text)), m_options(std::move(options))
{
    const QFont font = resolveChatTextStyleForAccessibility(m_options.font, m_options.boldText);
    m_layout = std::make_unique<QTextLayout>(m_text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_layout->setTextOption(option);
    m_layout->setCacheEnabled(true);
    QList<QTextLayout::FormatRange> formats;
    if (m_options.links)
        m_links = findChatLinks(m_text);
    const auto isLink = [&](qsizetype at) {
        for (const ChatLink &link : m_links) {
            if (at >= link.start && at < link.start + link.length)
                return true;
        }
        return false;
    };
    if (m_options.enlargeInlineEmoji) {
        const double base = font.pixelSize() > 0 ? font.pixelSize() : 16;
        for (const ChatTextRun &run : chatTextRuns(m_text, true)) {
            if (!run.emoji || isLink(run.start))
                continue;
            QTextCharFormat emoji;
            emoji.setProperty(QTextFormat::FontPixelSize, int(std::lround(inlineEmojiSize(base))));
            formats.append({int(run.start), int(run.length), emoji});
        }
    }
    for (const ChatLink &link : m_links) {
        QTextCharFormat linked;
        const QColor color = chatLinkColor(m_options.color);
        linked.setForeground(color);
        linked.setFontUnderline(true);
        linked.setUnderlineColor(color);
        linked.setFontWeight(QFont::ExtraBold);
        formats.append({int(link.start), int(link.length), linked});
    }
    m_layout->setFormats(formats);
}

ChatTextMetrics ChatTextLayout::layout(double maxWidth)
{
    const double limit = maxWidth > 0 ? maxWidth : 1;
    m_layout->beginLayout();
    double y = 0;
    double widest = 0;
    double last = 0;
    int lines = 0;
    while (true) {
        QTextLine line = m_layout->createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(limit);
        line.setPosition(QPointF(0, y));
        y += line.height();
        widest = std::max(widest, line.naturalTextWidth());
        last = line.naturalTextWidth();
        ++lines;
    }
    m_layout->endLayout();
    const double width = std::min(limit, std::max(1.0, std::ceil(widest) + 1));
    m_width = width;
    m_size = QSizeF(width, y);
    return {width, lines ? std::min(limit, std::max(0.0, std::ceil(last))) : 0.0};
}

void ChatTextLayout::draw(QPainter &painter, QPointF at, Qt::Alignment alignment) const
{
    painter.setPen(m_options.color);
    if (!(alignment & Qt::AlignRight)) {
        m_layout->draw(&painter, at);
        return;
    }
    // Right-aligned lines (an own emoji-only message) are drawn line by line.
    for (int i = 0; i < m_layout->lineCount(); ++i) {
        const QTextLine line = m_layout->lineAt(i);
        line.draw(&painter, at + QPointF(m_size.width() - line.naturalTextWidth(), 0));
    }
}

std::optional<QUrl> ChatTextLayout::linkAt(QPointF point) const
{
    for (int i = 0; i < m_layout->lineCount(); ++i) {
        const QTextLine line = m_layout->lineAt(i);
        if (point.y() < line.y() || point.y() >= line.y() + line.height())
            continue;
        if (point.x() > line.naturalTextWidth())
            return std::nullopt;
        const int at = line.xToCursor(point.x(), QTextLine::CursorOnCharacter);
        for (const ChatLink &link : m_links) {
            if (at >= link.start && at < link.start + link.length)
                return link.url;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

double singleLineTextWidth(const QString &text, const QFont &font)
{
    return QFontMetricsF(font).horizontalAdvance(text);
}

} // namespace melodeck
