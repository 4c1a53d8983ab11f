#pragma once

#include "features/song_import/domain/song_import_enums.h"
#include "features/song_import/domain/song_import_item.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>

namespace melodeck {

class SongImportDetailResponse;

// The summary of one import job: a history entry, or the reply to creating or retrying an
// import. A detail (SongImportDetailResponse) is one too, with its items; a copy made as
// a summary keeps them, and isDetail() tells the two apart.
class SongImportResponse
{
public:
    struct Fields
    {
        qint64 id = 0;
        // The organisation that receives the songs; none: the personal library.
        std::optional<qint64> organizationId = {};
        SongImportKind kind = SongImportKind::singleFile;
        SongImportStatus status = SongImportStatus::pending;
        std::optional<QString> sourceFilename = {};
        qint64 totalItemsCount = 1;
        qint64 completedItemsCount = 0;
        qint64 failedItemsCount = 0;
        qint64 songsCreatedCount = 0;
        QDateTime createdAt = {};
    };
    struct Detail
    {
        QList<SongImportItemResponse> items;
        QList<ZipImportSkippedItem> skippedZipEntries;
    };

    explicit SongImportResponse(Fields fields)
        : m_fields(std::make_shared<const Fields>(std::move(fields)))
    {
    }
    static SongImportResponse fromJson(const nlohmann::ordered_json &json);

    qint64 id() const { return m_fields->id; }
    std::optional<qint64> organizationId() const { return m_fields->organizationId; }
    SongImportKind kind() const { return m_fields->kind; }
    SongImportStatus status() const { return m_fields->status; }
    const std::optional<QString> &sourceFilename() const { return m_fields->sourceFilename; }
    qint64 totalItemsCount() const { return m_fields->totalItemsCount; }
    qint64 completedItemsCount() const { return m_fields->completedItemsCount; }
    qint64 failedItemsCount() const { return m_fields->failedItemsCount; }
    qint64 songsCreatedCount() const { return m_fields->songsCreatedCount; }
    const QDateTime &createdAt() const { return m_fields->createdAt; }
    bool isTerminal() const { return isTerminalSongImportStatus(m_fields->status); }

    bool isDetail() const { return m_detail != nullptr; }
    // The detail this record is, if it is one.
    std::optional<SongImportDetailResponse> asDetail() const;

    // The progress shown for the job, 0..1: 1 once it has ended, otherwise never 0 or 1.
    double displayProgress() const;
    // The stage of the most advanced item; none for a summary or a detail without items.
    std::optional<SongImportProgressStage> primaryProgressStage() const;
    // Every failed item's message starts "local decode failed:".
    bool isPermanentLocalDecodeFailure() const;
    // Every failed item says its source held no song.
    bool isNoSongsDetectedFailure() const;
    // Failed or completed with errors, and neither of the two failures above.
    bool canRetryFromUserAction() const;

protected:
    SongImportResponse(std::shared_ptr<const Fields> fields, std::shared_ptr<const Detail> detail)
        : m_fields(std::move(fields)), m_detail(std::move(detail))
    {
    }
    // The detail's items; none for a summary.
    const QList<SongImportItemResponse> &itemList() const;

    std::shared_ptr<const Fields> m_fields;
    std::shared_ptr<const Detail> m_detail;
};

// One import job read by id, with its items and the archive entries it skipped.
class SongImportDetailResponse : public SongImportResponse
{
public:
    SongImportDetailResponse(Fields fields, Detail detail)
        : SongImportResponse(std::make_shared<const Fields>(std::move(fields)),
                             std::make_shared<const Detail>(std::move(detail)))
    {
    }
    static SongImportDetailResponse fromJson(const nlohmann::ordered_json &json);

    const QList<SongImportItemResponse> &items() const { return m_detail->items; }
    const QList<ZipImportSkippedItem> &skippedZipEntries() const
    {
        return m_detail->skippedZipEntries;
    }

    QList<SongImportItemResponse> failedItems() const;
    // The first failed item's code (or message) that is not blank, as received.
    std::optional<QString> firstFailureCode() const;
    std::optional<QString> firstFailureMessage() const;
    // Every item's results, item after item.
    QList<SongImportResultItem> results() const;
    // There are items and every one is decoded by the service itself.
    bool isLocalDecode() const;
    bool isAiProcessed() const { return !isLocalDecode(); }

private:
    friend class SongImportResponse;
    SongImportDetailResponse(std::shared_ptr<const Fields> fields,
                             std::shared_ptr<const Detail> detail)
        : SongImportResponse(std::move(fields), std::move(detail))
    {
    }
};

} // namespace melodeck
