#pragma once

#include "features/song_export/layout/pdf_text_measurer.h"
#include "features/song_export/pdf/song_print_fonts.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>

#include <memory>

namespace melodeck {

// Widths measured with the print fonts at the PDF writer's resolution, so what the layout
// measures is what the painter draws.
class QtPdfTextMeasurer final : public PdfTextMeasurer
{
public:
    explicit QtPdfTextMeasurer(SongPrintFonts fonts);
    double width(const QString &text, const PdfTextStyle &style) const override;
    // The ascent and descent of a style, in points.
    double ascent(const PdfTextStyle &style) const;
    double descent(const PdfTextStyle &style) const;

    const SongPrintFonts &fonts() const { return m_fonts; }
    // Device pixels per point of the PDF writer.
    static constexpr int resolution = 1200;
    static constexpr double pixelsPerPoint = resolution / 72.0;

private:
    const QFontMetricsF &metrics(const PdfTextStyle &style) const;

    SongPrintFonts m_fonts;
    QImage m_device;
    mutable QHash<QString, std::shared_ptr<QFontMetricsF>> m_metrics;
};

} // namespace melodeck
