/*
 * Builds the requests for the import resource and decodes their replies. The creators that send
 * files differ only in path and form field and meet in createUpload, which adds the schema header,
 * the transfer deadline and a way to build the body again. Pasted text goes as a url-encoded form
 * and builds its own request. Single jobs are unwrapped from a StandardResponse, while the list is
 * decoded as a page. The methods are coroutines that take their arguments by value, since a
 * reference to a caller's object could dangle once they resume.
 */
#include "features/song_import/data/song_import_repository.h"

#include "core/api_client_provider.h"
#include "core/transport_limits.h"
#include "models/api/standard_response.h"

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace melodeck {

namespace {

// The chord schema the client writes.
constexpr auto chordSchemaHeader = "X-Chord-Schema-Version";

// Uploads, text and retry all answer with a job summary and share this; getImport unwraps its own
// reply because it decodes the detail type.
SongImportResponse importOf(const ApiResponse &reply)
{
    return StandardResponse<SongImportResponse>::fromJson(reply.data, &SongImportResponse::fromJson)
        .content();
}

// Each file is read here, so a form built again for a resend reads it from disk anew.
MultipartForm uploadForm(const QString &field, const QList<ImportFile> &files,
                         const std::optional<qint64> &organizationId)
{
    MultipartForm form;
    for (const ImportFile &file : files) {
        // Files share one field name, so three photos give three parts called "images". The
        // content of all files is in memory together, and a file that cannot be read throws out of
        // here before the form is complete.
        form.addFile({field, file.name(), file.contentType(), file.read()});
    }
    // Without an organisation the field is left out altogether; no empty text or 0 is sent in its
    // place.
    if (organizationId)
        form.addField(u"organization_id"_s, QString::number(*organizationId));
    return form;
}

} // namespace

QCoro::Task<SongImportDetailResponse>
SongImportRepository::getImport(qint64 id, std::optional<CancelToken> cancel)
{
    ApiRequest request;
    request.path = u"/song-imports/%1"_s.arg(id);
    request.cancelToken = std::move(cancel);
    const ApiResponse reply = co_await m_client->send(std::move(request));
    co_return StandardResponse<SongImportDetailResponse>::fromJson(
        reply.data, &SongImportDetailResponse::fromJson)
        .content();
}

QCoro::Task<PaginatedResponse<SongImportResponse>>
SongImportRepository::listImports(PageRequest page, QList<SongImportStatus> statuses)
{
    QList<QPair<QString, QString>> query;
    // An empty list means no filter, so the parameter is dropped and not sent with an empty value.
    if (!statuses.isEmpty()) {
        QStringList values;
        // The service's spelling is needed here: completedWithErrors goes out as
        // "completed_with_errors".
        for (const SongImportStatus status : statuses)
            values.append(songImportStatusApiValue(status));
        query.append({u"statuses"_s, values.join(u',')});
    }
    query.append({u"page"_s, QString::number(page.page())});
    query.append({u"page_size"_s, QString::number(page.pageSize())});
    const ApiResponse reply = co_await m_client->get(u"/song-imports"_s, std::move(query));
    co_return PaginatedResponse<SongImportResponse>::fromJson(reply.data,
                                                              &SongImportResponse::fromJson);
}

QCoro::Task<SongImportResponse>
SongImportRepository::createUpload(QString path, QString field, QList<ImportFile> files,
                                   CancelToken cancel, std::optional<qint64> organizationId)
{
    ApiRequest request;
    request.method = u"POST"_s;
    request.path = std::move(path);
    request.headers.set(QString::fromLatin1(chordSchemaHeader), u"1"_s);
    // The files are passed on without a move because the retry builder below captures them too;
    // moving them here would leave it nothing to send.
    request.body = uploadForm(field, files, organizationId);
    request.deadline = transferDeadline;
    request.cancelToken = std::move(cancel);
    // Runs when the body has to be built again for a resend. The captures are copies, so the
    // builder does not depend on this call's parameters. They live in the closure and not in the
    // coroutine frame, so the closure must stay alive while the body runs. Copying a file on disk
    // copies its path, not its content.
    request.setRetryDataBuilder([field, files, organizationId]() -> QCoro::Task<ApiRequestBody> {
        co_return uploadForm(field, files, organizationId);
    });
    const ApiResponse reply = co_await m_client->send(std::move(request));
    co_return importOf(reply);
}

QCoro::Task<SongImportResponse>
SongImportRepository::createFileImport(ImportFile file, CancelToken cancel,
                                       std::optional<qint64> organizationId)
{
    // The file goes as a list of one, which gives the form a single part named "file".
    auto upload = createUpload(u"/song-imports/file"_s, u"file"_s, {std::move(file)},
                               std::move(cancel), organizationId);
    co_return co_await upload;
}

QCoro::Task<SongImportResponse>
SongImportRepository::createZipImport(ImportFile file, CancelToken cancel,
                                      std::optional<qint64> organizationId)
{
    // Same form as for a single document; only the path marks the upload as an archive.
    auto upload = createUpload(u"/song-imports/zip"_s, u"file"_s, {std::move(file)},
                               std::move(cancel), organizationId);
    co_return co_await upload;
}

QCoro::Task<SongImportResponse>
SongImportRepository::createImageImport(QList<ImportFile> images, CancelToken cancel,
                                        std::optional<qint64> organizationId)
{
    // All images travel in one request, in list order, and yield one job. An empty list is not
    // refused here: the form would go out with no file part.
    auto upload = createUpload(u"/song-imports"_s, u"images"_s, std::move(images),
                               std::move(cancel), organizationId);
    co_return co_await upload;
}

QCoro::Task<SongImportResponse>
SongImportRepository::createTextImport(QString text, CancelToken cancel,
                                       std::optional<qint64> organizationId)
{
    UrlEncodedForm form;
    form.addField(u"text"_s, text);
    // The same optional field as in uploadForm, repeated because this form is of another type; a
    // change to one belongs in both.
    if (organizationId)
        form.addField(u"organization_id"_s, QString::number(*organizationId));
    ApiRequest request;
    request.method = u"POST"_s;
    request.path = u"/song-imports/text"_s;
    request.headers.set(QString::fromLatin1(chordSchemaHeader), u"1"_s);
    request.headers.set(u"Content-Type"_s, u"application/x-www-form-urlencoded"_s);
    request.body = std::move(form);
    request.cancelToken = std::move(cancel);
    const ApiResponse reply = co_await m_client->send(std::move(request));
    co_return importOf(reply);
}

QCoro::Task<SongImportResponse> SongImportRepository::retryImport(qint64 id, CancelToken cancel)
{
    // The job is named by the path alone: no body and no schema header are set.
    ApiRequest request;
    request.method = u"POST"_s;
    request.path = u"/song-imports/%1/retry"_s.arg(id);
    request.cancelToken = std::move(cancel);
    const ApiResponse reply = co_await m_client->send(std::move(request));
    co_return importOf(reply);
}

QCoro::Task<void> SongImportRepository::deleteImport(qint64 id)
{
    // Takes no cancel token, as with listImports, so a caller cannot stop it through one.
    co_await m_client->deleteRequest(u"/song-imports/%1"_s.arg(id));
}

const Provider<std::shared_ptr<SongImportRepository>> songImportRepositoryProvider{
    u"songImportRepositoryProvider"_s,
    [](Ref &ref) { return std::make_shared<SongImportRepository>(ref.watch(apiClientProvider)); }};

} // namespace melodeck
