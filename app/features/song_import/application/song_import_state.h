#pragma once

#include "features/song_import/domain/song_import_response.h"

#include <QList>
#include <QString>

#include <optional>

namespace melodeck {

// Where the client's run of an import stands.
enum class SongImportUiStatus { idle, submitting, polling, completed, failed };

// The one import started in this run: the job as last known, its detail from the polls,
// the archive entries the last poll skipped and the message of the last failure.
struct SongImportState
{
    struct Changes
    {
        std::optional<SongImportUiStatus> status = {};
        std::optional<SongImportResponse> import = {};
        std::optional<SongImportDetailResponse> detail = {};
        std::optional<QList<ZipImportSkippedItem>> skipped = {};
        std::optional<QString> error = {};
        // Win over a given detail or error.
        bool clearDetail = false;
        bool clearError = false;
    };

    SongImportUiStatus status = SongImportUiStatus::idle;
    std::optional<SongImportResponse> import = {};
    std::optional<SongImportDetailResponse> detail = {};
    QList<ZipImportSkippedItem> skipped = {};
    std::optional<QString> error = {};

    // The summary cannot be dropped here.
    SongImportState copyWith(Changes changes) const;
    // Submitting or polling.
    bool isRunning() const
    {
        return status == SongImportUiStatus::submitting || status == SongImportUiStatus::polling;
    }
    bool isZipSession() const;
    QList<SongImportItemResponse> failedItems() const;
    // The detail's id, else the summary's.
    std::optional<qint64> currentImportId() const;
};

} // namespace melodeck
