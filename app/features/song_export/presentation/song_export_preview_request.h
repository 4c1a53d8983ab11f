#pragma once

#include "features/song_export/domain/song_export_document.h"
#include "features/song_export/domain/song_export_options.h"

#include <QMetaType>

namespace melodeck {

// What the export preview screen opens with: the songs and the starting options.
struct SongExportPreviewRequest
{
    SongExportDocument document;
    SongExportOptions options;
};

} // namespace melodeck

Q_DECLARE_METATYPE(melodeck::SongExportPreviewRequest)
