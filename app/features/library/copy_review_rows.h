#pragma once

#include "features/library/copy_resolutions.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantList>

namespace melodeck {

// When an existing song was last changed: the medium date, then the 24-hour time, in the
// interface language.
QString copyCandidateDateText(const QDateTime &updatedAt);

// Previewed songs as the copy dialogs show them: rows of { sourceSongId, title,
// conflicts: [{ songId, title, updatedAt }], resolution: "newCopy" | "overwrite",
// overwriteSongId (undefined for none) }.
QVariantList copyReviewRows(const QList<BulkSongCopySongPreview> &songs,
                            const CopyResolutions &resolutions);

} // namespace melodeck
