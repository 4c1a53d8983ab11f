/*
 * Picks the translation key that names an import's state on a given surface. importStatusKey()
 * chooses between two tables, one keyed by overall status and one by progress stage; a table row
 * is a pair of keys, and the surface decides which of the two is returned. Nothing is translated
 * here: importWorkspaceStatusLabel(), for one, passes the key on to Tr::t.
 */
#include "features/song_import/presentation/import_status_texts.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// One row of the table: the key per surface.
struct StatusKeys
{
    QString workspace;
    QString history;

    const QString &on(ImportStatusSurface surface) const
    {
        return surface == ImportStatusSurface::workspace ? workspace : history;
    }
};

StatusKeys keysOfStatus(SongImportStatus status)
{
    switch (status) {
    case SongImportStatus::pending:
        return {u"song_import.status_pending"_s, u"song_import.stage_queued"_s};
    case SongImportStatus::processing:
        return {u"song_import.status_processing"_s, u"song_import.status_processing"_s};
    case SongImportStatus::completed:
        return {u"song_import.status_completed"_s, u"song_import.history_stage_done"_s};
    case SongImportStatus::completedWithErrors:
        return {u"song_import.status_completed_with_errors"_s,
                u"song_import.history_stage_partial"_s};
    // Failed leaves the switch so that the return below also covers a value outside the enum.
    case SongImportStatus::failed:
        break;
    }
    return {u"song_import.status_failed"_s, u"song_import.failed"_s};
}

StatusKeys keysOfStage(SongImportProgressStage stage)
{
    switch (stage) {
    case SongImportProgressStage::queued:
        return {u"song_import.status_pending"_s, u"song_import.stage_queued"_s};
    case SongImportProgressStage::uploadingToAi:
        return {u"song_import.stage_uploading"_s, u"song_import.stage_uploading"_s};
    case SongImportProgressStage::parsingResponse:
        return {u"song_import.stage_parsing"_s, u"song_import.stage_parsing"_s};
    case SongImportProgressStage::done:
        return {u"song_import.status_completed"_s, u"song_import.history_stage_done"_s};
    case SongImportProgressStage::failed:
        break;
    }
    return {u"song_import.status_failed"_s, u"song_import.failed"_s};
}

} // namespace

QString importStatusKey(const SongImportResponse &import, ImportStatusSurface surface)
{
    const auto stage = import.primaryProgressStage();
    // An ended import goes by its status even if it still carries a stage, which keeps the wording
    // of completedWithErrors, a result no stage has. Testing `!stage` also guards the dereference
    // below. A running import at parsingResponse gives song_import.stage_parsing on both surfaces.
    if (import.isTerminal() || !stage)
        return keysOfStatus(import.status()).on(surface);
    return keysOfStage(*stage).on(surface);
}

} // namespace melodeck
