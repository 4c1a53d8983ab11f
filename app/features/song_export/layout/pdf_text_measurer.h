#pragma once

#include "features/song_export/layout/pdf_text_style.h"

#include <QString>

namespace melodeck {

// The natural single-line width of a text in a style, in points.
class PdfTextMeasurer
{
public:
    virtual ~PdfTextMeasurer() = default;
    virtual double width(const QString &text, const PdfTextStyle &style) const = 0;
};

} // namespace melodeck
