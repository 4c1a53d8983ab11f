#pragma once

#include "core/api_client.h"
#include "core/cancel_token.h"
#include "features/song_import/domain/import_file.h"
#include "features/song_import/domain/song_import_response.h"
#include "models/api/page_request.h"
#include "models/api/paginated_response.h"
#include "registry/provider.h"

#include <QCoroTask>
#include <QList>
#include <QSet>

#include <memory>
#include <optional>

namespace melodeck {

// The service's import resource "/song-imports": creates import jobs from a document, an
// archive, photos or text, reads, lists, retries and deletes them. Each call sends one
// request and passes every failure on unchanged.
class SongImportRepository
{
public:
    explicit SongImportRepository(std::shared_ptr<ApiClient> client) : m_client(std::move(client))
    {
    }

    QCoro::Task<SongImportDetailResponse> getImport(qint64 id,
                                                    std::optional<CancelToken> cancel = {});
    // `statuses`, when not empty, goes first as "statuses" joined by ",".
    QCoro::Task<PaginatedResponse<SongImportResponse>>
    listImports(PageRequest page, QList<SongImportStatus> statuses = {});
    QCoro::Task<SongImportResponse> createFileImport(ImportFile file, CancelToken cancel,
                                                     std::optional<qint64> organizationId);
    QCoro::Task<SongImportResponse> createZipImport(ImportFile file, CancelToken cancel,
                                                    std::optional<qint64> organizationId);
    QCoro::Task<SongImportResponse> createImageImport(QList<ImportFile> images, CancelToken cancel,
                                                      std::optional<qint64> organizationId);
    QCoro::Task<SongImportResponse> createTextImport(QString text, CancelToken cancel,
                                                     std::optional<qint64> organizationId);
    QCoro::Task<SongImportResponse> retryImport(qint64 id, CancelToken cancel);
    // Any success status will do; the reply's body is not read.
    QCoro::Task<void> deleteImport(qint64 id);

private:
    QCoro::Task<SongImportResponse> createUpload(QString path, QString field,
                                                 QList<ImportFile> files, CancelToken cancel,
                                                 std::optional<qint64> organizationId);

    std::shared_ptr<ApiClient> m_client;
};

extern const Provider<std::shared_ptr<SongImportRepository>> songImportRepositoryProvider;

} // namespace melodeck
