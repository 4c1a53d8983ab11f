#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QPdfDocument>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// The preview's pages: the PDF held in memory, each page at most 720 wide, white with a soft
// shadow, one under the other with 18 of space around. Only the pages inside the visible band
// (set by the scrolling view) are rendered.
class PdfPreviewPages : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QByteArray pdf READ pdf WRITE setPdf NOTIFY pdfChanged)
    Q_PROPERTY(double visibleTop READ visibleTop WRITE setVisibleTop NOTIFY visibleChanged)
    Q_PROPERTY(double visibleHeight READ visibleHeight WRITE setVisibleHeight NOTIFY visibleChanged)
    Q_PROPERTY(int pageCount READ pageCount NOTIFY pdfChanged)
    Q_PROPERTY(double pageWidth READ pageWidth NOTIFY layoutChanged)
    Q_PROPERTY(double contentHeight READ contentHeight NOTIFY layoutChanged)
    Q_PROPERTY(int renderedPages READ renderedPages NOTIFY rendered)
public:
    static constexpr double maxPageWidth = 720;
    static constexpr double space = 18;

    explicit PdfPreviewPages(QQuickItem *parent = nullptr);

    const QByteArray &pdf() const { return m_pdf; }
    void setPdf(const QByteArray &pdf);
    double visibleTop() const { return m_visibleTop; }
    void setVisibleTop(double top);
    double visibleHeight() const { return m_visibleHeight; }
    void setVisibleHeight(double height);
    int pageCount() const { return m_document.pageCount(); }
    double pageWidth() const;
    double contentHeight() const;
    // How many page images were rendered since the PDF last changed.
    int renderedPages() const { return m_renderedPages; }

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void pdfChanged();
    void visibleChanged();
    void layoutChanged();
    void rendered();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    QRectF pageRect(int page) const;
    QImage pageImage(int page, QSize pixels);

    QByteArray m_pdf;
    QBuffer m_buffer;
    QPdfDocument m_document;
    QHash<int, QImage> m_images;
    double m_visibleTop = 0;
    double m_visibleHeight = 0;
    int m_renderedPages = 0;
};

} // namespace melodeck
