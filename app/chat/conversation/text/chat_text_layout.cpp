#include "chat/conversation/text/chat_text_layout.h"

#include "chat/conversation/text/chat_emoji.h"
#include "chat/conversation/text/chat_inline_emoji.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace melodeck {

// The text's own families stay in front, so letters and digits keep their font and the emoji fonts
// fill in what it lacks.
QFont resolveChatTextStyleForAccessibility(QFont font, bool boldText)
{
    if (boldText)
        font.setWeight(QFont::Bold);
    // Emoji come from the colour emoji font (Windows has its own) before any symbol font.
    QStringList families = font.families().isEmpty() ? QStringList{font.family()} : font.families();
    for (const QString &emoji : chatEmojiFamilies()) {
        if (!families.contains(emoji))
            families.append(emoji);
    }
    font.setFamilies(families);
    return font;
}

QColor chatLinkColor(const QColor &base)
{
    const QColor blue(0x3F, 0x8C, 0xFF);
    // Each channel goes 72 % of the way from the text colour to the blue: for white, red becomes
    // 255 + (63 - 255) * 0.72, about 117. Alpha stays the text's own.
    const auto mix = [](double a, double b) { return a + (b - a) * 0.72; };
    return QColor::fromRgbF(float(mix(base.redF(), blue.redF())),
                            float(mix(base.greenF(), blue.greenF())),
                            float(mix(base.blueF(), blue.blueF())), base.alphaF());
}

ChatTextLayout::ChatTextLayout(QString text, Options options)
    : m_text(std::move(text)), m_options(std::move(options))
{
    const QFont font = resolveChatTextStyleForAccessibility(m_options.font, m_options.boldText);
    if (m_options.links)
        m_links = findChatLinks(m_text);

    QFont emojiSized = font;
    if (m_options.enlargeInlineEmoji) {
        // pixelSize() is -1 for a font sized in points, hence the 16. Enlarged, 16 becomes 19.2
        // and is rounded to 19.
        const double base = font.pixelSize() > 0 ? font.pixelSize() : 16;
        emojiSized.setPixelSize(int(std::lround(inlineEmojiSize(base))));
    }
    // The stand-in is the emoji's own characters in the text font: they break lines as the
    // emoji do and are shaped without reaching the colour font.
    QFont standInFont = font;
    standInFont.setFamilies({font.families().constFirst()});
    standInFont.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::NoFontMerging));
    const ChatInlineEmojiFonts emojiFonts(emojiSized, standInFont);

    QList<QTextLayout::FormatRange> formats;
    QTextCharFormat linked;
    const QColor color = chatLinkColor(m_options.color);
    linked.setForeground(color);
    linked.setFontUnderline(true);
    linked.setUnderlineColor(color);
    linked.setFontWeight(QFont::ExtraBold);
    for (const ChatLink &link : std::as_const(m_links))
        formats.append({int(link.start), int(link.length), linked});

    // Emoji inside a link stay in the link's text.
    qsizetype nextLink = 0;
    qsizetype position = 0;
    for (const qsizetype end : chatGraphemeEnds(m_text)) {
        // Links and graphemes both run in text order, so one index that only moves forward finds
        // the link at each position.
        while (nextLink < m_links.size() &&
               m_links[nextLink].start + m_links[nextLink].length <= position)
            ++nextLink;
        const bool inLink = nextLink < m_links.size() && m_links[nextLink].start <= position;
        // A single character below the emoji blocks is never one; most text is such.
        const bool candidate = end - position > 1 || m_text[position].unicode() >= 0x2300;
        if (!inLink && candidate) {
            const QString grapheme = m_text.mid(position, end - position);
            if (isEmojiCharacter(grapheme)) {
                auto shaped = emojiFonts.emoji(grapheme);
                QTextCharFormat standIn;
                standIn.setFontFamilies(standInFont.families());
                standIn.setFontStyleStrategy(standInFont.styleStrategy());
                standIn.setFontLetterSpacingType(QFont::AbsoluteSpacing);
                // The spacing widens the hidden characters to the emoji's width, so wrapping,
                // cursor positions and line widths come out as if the emoji itself stood in the
                // text.
                standIn.setFontLetterSpacing(shaped->standInSpacing);
                standIn.setForeground(Qt::transparent);
                formats.append({int(position), int(end - position), standIn});
                m_emoji.append({position, end - position, std::move(shaped)});
            }
        }
        position = end;
    }
    std::sort(formats.begin(), formats.end(),
              [](const auto &a, const auto &b) { return a.start < b.start; });

    // Line breaks break lines inside the one paragraph; the offsets stay those of the text.
    QString laidOut = m_text;
    laidOut.replace(u'\n', QChar::LineSeparator);
    laidOut.replace(QChar::ParagraphSeparator, QChar::LineSeparator);
    m_layout.setText(laidOut);
    m_layout.setFont(font);
    m_layout.setFormats(formats);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_layout.setTextOption(option);
    m_layout.setCacheEnabled(true);
}

ChatTextLayout::~ChatTextLayout() = default;

ChatTextMetrics ChatTextLayout::layout(double maxWidth)
{
    const double limit = maxWidth > 0 ? maxWidth : 1;
    m_lines.clear();
    m_layout.beginLayout();
    double y = 0;
    double widest = 0;
    double last = 0;
    qsizetype nextEmoji = 0;
    while (true) {
        QTextLine line = m_layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(limit);
        // A line holding emoji is as tall as they are.
        double ascent = line.ascent();
        double descent = line.descent();
        double height = line.height();
        const qsizetype lineEnd = line.textStart() + line.textLength();
        bool emoji = false;
        for (; nextEmoji < m_emoji.size() && m_emoji[nextEmoji].start < lineEnd; ++nextEmoji) {
            Emoji &item = m_emoji[nextEmoji];
            item.line = line.lineNumber();
            // In right-to-left text the end of a character lies left of its start; the smaller of
            // the two is the left edge in both directions.
            item.x = std::min(line.cursorToX(int(item.start)),
                              line.cursorToX(int(item.start + item.length)));
            ascent = std::max(ascent, item.shaped->ascent);
            descent = std::max(descent, item.shaped->descent);
            emoji = true;
        }
        // With a joint ascent of 18.4 and descent of 4.9 the line needs 23.3, so one 20 high grows
        // to 24.
        if (emoji)
            height = std::max(height, std::ceil(ascent + descent));
        // setPosition() places the line's top, so the text moves down by the extra ascent: 15 of
        // its own beside an emoji's 18 gives 3, and both share the baseline at y + ascent.
        line.setPosition(QPointF(0, y + ascent - line.ascent()));
        m_lines.append({y, height, ascent});
        y += height;
        widest = std::max(widest, line.naturalTextWidth());
        last = line.naturalTextWidth();
    }
    m_layout.endLayout();
    // A widest line of 100.2 gives 102, or the limit if that is smaller; the last line's width
    // below is rounded up without the extra pixel.
    const double width = std::min(limit, std::max(1.0, std::ceil(widest) + 1));
    m_size = QSizeF(width, y);
    return {width, m_lines.isEmpty() ? 0.0 : std::min(limit, std::max(0.0, std::ceil(last)))};
}

void ChatTextLayout::draw(QPainter &painter, QPointF at, Qt::Alignment alignment) const
{
    // Right-aligned lines (an own emoji-only message) end at the right edge.
    const auto lineOffset = [&](const QTextLine &line) {
        return QPointF(alignment & Qt::AlignRight ? m_size.width() - line.naturalTextWidth() : 0,
                       0);
    };
    painter.setPen(m_options.color);
    for (int i = 0; i < m_layout.lineCount(); ++i) {
        const QTextLine line = m_layout.lineAt(i);
        line.draw(&painter, at + lineOffset(line));
    }
    for (const Emoji &emoji : m_emoji) {
        if (emoji.line < 0 || emoji.line >= m_lines.size())
            continue;
        const Line &box = m_lines[emoji.line];
        const QPointF offset = lineOffset(m_layout.lineAt(emoji.line));
        // The emoji takes the same offset as its line, or it would part from the gap left for it.
        emoji.shaped->draw(painter, at + offset + QPointF(emoji.x, box.top + box.ascent));
    }
}

std::optional<QUrl> ChatTextLayout::linkAt(QPointF point) const
{
    for (int i = 0; i < m_lines.size(); ++i) {
        const Line &box = m_lines[i];
        if (point.y() < box.top || point.y() >= box.top + box.height)
            continue;
        const QTextLine line = m_layout.lineAt(i);
        // xToCursor() settles on the nearest character, so without this check the blank space
        // after a line ending in a link would count as the link.
        if (point.x() > line.naturalTextWidth())
            return std::nullopt;
        // CursorOnCharacter names the character under the point; the nearest gap would put the
        // right half of a link's last character just past its end.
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
    // The font is taken as given, without the families, weight or enlarged emoji that the layout
    // adds.
    return QFontMetricsF(font).horizontalAdvance(text);
}

} // namespace melodeck
