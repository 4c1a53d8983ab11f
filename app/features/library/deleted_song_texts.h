#pragma once

#include <QDateTime>
#include <QString>

namespace melodeck {

// How long a deleted song can still be restored ("3 days left", "Expired").
QString formatRestoreRemaining(const QDateTime &restoreExpiresAt, const QDateTime &now);
// How long ago a song was deleted ("Deleted 5 minutes ago").
QString formatDeletedAgo(const QDateTime &deletedAt, const QDateTime &now);

} // namespace melodeck
