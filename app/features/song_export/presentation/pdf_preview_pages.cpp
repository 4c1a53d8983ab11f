/*
 * Shows a PDF as a column of white sheets with shadows, painting just the pages that touch the
 * visible band. setPdf loads the bytes, pageRect derives every position from the item's width, and
 * paint asks pageImage for bitmaps, which are cached by page until the document, the width or the
 * pixel size changes.
 */
#include "features/song_export/presentation/pdf_preview_pages.h"

#include <QPainter>
#include <QQuickWindow>

#include <algorithm>

namespace melodeck {

PdfPreviewPages::PdfPreviewPages(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    // The item leaves the area around the sheets unpainted, so what lies behind shows through.
    setOpaquePainting(false);
}

void PdfPreviewPages::setPdf(const QByteArray &pdf)
{
    if (pdf == m_pdf)
        return;
    // The document reads from the buffer and the buffer points at m_pdf, so both are closed, in
    // this order, before the bytes change.
    m_document.close();
    m_buffer.close();
    m_pdf = pdf;
    m_images.clear();
    m_renderedPages = 0;
    if (!m_pdf.isEmpty()) {
        m_buffer.setBuffer(&m_pdf);
        // The buffer stays open after loading because the document goes on reading from it as
        // pages are rendered.
        m_buffer.open(QIODevice::ReadOnly);
        m_document.load(&m_buffer);
    }
    Q_EMIT pdfChanged();
    Q_EMIT layoutChanged();
    update();
}

void PdfPreviewPages::setVisibleTop(double top)
{
    if (top == m_visibleTop)
        return;
    m_visibleTop = top;
    Q_EMIT visibleChanged();
    update();
}

void PdfPreviewPages::setVisibleHeight(double height)
{
    if (height == m_visibleHeight)
        return;
    m_visibleHeight = height;
    Q_EMIT visibleChanged();
    update();
}

void PdfPreviewPages::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // Page sizes follow from the width alone, so a change of height keeps the images.
    if (newGeometry.width() != oldGeometry.width()) {
        m_images.clear();
        Q_EMIT layoutChanged();
    }
}

double PdfPreviewPages::pageWidth() const
{
    // Leaves a margin on both sides; an item narrower than the two margins gives 0, not a negative
    // width.
    return std::max(0.0, std::min(maxPageWidth, width() - 2 * space));
}

QRectF PdfPreviewPages::pageRect(int page) const
{
    const double w = pageWidth();
    double top = space;
    for (int i = 0; i <= page; ++i) {
        const QSizeF points = m_document.pagePointSize(i);
        // Keeps the page's proportions: 600 by 800 points at a width of 450 is 600 high. A page
        // without a size gets height 0 instead of a division by zero.
        const double h = points.width() > 0 ? w * points.height() / points.width() : 0;
        if (i == page)
            return QRectF((width() - w) / 2, top, w, h);
        top += h + space;
    }
    return {};
}

double PdfPreviewPages::contentHeight() const
{
    if (pageCount() == 0)
        return 0;
    return pageRect(pageCount() - 1).bottom() + space;
}

QImage PdfPreviewPages::pageImage(int page, QSize pixels)
{
    auto found = m_images.find(page);
    // The size is compared too, since a window with another pixel ratio needs a new bitmap at the
    // same width.
    if (found != m_images.end() && found->size() == pixels)
        return *found;
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    // White goes in first as the paper, because the rendered page can have a transparent
    // background.
    image.fill(Qt::white);
    QPainter paper(&image);
    paper.drawImage(0, 0, m_document.render(page, pixels));
    paper.end();
    m_images.insert(page, image);
    ++m_renderedPages;
    Q_EMIT rendered();
    return image;
}

void PdfPreviewPages::paint(QPainter *painter)
{
    const double ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const double bandTop = m_visibleTop;
    // A visible height of 0 means no band is set, and the band then ends at the item's bottom.
    const double bandBottom = m_visibleHeight > 0 ? m_visibleTop + m_visibleHeight : height();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    for (int page = 0; page < pageCount(); ++page) {
        const QRectF rect = pageRect(page);
        if (rect.bottom() < bandTop)
            continue;
        // Tops only grow from page to page, so the first sheet below the band ends the loop.
        if (rect.top() > bandBottom)
            break;
        // A soft shadow: a few widening, fading outlines under the sheet.
        painter->setPen(Qt::NoPen);
        // From the widest outline at alpha 6 to the narrowest at alpha 16; they overlap, so the
        // shadow is darkest next to the sheet.
        for (int step = 6; step >= 1; --step) {
            painter->setBrush(QColor(0, 0, 0, 6 + (6 - step) * 2));
            painter->drawRoundedRect(rect.translated(0, 3).adjusted(-step, -step, step, step),
                                     step + 2, step + 2);
        }
        // Rendered in device pixels and drawn into the logical rectangle: 400 by 560 at a ratio of
        // 2 becomes 800 by 1120, which stays sharp.
        const QSize pixels((rect.size() * ratio).toSize());
        painter->drawImage(rect, pageImage(page, pixels));
    }
}

} // namespace melodeck
