#pragma once

#include "features/song_export/presentation/song_export_preview_request.h"
#include "registry/provider_container.h"

#include <QCoroTask>
#include <QUrl>

#include <vector>

namespace melodeck {

// The export preview screen's address in the module's resources.
QUrl songExportPreviewScreenUrl();

// Shows the export preview page over every open dialog; completes once it has gone.
QCoro::Task<> openSongExportPreview(ProviderContainer &container, SongExportPreviewRequest request);

// Fills the viewer's share hook: the song as transposed, with options from the account's
// display defaults at the viewer's chord scale.
std::vector<Override> songExportProviderOverrides();

} // namespace melodeck
