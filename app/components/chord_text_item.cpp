/*
 * A Qt Quick item that shows text mixed with chord symbols. A changed layout input or width leads
 * to relayout(), which rebuilds the ChordTextLayout, publishes the implicit size and requests a
 * repaint; a colour change only repaints. paint() draws the layout as it stands, and the line
 * count, text and truncation are read from it too.
 */
#include "components/chord_text_item.h"

#include "components/chord_text_layout.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace melodeck {

ChordTextItem::ChordTextItem(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &ChordTextItem::layoutInputsChanged, this, &ChordTextItem::relayout);
    connect(this, &ChordTextItem::colorsChanged, this, [this] { update(); });
    // Builds a first layout so that the implicit size exists before any property is set.
    relayout();
}

ChordTextItem::~ChordTextItem() = default;

void ChordTextItem::setSegments(const QVariantList &segments)
{
    if (segments == m_segments)
        return;
    m_segments = segments;
    Q_EMIT layoutInputsChanged();
}

int ChordTextItem::lineCount() const
{
    return m_layout ? m_layout->lineCount() : 0;
}

QString ChordTextItem::text() const
{
    return m_layout ? m_layout->text() : QString();
}

bool ChordTextItem::truncated() const
{
    return m_layout && m_layout->overflowed();
}

void ChordTextItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // Height does not enter the layout, so a change of height alone needs no rebuild.
    if (!qFuzzyCompare(newGeometry.width(), oldGeometry.width()))
        relayout();
}

void ChordTextItem::relayout()
{
    QList<ChordTextSegment> segments;
    for (const QVariant &entry : m_segments) {
        // A bare string is ordinary text; other entries are read as maps, where a missing "chord"
        // means false.
        if (entry.metaType() == QMetaType::fromType<QString>()) {
            segments.append({entry.toString(), false});
            continue;
        }
        const QVariantMap map = entry.toMap();
        segments.append({map.value(u"text"_s).toString(), map.value(u"chord"_s).toBool()});
    }
    QFont font(m_fontFamily);
    // Qt needs a pixel size above zero.
    font.setPixelSize(std::max(1, qRound(m_fontSize)));
    font.setWeight(static_cast<QFont::Weight>(m_fontWeight));
    ChordTextLayout::Options options{font,
                                     m_symbolFontFamily,
                                     m_wrap && widthValid() ? width() : 0,
                                     m_maxLines,
                                     m_elide,
                                     Qt::Alignment(m_alignment & Qt::AlignHorizontal_Mask)};
    // Without a width of its own the text's natural line decides it; aligned in the item.
    m_layout = std::make_unique<ChordTextLayout>(segments, std::move(options));
    // Kept as a copy: without an explicit width, setImplicitWidth changes the item's width and so
    // re-enters relayout() through geometryChange, which replaces m_layout. The nested run finds
    // the same natural width, so it stops there.
    const QSizeF natural = m_layout->size();
    if (!m_wrap || !widthValid())
        setImplicitWidth(natural.width());
    setImplicitHeight(natural.height());
    Q_EMIT laidOut();
    update();
}

void ChordTextItem::paint(QPainter *painter)
{
    if (!m_layout)
        return;
    painter->setRenderHint(QPainter::TextAntialiasing);
    double x = 0;
    // The layout was given no width in this case, so the offset is worked out here: natural width
    // 120 in a 200 wide item gives 80 for right and 40 for centred.
    if (!m_wrap || !widthValid()) {
        const double natural = m_layout->size().width();
        if (m_alignment & Qt::AlignRight)
            x = width() - natural;
        else if (m_alignment & Qt::AlignHCenter)
            x = (width() - natural) / 2;
    }
    painter->translate(x, 0);
    m_layout->draw(painter, m_color, m_chordColor);
}

} // namespace melodeck
