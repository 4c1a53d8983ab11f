#pragma once

#include "features/song_export/layout/pdf_text_measurer.h"
#include "features/song_export/pdf/song_print_fonts.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>

#include <memory>

namespace melodeck {

// Widths measured with the print fonts at the PDF writer's resolution, so what the layout
// measures is what the painter draws. The faces print without kerning, so a text of plain
// characters is as wide as its characters' advances, each looked up once; a text with marks
// or characters outside the basic plane is measured whole.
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
    struct StyleMetrics
    {
        QFontMetricsF metrics;
        // Advances of the characters met so far, in device pixels.
        QHash<char16_t, qreal> advances;
    };
    StyleMetrics &metrics(const PdfTextStyle &style) const;

    SongPrintFonts m_fonts;
    QImage m_device;
    mutable QHash<QString, std::shared_ptr<StyleMetrics>> m_metrics;
};

} // namespace melodeck
