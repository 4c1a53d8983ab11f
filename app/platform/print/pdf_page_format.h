#pragma once

namespace melodeck {

// A page size with its own margins, in PDF points (72 to the inch): what a PDF is laid out on
// and what a print job carries.
struct PdfPageFormat
{
    double width = 0;
    double height = 0;
    double marginTop = 0;
    double marginBottom = 0;
    double marginLeft = 0;
    double marginRight = 0;

    static PdfPageFormat a4();
    static PdfPageFormat letter();
    PdfPageFormat landscape() const;
    PdfPageFormat portrait() const;

    bool operator==(const PdfPageFormat &other) const = default;
};

// The printed margins of a preset, in points.
struct PdfMargins
{
    double leftRight = 0;
    double topBottom = 0;
};

} // namespace melodeck
