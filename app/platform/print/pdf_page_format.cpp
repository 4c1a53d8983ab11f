/*
 * Builds preset page formats in points and turns a format by reordering its sides, leaving all
 * margins as they are.
 */
#include "print/pdf_page_format.h"

#include <algorithm>

namespace melodeck {

namespace {
// An inch is 25.4 mm or 72 points, so 210 x 297 mm become about 595.3 x 841.9 points.
constexpr double pointsPerMillimetre = 72.0 / 25.4;
}

PdfPageFormat PdfPageFormat::a4()
{
    const double margin = 20.0 * pointsPerMillimetre;
    return {
        210.0 * pointsPerMillimetre, 297.0 * pointsPerMillimetre, margin, margin, margin, margin};
}

PdfPageFormat PdfPageFormat::letter()
{
    return {612, 792, 72, 72, 72, 72};
}

PdfPageFormat PdfPageFormat::landscape() const
{
    PdfPageFormat turned = *this;
    turned.width = std::max(width, height);
    turned.height = std::min(width, height);
    return turned;
}

PdfPageFormat PdfPageFormat::portrait() const
{
    PdfPageFormat turned = *this;
    turned.width = std::min(width, height);
    turned.height = std::max(width, height);
    return turned;
}

} // namespace melodeck
