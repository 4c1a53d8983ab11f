/*
 * Measures text in two ways: by font advances for plain left-to-right lines, and with QTextLayout
 * where direction, justification or wrapping matters. Both take their font from fontOf, so their
 * results belong to the same font. The advance path keeps fonts and metrics per style and, inside
 * each such entry, the widths of short texts. These caches are filled from const methods without a
 * lock, so calls on the shared instance belong on one thread.
 */
#include "features/viewer/qt_preview_text_measurer.h"

#include "theme/app_fonts.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <QTextOption>

#include <cmath>

namespace melodeck {

namespace {

// Fills in a family and a pixel size where the style has none, since QFont accepts only pixel
// sizes above zero.
QFont fontOf(const TextStyle &style)
{
    QFont font = style.font();
    if (style.family.isEmpty())
        font.setFamily(AppFonts::display());
    if (style.size <= 0)
        font.setPixelSize(14);
    return font;
}

Qt::Alignment qtAlignment(PreviewTextAlign align)
{
    switch (align) {
    // Without AlignAbsolute Qt would mirror left and right in right-to-left text. Start and end
    // leave it out because they are meant to flip.
    case PreviewTextAlign::left:
        return Qt::AlignLeft | Qt::AlignAbsolute;
    case PreviewTextAlign::right:
        return Qt::AlignRight | Qt::AlignAbsolute;
    case PreviewTextAlign::center:
        return Qt::AlignHCenter;
    case PreviewTextAlign::justify:
        return Qt::AlignJustify;
    case PreviewTextAlign::start:
        return Qt::AlignLeading;
    case PreviewTextAlign::end:
        return Qt::AlignTrailing;
    }
    return Qt::AlignLeft;
}

// One laid-out paragraph; lines wrap at width when it is positive.
struct Laid
{
    QTextLayout layout;
    // The constructor runs the whole layout, so the lines can be read as soon as it returns.
    Laid(const QString &text, const TextStyle &style, PreviewTextAlign align,
         Qt::LayoutDirection direction, qreal width)
        : layout(text, fontOf(style))
    {
        QTextOption option(qtAlignment(align));
        option.setTextDirection(direction);
        // A word wider than the line is broken inside instead of running past the edge.
        option.setWrapMode(width > 0 ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                     : QTextOption::NoWrap);
        layout.setTextOption(option);
        // Keeps the layout data after endLayout, since callers read the lines afterwards.
        layout.setCacheEnabled(true);
        layout.beginLayout();
        for (;;) {
            QTextLine line = layout.createLine();
            if (!line.isValid())
                break;
            // The width decides how much text this line takes, so it must be set before the next
            // createLine. 1e7 stands in for no limit.
            line.setLineWidth(width > 0 ? width : 1e7);
        }
        layout.endLayout();
    }
};

} // namespace

const QtPreviewTextMeasurer::Metrics &
QtPreviewTextMeasurer::metricsFor(const TextStyle &style) const
{
    const StyleKey key{style.family, style.size, style.weight, style.letterSpacingOrZero(),
                       style.lineHeight};
    auto it = m_metrics.constFind(key);
    if (it == m_metrics.constEnd()) {
        const QFont font = fontOf(style);
        const QFontMetricsF metrics(font);
        // A 20 px font with a multiple of 1.5 gives a box of 30; without a multiple the font's own
        // height is used.
        const qreal box =
            style.lineHeight > 0 ? font.pixelSize() * style.lineHeight : metrics.height();
        // The hash holds pointers, so a reference handed out earlier stays valid when a later
        // insert makes the table grow.
        it = m_metrics.insert(key, std::make_shared<const Metrics>(Metrics{font, metrics, box}));
    }
    return **it;
}

qreal QtPreviewTextMeasurer::advance(QStringView text, const TextStyle &style) const
{
    if (text.isEmpty())
        return 0;
    const Metrics &metrics = metricsFor(style);
    // Texts of up to 16 characters are cached; longer ones are measured on every call.
    if (text.size() > shortTextLength)
        return metrics.metrics.horizontalAdvance(text.toString());
    const QString key = text.toString();
    if (const auto it = metrics.shortWidths.constFind(key); it != metrics.shortWidths.constEnd())
        return *it;
    // A full table is emptied as a whole, which bounds it to 4096 widths per style without
    // tracking their use.
    if (metrics.shortWidths.size() >= shortWidthsLimit)
        metrics.shortWidths.clear();
    const qreal width = metrics.metrics.horizontalAdvance(key);
    metrics.shortWidths.insert(key, width);
    return width;
}

const QtPreviewTextMeasurer &QtPreviewTextMeasurer::instance()
{
    static const QtPreviewTextMeasurer measurer;
    return measurer;
}

qreal QtPreviewTextMeasurer::width(const QString &text, const TextStyle &style,
                                   Qt::LayoutDirection direction) const
{
    if (direction == Qt::LeftToRight)
        return advance(text, style);
    if (text.isEmpty())
        return 0;
    Laid laid(text, style, PreviewTextAlign::left, direction, 0);
    return laid.layout.lineAt(0).naturalTextWidth();
}

qreal QtPreviewTextMeasurer::lineHeight(const QString &, const TextStyle &style) const
{
    return metricsFor(style).lineBox;
}

qreal QtPreviewTextMeasurer::caretX(const QString &text, int offset, const TextStyle &style,
                                    PreviewTextAlign align, Qt::LayoutDirection direction,
                                    qreal width) const
{
    if (direction == Qt::LeftToRight && align != PreviewTextAlign::justify) {
        const qreal prefix =
            advance(QStringView(text).first(std::clamp(offset, 0, int(text.size()))), style);
        // The free space beside the text. With a width of 200, a text of 120 and a prefix of 50 it
        // is 80: the caret stands at 90 centred, 130 at the right and 50 at the left. It goes
        // negative when the text is wider than the line.
        const qreal lead = std::max<qreal>(width, 0) - advance(text, style);
        if (align == PreviewTextAlign::center)
            return lead / 2 + prefix;
        if (align == PreviewTextAlign::right || align == PreviewTextAlign::end)
            return lead + prefix;
        return prefix;
    }
    if (text.isEmpty())
        return 0;
    // Laid is not used here because it replaces a width of 0 with 1e7, while the caret has to be
    // placed in exactly the given width.
    QTextLayout layout(text, fontOf(style));
    QTextOption option(qtAlignment(align));
    option.setTextDirection(direction);
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(std::max<qreal>(width, 0));
    layout.endLayout();
    return line.cursorToX(std::clamp(offset, 0, int(text.size())));
}

QList<int> QtPreviewTextMeasurer::lineStarts(const QString &text, const TextStyle &style,
                                             PreviewTextAlign align, Qt::LayoutDirection direction,
                                             qreal width) const
{
    QList<int> starts;
    // An empty text still has one line, starting at 0.
    if (text.isEmpty())
        return {0};
    Laid laid(text, style, align, direction, width);
    for (int i = 0; i < laid.layout.lineCount(); ++i)
        starts.append(laid.layout.lineAt(i).textStart());
    return starts;
}

qreal QtPreviewTextMeasurer::height(const QString &text, const TextStyle &style,
                                    PreviewTextAlign align, Qt::LayoutDirection direction,
                                    qreal width) const
{
    // Written as a negation so that a NaN width is caught as well.
    if (text.isEmpty() || !(width > 0))
        return 0;
    const Metrics &metrics = metricsFor(style);
    // Most rows fit on one line; only longer ones need the wrapping layout.
    if (advance(text, style) <= width)
        return metrics.lineBox;
    Laid laid(text, style, align, direction, width);
    // Uses the style's box instead of the layout's own line heights, so one wrapped line is as
    // high as the shortcut above says: three lines of 30 give 90.
    return laid.layout.lineCount() * metrics.lineBox;
}

size_t qHash(const QtPreviewTextMeasurer::StyleKey &key, size_t seed) noexcept
{
    // Covers the same fields as the defaulted equality; a new field in StyleKey belongs here too.
    return qHashMulti(seed, key.family, key.size, key.weight, key.letterSpacing, key.lineHeight);
}

} // namespace melodeck
