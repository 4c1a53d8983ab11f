#pragma once

#include "service_state.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace melodeck::standin {

// One unit of a new import job: a file, an archive entry, the photos or the pasted text.
struct ImportSource
{
    // The service's source kind: "paste", "chordpro_file", "image_batch", ...
    QString sourceKind;
    std::optional<QString> fileName;
    QByteArray bytes;
    // The photos of an image item, each with its content type.
    QList<QPair<QByteArray, QByteArray>> images;
};

// An archive entry that is not imported, and why.
struct SkippedEntry
{
    QString fileName;
    QString reason;
    QString reasonCode;
};

// The source kind of a file's extension; none for a file the service does not import.
std::optional<QString> importSourceKindOfFile(const QString &fileName);
// The extensions the service imports from files and archives, for its refusals.
QString importableExtensions();

// Stores a pending job with its items and skipped entries; its id.
qint64 createImportJob(ServiceState &state, qint64 userId, std::optional<qint64> organizationId,
                       const QString &kind, const std::optional<QString> &fileName,
                       const QList<ImportSource> &sources, const QList<SkippedEntry> &skipped);
// Moves the job's first unfinished item one stage on; an item that ends creates its songs
// (or fails) and the last one ends the job. Nothing for a job that has ended.
void advanceImportJob(ServiceState &state, qint64 importId);
// Runs the job to its end, as the seed does.
void finishImportJob(ServiceState &state, qint64 importId);
// The job as the service sends it, with its items when `withItems`.
Json importJobJson(ServiceState &state, qint64 importId, bool withItems);

} // namespace melodeck::standin
