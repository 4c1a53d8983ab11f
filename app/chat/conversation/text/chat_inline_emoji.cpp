#include "chat/conversation/text/chat_inline_emoji.h"

#include "theme/app_fonts.h"

#include <QFontMetricsF>
#include <QHash>
#include <QMutex>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace melodeck {

namespace {

constexpr qsizetype kMaxShapedEmoji = 4096;

struct Shaped
{
    double width = 0;
    double ascent = 0;
    double descent = 0;
    QList<QGlyphRun> glyphs;
};

Shaped shapeOnOneLine(const QString &text, const QFont &font, bool withGlyphs = false)
{
    Shaped shaped;
    QTextLayout layout(text, font);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) {
        line.setLineWidth(100000);
        line.setPosition({0, 0});
        shaped.width = line.naturalTextWidth();
        shaped.ascent = line.ascent();
        shaped.descent = line.descent();
    }
    layout.endLayout();
    if (withGlyphs)
        shaped.glyphs = layout.glyphRuns();
    return shaped;
}

bool hasEveryGlyph(const QList<QGlyphRun> &glyphs)
{
    return std::none_of(glyphs.begin(), glyphs.end(),
                        [](const QGlyphRun &run) { return run.glyphIndexes().contains(0); });
}

} // namespace

void ChatInlineEmoji::draw(QPainter &painter, QPointF baseline) const
{
    for (const QGlyphRun &run : glyphs)
        painter.drawGlyphRun(baseline, run);
}

const QStringList &chatEmojiFamilies()
{
    static const QStringList families = AppFonts::emoji();
    return families;
}

ChatInlineEmojiFonts::ChatInlineEmojiFonts(const QFont &textFont, QFont standInFont)
    : m_textFont(textFont), m_emojiFont(textFont), m_standInFont(std::move(standInFont))
{
    // An emoji is taken from the colour font alone: with fallback, a heart or a keycap's digit
    // would come from the text font and a variation selector from yet another one.
    m_emojiFont.setFamilies(chatEmojiFamilies());
    m_emojiFont.setStyleStrategy(
        QFont::StyleStrategy(m_emojiFont.styleStrategy() | QFont::NoFontMerging));
    const QFontMetricsF metrics(textFont);
    m_textAscent = metrics.ascent();
    m_textDescent = metrics.descent();
    m_key = m_textFont.key() + u'\x1f' + m_standInFont.key() + u'\x1f';
}

std::shared_ptr<const ChatInlineEmoji> ChatInlineEmojiFonts::emoji(const QString &grapheme) const
{
    // Painting may run on the render thread while the UI thread waits, hence the lock.
    static QMutex mutex;
    static QHash<QString, std::shared_ptr<const ChatInlineEmoji>> cache;
    const QString key = m_key + grapheme;
    const QMutexLocker lock(&mutex);
    if (const auto found = cache.constFind(key); found != cache.constEnd())
        return *found;
    auto emoji = std::make_shared<ChatInlineEmoji>();
    // One the colour font lacks is drawn as any text would be.
    Shaped shaped = shapeOnOneLine(grapheme, m_emojiFont, true);
    if (!hasEveryGlyph(shaped.glyphs))
        shaped = shapeOnOneLine(grapheme, m_textFont, true);
    for (QGlyphRun &run : shaped.glyphs) {
        QList<QPointF> positions = run.positions();
        for (QPointF &position : positions)
            position.ry() -= shaped.ascent;
        run.setPositions(positions);
    }
    emoji->glyphs = std::move(shaped.glyphs);
    emoji->width = shaped.width;
    emoji->ascent = std::max(shaped.ascent, m_textAscent);
    emoji->descent = std::max(shaped.descent, m_textDescent);
    // The spacing is added once per cluster the stand-in is shaped into: one unit of it tells
    // how many there are.
    const double natural = shapeOnOneLine(grapheme, m_standInFont).width;
    QFont spaced = m_standInFont;
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    const double clusters = std::round(shapeOnOneLine(grapheme, spaced).width - natural);
    emoji->standInSpacing = clusters >= 1 ? (emoji->width - natural) / clusters : 0;
    if (cache.size() >= kMaxShapedEmoji)
        cache.clear();
    cache.insert(key, emoji);
    return emoji;
}

} // namespace melodeck
