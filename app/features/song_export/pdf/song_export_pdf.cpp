/*
 * Runs the PDF build as a coroutine in two phases: the layout builder takes one item at a time,
 * then the painter takes its result one page at a time. After each step nextExportStep reports
 * progress, yields to the event loop and checks for cancellation, which ends the build with an
 * exception.
 */
#include "features/song_export/pdf/song_export_pdf.h"

#include "features/chords/chord_rendering.h"
#include "features/song_export/layout/song_pdf_layout.h"
#include "features/song_export/pdf/qt_pdf_text_measurer.h"
#include "features/song_export/pdf/song_pdf_painter.h"

#include <QCoroTimer>

#include <chrono>

namespace melodeck {

namespace {

// Hands the event loop a turn, then goes on unless cancelled.
QCoro::Task<> nextExportStep(const SongExportBuildControl &control, double done)
{
    if (control.progress)
        control.progress(done);
    co_await QCoro::sleepFor(std::chrono::milliseconds(0));
    // Checked after the yield, since a cancel made during that turn of the event loop must stop
    // the next step.
    if (control.cancellation.isCancelled())
        throw SongExportCancelled();
}

} // namespace

const Provider<SongExportPdfBuild> songExportPdfBuildProvider{
    QStringLiteral("songExportPdfBuildProvider"),
    [](Ref &) { return SongExportPdfBuild(buildSongExportPdf); }};

QCoro::Task<QByteArray> buildSongExportPdf(SongExportDocument document, SongExportOptions options,
                                           std::optional<CatalogChordParser> parser,
                                           SongExportBuildControl control)
{
    if (control.cancellation.isCancelled())
        throw SongExportCancelled();
    const ChordRendering rendering(std::move(parser));
    // The painter below keeps a reference to this measurer, so it has to be declared first and
    // live longer.
    const QtPdfTextMeasurer measurer(loadSongPrintFonts());
    // Copied before the document is moved into the layout builder; the painter still needs it.
    const QString title = document.title;
    SongPdfLayoutBuilder layout(std::move(document), options, rendering, measurer);
    // Laying out is about half of the work, painting the other half.
    const double items = std::max(1, layout.itemCount());
    while (layout.laidItems() < layout.itemCount()) {
        layout.layoutNextItem();
        // One item of four laid out reports 0.125.
        auto step = nextExportStep(control, 0.5 * layout.laidItems() / items);
        co_await step;
    }
    SongPdfPainter painter(layout.finish(), measurer, title);
    while (painter.paintedPages() < painter.pageCount()) {
        painter.paintNextPage();
        // Two pages of five painted report 0.5 + 0.2 = 0.7.
        auto step = nextExportStep(control, 0.5 + 0.5 * painter.paintedPages() /
                                                      double(painter.pageCount()));
        co_await step;
    }
    QByteArray bytes = painter.finish();
    // Reported once the bytes exist; an export without pages reaches 1.0 only here.
    if (control.progress)
        control.progress(1.0);
    co_return bytes;
}

} // namespace melodeck
