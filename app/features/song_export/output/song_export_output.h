#pragma once

#include "features/song_export/domain/song_export_document.h"
#include "features/song_export/domain/song_export_enums.h"
#include "features/song_export/domain/song_export_options.h"
#include "imaging/jpeg_encoder.h"
#include "pdf/pdf_rasterizer.h"
#include "print/print_service.h"
#include "share/share_sheet.h"

#include <QByteArray>
#include <QCoroTask>
#include <QList>

#include <memory>

namespace melodeck {

class ProviderContainer;

// The platform facilities the export hands its bytes to.
struct SongExportOutputs
{
    std::shared_ptr<PdfRasterizer> rasterizer;
    std::shared_ptr<JpegEncoder> jpegEncoder;
    std::shared_ptr<ShareSheet> shareSheet;
    std::shared_ptr<PrintService> printService;

    static SongExportOutputs of(ProviderContainer &container);
};

inline constexpr int songExportRasterDotsPerInch = 180;
inline constexpr int songExportJpegQuality = 92;

// One image per page in page order, rendered at 180 dpi, a page at a time on the event loop.
// A JPEG page whose PNG cannot be decoded goes out as that PNG.
QCoro::Task<QList<SharedFile>> rasterizePdf(SongExportOutputs outputs, SongShareFormat format,
                                            QByteArray pdf);

// Hands the PDF or its page images to the share sheet under names from the title. The print
// format fails at once ("Use printSongExport for print").
QCoro::Task<> shareSongExport(SongExportOutputs outputs, SongExportDocument document,
                              SongExportFormat format, QByteArray pdf);

// Starts a print job named after the title on the options' page format; the printer gets the
// bytes as they are whatever format it asks for. True when the job went out.
QCoro::Task<bool> printSongExport(SongExportOutputs outputs, SongExportDocument document,
                                  SongExportOptions options, QByteArray pdf);

} // namespace melodeck
