/*
 * Measures text for the layout in points, using font metrics taken at the PDF writer's resolution.
 * Every query goes through metrics(), which builds the metrics of a style once and keeps them,
 * together with the character advances that width() collects.
 */
#include "features/song_export/pdf/qt_pdf_text_measurer.h"

using namespace Qt::StringLiterals;

namespace melodeck {

QtPdfTextMeasurer::QtPdfTextMeasurer(SongPrintFonts fonts)
    : m_fonts(std::move(fonts)), m_device(1, 1, QImage::Format_ARGB32)
{
    // The one-pixel image is there for its resolution: 1200 dots per inch over 0.0254 metres
    // rounds to 47244 dots per metre.
    const int dotsPerMetre = qRound(resolution / 0.0254);
    m_device.setDotsPerMeterX(dotsPerMetre);
    m_device.setDotsPerMeterY(dotsPerMetre);
}

QtPdfTextMeasurer::StyleMetrics &QtPdfTextMeasurer::metrics(const PdfTextStyle &style) const
{
    // The key holds what the metrics depend on; styles that differ in grey alone share an entry.
    const QString key = u"%1|%2|%3"_s.arg(int(style.face)).arg(style.size).arg(style.fallback);
    auto found = m_metrics.find(key);
    if (found == m_metrics.end())
        found = m_metrics.insert(key, std::make_shared<StyleMetrics>(StyleMetrics{
                                          QFontMetricsF(m_fonts.font(style), &m_device), {}}));
    // The hash holds pointers, so this reference stays valid when later styles make the hash grow.
    return *found.value();
}

double QtPdfTextMeasurer::width(const QString &text, const PdfTextStyle &style) const
{
    StyleMetrics &measured = metrics(style);
    qreal pixels = 0;
    for (const QChar c : text) {
        // Half a surrogate pair or a lone mark has no meaningful advance, so the sum so far is
        // dropped and the whole text measured.
        if (c.isSurrogate() || c.isMark())
            return measured.metrics.horizontalAdvance(text) / pixelsPerPoint;
        auto advance = measured.advances.constFind(c.unicode());
        if (advance == measured.advances.constEnd())
            advance = measured.advances.insert(c.unicode(), measured.metrics.horizontalAdvance(c));
        pixels += advance.value();
    }
    // At 1200 / 72 pixels a point, 200 pixels are 12 points.
    return pixels / pixelsPerPoint;
}

double QtPdfTextMeasurer::ascent(const PdfTextStyle &style) const
{
    return metrics(style).metrics.ascent() / pixelsPerPoint;
}

double QtPdfTextMeasurer::descent(const PdfTextStyle &style) const
{
    return metrics(style).metrics.descent() / pixelsPerPoint;
}

} // namespace melodeck
