#pragma once

#include "components/deferred_loading_message.h"
#include "models/api/organization_response.h"
#include "models/api/song_copy_target.h"

#include <QList>
#include <QString>

namespace melodeck {

// Reassurance texts of the loading overlay while a copy or an add runs.
QList<DeferredLoadingMessage> bulkSongCopyPreviewLoadingMessages();
QList<DeferredLoadingMessage> bulkSongCopyCommitLoadingMessages(int songCount);
QList<DeferredLoadingMessage> addToSongbookLoadingMessages();

// Where songs were copied to, for the success toast.
QString songCopyTargetLabel(const SongCopyTarget &target,
                            const QList<OrganizationResponse> &organizations);

} // namespace melodeck
