#pragma once

#include "service_state.h"

#include <QSqlRecord>

#include <optional>

namespace melodeck::standin {

// The largest image and video the media library takes.
inline constexpr qsizetype maxLibraryImageBytes = 15 * 1024 * 1024;
inline constexpr qsizetype maxLibraryVideoBytes = 100 * 1024 * 1024;

// Where a media item's file lies in the data folder.
QString mediaFilePath(const ServiceState &state, const QString &fileName);
// The public addresses: fetched without session headers, like the service's file host.
QString mediaPublicUrl(const ServiceState &state, qint64 mediaId, const QString &extension);
QString mediaThumbnailUrl(const ServiceState &state, qint64 mediaId);
// "pending" until the item's processing time has passed, then "done".
QString mediaProcessingStatus(const ServiceState &state, const QSqlRecord &media);
Json mediaJson(ServiceState &state, const QSqlRecord &media);
// The item of the organisation, or 404 MEDIA_NOT_FOUND.
QSqlRecord requireMediaOf(Database &db, qint64 organizationId, qint64 mediaId);
// Writes a file into the data folder and records it as a library item; its id.
qint64 storeMedia(ServiceState &state, qint64 organizationId, std::optional<qint64> uploaderId,
                  const QString &name, const QString &extension, const QString &contentType,
                  const QByteArray &bytes, const std::optional<QString> &clientUploadId);
// The background templates every presentation may use.
Json backgroundTemplatesJson(const ServiceState &state);
std::optional<QString> backgroundTemplateUrl(const ServiceState &state, const QString &id);
// The "setlist_updated" event of the set-list socket, naming what changed.
Json setlistUpdatedFrame(const ServiceState &state, qint64 setlistId, qint64 actorUserId,
                         const QStringList &changedFields);
// The choir's library and the Sunday Evensong slideshow of a fresh state file.
void seedPresentationMedia(ServiceState &state);

} // namespace melodeck::standin
