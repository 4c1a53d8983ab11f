#pragma once

#include <QByteArray>
#include <QSize>

#include <memory>
#include <stdexcept>

namespace melodeck {

class PdfRasterError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The pages of one PDF, rendered one at a time; closed when destroyed.
class PdfRasterPages
{
public:
    virtual ~PdfRasterPages() = default;
    virtual int pageCount() const = 0;
    // The page as PNG bytes on white at the resolution the pages were opened with.
    virtual QByteArray renderPng(int page) = 0;
};

// Renders PDF bytes held in memory to page images.
class PdfRasterizer
{
public:
    virtual ~PdfRasterizer() = default;
    // Throws PdfRasterError when the bytes are no PDF.
    virtual std::unique_ptr<PdfRasterPages> open(const QByteArray &pdf, int dotsPerInch) = 0;
};

// The page size in pixels of a page size in points at a resolution.
QSize pdfPagePixelSize(double widthPoints, double heightPoints, int dotsPerInch);

// QtPdf's renderer, PNG by QImageWriter.
class QtPdfRasterizer final : public PdfRasterizer
{
public:
    std::unique_ptr<PdfRasterPages> open(const QByteArray &pdf, int dotsPerInch) override;
};

} // namespace melodeck
