#include "features/song_export/pdf/qt_pdf_text_measurer.h"

using namespace Qt::StringLiterals;

namespace melodeck {

QtPdfTextMeasurer::QtPdfTextMeasurer(SongPrintFonts fonts)
    : m_fonts(std::move(fonts)), m_device(1, 1, QImage::Format_ARGB32)
{
    const int dotsPerMetre = qRound(resolution / 0.0254);
    m_device.setDotsPerMeterX(dotsPerMetre);
    m_device.setDotsPerMeterY(dotsPerMetre);
}

const QFontMetricsF &QtPdfTextMeasurer::metrics(const PdfTextStyle &style) const
{
    const QString key = u"%1|%2|%3"_s.arg(int(style.face)).arg(style.size).arg(style.fallback);
    auto found = m_metrics.find(key);
    if (found == m_metrics.end())
        found =
            m_metrics.insert(key, std::make_shared<QFontMetricsF>(m_fonts.font(style), &m_device));
    return *found.value();
}

double QtPdfTextMeasurer::width(const QString &text, const PdfTextStyle &style) const
{
    return metrics(style).horizontalAdvance(text) / pixelsPerPoint;
}

double QtPdfTextMeasurer::ascent(const PdfTextStyle &style) const
{
    return metrics(style).ascent() / pixelsPerPoint;
}

double QtPdfTextMeasurer::descent(const PdfTextStyle &style) const
{
    return metrics(style).descent() / pixelsPerPoint;
}

} // namespace melodeck
