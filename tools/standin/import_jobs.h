#pragma once

#include "import_sources.h"
#include "service_state.h"

#include <QString>

#include <optional>

namespace melodeck::standin {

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
