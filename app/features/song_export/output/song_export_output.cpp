/*
 * Delivers a finished PDF to the share sheet or to the printer. Sharing sends the PDF itself or
 * first turns it into page images through rasterizePdf, then names the files from the document
 * title. Printing wraps the same bytes in a print job. The platform services come in as one bundle
 * that SongExportOutputs::of reads from the container.
 */
#include "features/song_export/output/song_export_output.h"

#include "features/song_export/output/song_export_file_names.h"
#include "platform_providers.h"
#include "registry/provider_container.h"

#include <QCoroTimer>
#include <QImage>

#include <chrono>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace melodeck {

SongExportOutputs SongExportOutputs::of(ProviderContainer &container)
{
    return {container.read(pdfRasterizerProvider), container.read(jpegEncoderProvider),
            container.read(shareSheetProvider), container.read(printServiceProvider)};
}

// The arguments are taken by value because the coroutine outlives the call: it keeps its own
// copies in its frame across every co_await.
QCoro::Task<QList<SharedFile>> rasterizePdf(SongExportOutputs outputs, SongShareFormat format,
                                            QByteArray pdf)
{
    // Destroying the pages stops the rasteriser, also when a step fails.
    const std::unique_ptr<PdfRasterPages> pages =
        outputs.rasterizer->open(pdf, songExportRasterDotsPerInch);
    QList<SharedFile> files;
    for (int page = 0; page < pages->pageCount(); ++page) {
        // A zero sleep gives the event loop a turn between pages, so a long document does not
        // block it from start to end.
        if (page > 0)
            co_await QCoro::sleepFor(std::chrono::milliseconds(0));
        const QByteArray png = pages->renderPng(page);
        // The rasteriser already gives PNG bytes, so they go out as they are; a JPEG needs
        // decoding and encoding again.
        if (format == SongShareFormat::png) {
            files.append({png, u"image/png"_s, QString()});
            continue;
        }
        const QImage image = QImage::fromData(png, "PNG");
        if (image.isNull())
            files.append({png, u"image/png"_s, QString()});
        else
            files.append({outputs.jpegEncoder->encode(image, songExportJpegQuality),
                          u"image/jpeg"_s, QString()});
    }
    co_return files;
}

QCoro::Task<> shareSongExport(SongExportOutputs outputs, SongExportDocument document,
                              SongExportFormat format, QByteArray pdf)
{
    // Thrown inside a coroutine, this is held in the task and surfaces where the task is awaited,
    // not at the call.
    if (format == SongExportFormat::print)
        throw std::logic_error("Use printSongExport for print");
    const QString base = songExportBaseFileName(document.title);
    QList<SharedFile> files;
    if (format == SongExportFormat::pdf) {
        files.append({pdf, u"application/pdf"_s, base + u".pdf"_s});
    } else {
        const bool png = format == SongExportFormat::png;
        auto rasterizing =
            rasterizePdf(outputs, png ? SongShareFormat::png : SongShareFormat::jpeg, pdf);
        files = co_await rasterizing;
        // rasterizePdf has no title to name pages from, so the names are set here: "base.png" for
        // the first page, "base_page_2.png" for the second.
        for (qsizetype i = 0; i < files.size(); ++i)
            files[i].displayName = pageFileName(base, int(i), png ? u"png"_s : u"jpg"_s);
    }
    auto sharing = outputs.shareSheet->share(files, document.title, document.title);
    co_await sharing;
}

QCoro::Task<bool> printSongExport(SongExportOutputs outputs, SongExportDocument document,
                                  SongExportOptions options, QByteArray pdf)
{
    PrintJob job;
    job.name = songExportBaseFileName(document.title) + u".pdf"_s;
    job.format = options.pdfPageFormat();
    // The callback captures the bytes by value, so they stay alive for as long as the job keeps
    // it.
    job.document = [pdf](const PdfPageFormat &) { return pdf; };
    auto printing = outputs.printService->print(job);
    const bool printed = co_await printing;
    co_return printed;
}

} // namespace melodeck
