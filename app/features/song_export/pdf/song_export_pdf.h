#pragma once

#include "features/chords/catalog_chord_parser.h"
#include "features/song_export/domain/song_export_document.h"
#include "features/song_export/domain/song_export_options.h"
#include "registry/provider.h"

#include <QByteArray>
#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

namespace melodeck {

// Stops a running build at its next step; copies share one flag.
class SongExportCancellation
{
public:
    void cancel() const { *m_cancelled = true; }
    bool isCancelled() const { return *m_cancelled; }

private:
    std::shared_ptr<bool> m_cancelled = std::make_shared<bool>(false);
};

// What a cancelled build ends with.
class SongExportCancelled : public std::runtime_error
{
public:
    SongExportCancelled() : std::runtime_error("The song export build was cancelled") {}
};

// The share of the build done, from 0 to 1, after every step.
using SongExportProgress = std::function<void(double)>;

struct SongExportBuildControl
{
    SongExportCancellation cancellation;
    SongExportProgress progress;
};

// Builds the PDF of a document on the event loop, one song's layout or one page's painting a
// step, handing the loop back between steps. Fails when a face cannot be read, the writer
// fails, or (with SongExportCancelled) when cancelled.
QCoro::Task<QByteArray> buildSongExportPdf(SongExportDocument document, SongExportOptions options,
                                           std::optional<CatalogChordParser> parser,
                                           SongExportBuildControl control = {});

// The PDF build the export screen runs: buildSongExportPdf; tests give one that fails or
// waits.
using SongExportPdfBuild = std::function<QCoro::Task<QByteArray>(
    SongExportDocument, SongExportOptions, std::optional<CatalogChordParser>,
    SongExportBuildControl)>;
extern const Provider<SongExportPdfBuild> songExportPdfBuildProvider;

} // namespace melodeck
