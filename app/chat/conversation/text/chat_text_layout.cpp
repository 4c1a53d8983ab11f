#include "chat/conversation/text/chat_text_layout.h"

#include "chat/conversation/text/chat_emoji.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QHash>
#include <QMutex>
#include <QPainter>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLine>

#include <cmath>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

constexpr int kEmojiObject = QTextFormat::UserObject + 1;
constexpr int kEmojiTextProperty = QTextFormat::UserProperty + 1;
constexpr qsizetype kMaxShapedEmoji = 4096;

// One emoji at one font, shaped once for the whole program. Painting may run on the render
// thread while the UI thread waits, hence the lock.
struct ShapedEmoji
{
    QTextLayout layout;
    double width = 0;
    double ascent = 0;
    double descent = 0;
};

std::shared_ptr<const ShapedEmoji> shapedEmoji(const QString &grapheme, const QFont &font)
{
    static QMutex mutex;
    static QHash<QString, std::shared_ptr<const ShapedEmoji>> shaped;
    const QString key = font.key() + u'\x1f' + grapheme;
    const QMutexLocker lock(&mutex);
    if (const auto found = shaped.constFind(key); found != shaped.constEnd())
        return *found;
    auto emoji = std::make_shared<ShapedEmoji>();
    emoji->layout.setText(grapheme);
    emoji->layout.setFont(font);
    emoji->layout.setCacheEnabled(true);
    emoji->layout.beginLayout();
    QTextLine line = emoji->layout.createLine();
    if (line.isValid()) {
        line.setLineWidth(100000);
        line.setPosition({0, 0});
        emoji->width = line.naturalTextWidth();
        emoji->ascent = line.ascent();
        emoji->descent = line.descent();
    }
    emoji->layout.endLayout();
    if (shaped.size() >= kMaxShapedEmoji)
        shaped.clear();
    shaped.insert(key, emoji);
    return emoji;
}

// Sizes and draws the emoji objects of one text; the document itself is never laid out as a
// whole, only its one block's QTextLayout is.
class InlineEmojiLayout final : public QAbstractTextDocumentLayout
{
public:
    InlineEmojiLayout(QTextDocument *document, QFont font)
        : QAbstractTextDocumentLayout(document), m_font(std::move(font))
    {
    }

    void draw(QPainter *, const PaintContext &) override {}
    int hitTest(const QPointF &, Qt::HitTestAccuracy) const override { return -1; }
    int pageCount() const override { return 1; }
    QSizeF documentSize() const override { return {}; }
    QRectF frameBoundingRect(QTextFrame *) const override { return {}; }
    QRectF blockBoundingRect(const QTextBlock &) const override { return {}; }

protected:
    void documentChanged(int, int, int) override {}

    void resizeInlineObject(QTextInlineObject item, int, const QTextFormat &format) override
    {
        const auto emoji = emojiOf(format);
        item.setWidth(emoji ? emoji->width : 0);
        item.setAscent(emoji ? emoji->ascent : 0);
        item.setDescent(emoji ? emoji->descent : 0);
    }

    void positionInlineObject(QTextInlineObject, int, const QTextFormat &) override {}

    void drawInlineObject(QPainter *painter, const QRectF &rect, QTextInlineObject, int,
                          const QTextFormat &format) override
    {
        if (const auto emoji = emojiOf(format))
            emoji->layout.draw(painter, rect.topLeft());
    }

private:
    std::shared_ptr<const ShapedEmoji> emojiOf(const QTextFormat &format) const
    {
        if (format.objectType() != kEmojiObject)
            return nullptr;
        QFont font = m_font;
        if (format.hasProperty(QTextFormat::FontPixelSize))
            font.setPixelSize(format.intProperty(QTextFormat::FontPixelSize));
        return shapedEmoji(format.stringProperty(kEmojiTextProperty), font);
    }

    QFont m_font;
};

} // namespace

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
    if (m_options.links)
        m_links = findChatLinks(m_text);
    const auto linkAtPosition = [&](qsizetype at) -> const ChatLink * {
        for (const ChatLink &link : m_links) {
            if (at >= link.start && at < link.start + link.length)
                return &link;
        }
        return nullptr;
    };

    m_document = std::make_unique<QTextDocument>();
    m_document->setUndoRedoEnabled(false);
    m_document->setDocumentLayout(new InlineEmojiLayout(m_document.get(), font));
    m_document->setDefaultFont(font);
    m_document->setDocumentMargin(0);
    QTextCursor cursor(m_document.get());
    QTextCharFormat linked;
    const QColor color = chatLinkColor(m_options.color);
    linked.setForeground(color);
    linked.setFontUnderline(true);
    linked.setUnderlineColor(color);
    linked.setFontWeight(QFont::ExtraBold);
    const QTextCharFormat plain;
    const double base = font.pixelSize() > 0 ? font.pixelSize() : 16;
    const int enlarged = int(std::lround(inlineEmojiSize(base)));
    // Line breaks stay in the one block the layout is made of.
    const auto inserted = [](QString part) {
        part.replace(u'\n', QChar::LineSeparator);
        part.replace(QChar::ParagraphSeparator, QChar::LineSeparator);
        return part;
    };
    // Text is added in pieces of one format: plain, a link, or one emoji object.
    qsizetype pieceStart = 0;
    const ChatLink *pieceLink = nullptr;
    int layoutAt = 0;
    const auto flush = [&](qsizetype end) {
        if (end > pieceStart) {
            if (pieceLink)
                m_layoutLinks.append({layoutAt, end - pieceStart, pieceLink->url});
            cursor.insertText(inserted(m_text.mid(pieceStart, end - pieceStart)),
                              pieceLink ? linked : plain);
            layoutAt += int(end - pieceStart);
        }
        pieceStart = end;
    };
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, m_text);
    qsizetype position = 0;
    while (finder.toNextBoundary() != -1) {
        const qsizetype end = finder.position();
        if (end <= position)
            continue;
        const ChatLink *link = linkAtPosition(position);
        if (link != pieceLink) {
            flush(position);
            pieceLink = link;
        }
        // A single character below the emoji blocks is never one; most text is such.
        const bool emojiCandidate = end - position > 1 || m_text[position].unicode() >= 0x2300;
        if (!link && emojiCandidate) {
            const QString grapheme = m_text.mid(position, end - position);
            if (isEmojiCharacter(grapheme)) {
                flush(position);
                QTextCharFormat emoji;
                emoji.setObjectType(kEmojiObject);
                emoji.setProperty(kEmojiTextProperty, grapheme);
                if (m_options.enlargeInlineEmoji)
                    emoji.setProperty(QTextFormat::FontPixelSize, enlarged);
                cursor.insertText(QString(QChar::ObjectReplacementCharacter), emoji);
                ++layoutAt;
                pieceStart = end;
            }
        }
        position = end;
    }
    flush(position);

    m_layout = m_document->firstBlock().layout();
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_layout->setTextOption(option);
    m_layout->setCacheEnabled(true);
}

ChatTextLayout::~ChatTextLayout() = default;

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
        for (const ChatLink &link : m_layoutLinks) {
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
