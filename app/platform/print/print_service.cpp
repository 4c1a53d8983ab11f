/*
 * Prints a job by showing the print dialog and, once accepted, asking the job for a PDF that fits
 * the chosen paper. The job's format only presets the dialog; the printer's layout is read back
 * afterwards, since the user may have changed it. The PDF is then drawn page by page as images,
 * and any failure there surfaces as an exception from the awaited task.
 */
#include "print/print_service.h"

#include "file_chooser/dialog_window.h"

#include <QBuffer>
#include <QCoroSignal>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfDocument>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QWindow>

#include <memory>
#include <stdexcept>

namespace melodeck {

namespace {

// Qt wants the paper size upright and the turn given separately: 792 x 612 becomes 612 x 792 plus
// Landscape. A square page counts as portrait.
QPageLayout printLayout(const PdfPageFormat &format)
{
    const bool landscape = format.width > format.height;
    const QSizeF portrait(std::min(format.width, format.height),
                          std::max(format.width, format.height));
    return QPageLayout(
        QPageSize(portrait, QPageSize::Point, QString(), QPageSize::FuzzyMatch),
        landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
        QMarginsF(format.marginLeft, format.marginTop, format.marginRight, format.marginBottom),
        QPageLayout::Point);
}

PdfPageFormat printerFormat(const QPrinter &printer)
{
    const QPageLayout layout = printer.pageLayout();
    const QRectF full = layout.fullRect(QPageLayout::Point);
    const QMarginsF margins = layout.margins(QPageLayout::Point);
    // The fields run top, bottom, left, right, unlike QMarginsF with left, top, right, bottom.
    return {full.width(),     full.height(),  margins.top(),
            margins.bottom(), margins.left(), margins.right()};
}

// Renders every page of the PDF onto the printer's full page at the printer's resolution.
void printPdf(QPrinter &printer, QByteArray pdf)
{
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument document;
    document.load(&buffer);
    if (document.status() != QPdfDocument::Status::Ready || document.pageCount() == 0)
        throw std::runtime_error("The document to print cannot be read");
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer))
        throw std::runtime_error("The printer cannot start the job");
    // Full-page mode puts the origin at the paper's corner, so the target covers the whole sheet,
    // margins included.
    const QRect target = printer.pageLayout().fullRectPixels(printer.resolution());
    for (int page = 0; page < document.pageCount(); ++page) {
        // Beginning the painter already opens the first sheet; a new page is needed only from the
        // second on.
        if (page > 0 && !printer.newPage())
            throw std::runtime_error("The printer cannot start a page");
        const QImage image = document.render(page, target.size());
        painter.drawImage(QRect(QPoint(0, 0), target.size()), image);
    }
    painter.end();
}

} // namespace

QCoro::Task<bool> QtPrintService::print(PrintJob job)
{
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(job.name);
    printer->setPageLayout(printLayout(job.format));
    QPrintDialog dialog(printer.get());
    dialog.setWindowTitle(job.name);
    QPointer<QWindow> host = dialogHostWindow();
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.open();
    // The dialog's native window exists only once it is shown, so this follows open.
    if (host && dialog.windowHandle())
        dialog.windowHandle()->setTransientParent(host);
    // Suspends until the dialog closes, without a nested event loop.
    const int result = co_await qCoro(&dialog, &QDialog::finished);
    if (result != QDialog::Accepted)
        co_return false;
    printPdf(*printer, job.document(printerFormat(*printer)));
    co_return true;
}

} // namespace melodeck
