/*
 * Serves the HTTP routes of song imports: uploads and pasted text, the list, a single job, retry
 * and delete. The routes that create a job check the whole request before they call
 * createImportJob, so a refused one stores nothing. No route starts work in the background: here a
 * job moves only when its own GET route is called, which takes it one stage on and then sends it.
 * Retry queues failed items for those same calls, and delete waits until the job has ended. Routes
 * with an id call ownImportStatus first, since the job functions check no owner.
 */
#include "access.h"
#include "api_error.h"
#include "body_reader.h"
#include "import_archive.h"
#include "import_jobs.h"
#include "multipart.h"
#include "routes.h"
#include "song_writes.h"

using namespace Qt::StringLiterals;

namespace melodeck::standin {

namespace {

// The size limits are whole MiB, which requireImportableSize needs to report them exactly. This
// one holds for a ZIP archive as sent, not for what it unpacks to.
constexpr qsizetype maxImportFileBytes = 10 * 1024 * 1024;
constexpr qsizetype maxImportImageBytes = 5 * 1024 * 1024;
// Counted per request; the size limit applies to each image alone, not to their sum.
constexpr qsizetype maxImportImages = 10;

// The statuses the list can be filtered by, the same five that the job code writes. A new one must
// be added here too, or the filter refuses it.
const QStringList importStatuses{u"pending"_s, u"processing"_s, u"completed"_s,
                                 u"completed_with_errors"_s, u"failed"_s};

// The organisation the songs go to, which the user must be allowed to write songs in.
std::optional<qint64> targetOrganization(ServiceState &state, const std::optional<QString> &text,
                                         qint64 userId)
{
    // A missing field means a job without an organisation; an empty or non-numeric one is an
    // error.
    if (!text)
        return std::nullopt;
    bool ok = false;
    const qint64 id = text->toLongLong(&ok);
    if (!ok)
        throw validationError(u"organization_id"_s, u"organization_id must be an integer"_s);
    requirePermission(requireMember(state.db, id, userId), "can_edit_songs");
    return id;
}

// The parts of an upload: only the file field (under `fileField`) and organization_id.
struct UploadForm
{
    QList<FormPart> files;
    std::optional<QString> organizationId;
};

// Sorts the parts by name and by whether they carry a file name: a file field without one, or an
// organization_id with one, is refused as unknown. At least one file is certain on return, but
// there may be several, so callers check the upper limit themselves.
UploadForm readUploadForm(const HttpRequest &request, const QString &fileField)
{
    UploadForm form;
    const QList<FormPart> parts = parseMultipart(request);
    // Needed before the loop, where a second organization_id would simply overwrite the first.
    requireOnce(parts, u"organization_id"_s);
    for (const FormPart &part : parts) {
        if (part.name == fileField && !part.fileName.isNull())
            form.files.append(part);
        else if (part.name == "organization_id"_L1 && part.fileName.isNull())
            form.organizationId = QString::fromUtf8(part.data);
        else
            throw validationError(part.name, u"Unknown field "_s + part.name);
    }
    if (form.files.isEmpty())
        throw ApiError(422, u"IMPORT_FILE_REQUIRED"_s, u"No file was sent"_s);
    return form;
}

// "a=b&c=d" with "+" for blanks and percent-encoded bytes; unknown names are refused.
QHash<QString, QString> readUrlEncodedForm(const HttpRequest &request,
                                           std::initializer_list<const char *> allowed)
{
    const QByteArray type = request.header("content-type").value_or(QByteArray());
    // Only the start is compared, so "; charset=utf-8" may follow. A missing header reads as empty
    // and gets the 415 too.
    if (!type.startsWith("application/x-www-form-urlencoded"))
        throw ApiError(415, u"UNSUPPORTED_MEDIA_TYPE"_s,
                       u"The body must be application/x-www-form-urlencoded"_s);
    QHash<QString, QString> fields;
    // The body is split before anything is decoded, so a "%26" inside a value stays part of that
    // value.
    for (const QByteArray &pair : request.body.split('&')) {
        if (pair.isEmpty())
            continue;
        const qsizetype equals = pair.indexOf('=');
        // "+" becomes a blank before the percent codes are decoded, so a real plus sent as "%2B"
        // survives: "a%2Bb+c" gives "a+b c".
        auto decoded = [](QByteArray text) {
            return QString::fromUtf8(QByteArray::fromPercentEncoding(text.replace('+', ' ')));
        };
        const QString name = decoded(pair.left(equals < 0 ? pair.size() : equals));
        if (std::none_of(allowed.begin(), allowed.end(),
                         [&](const char *key) { return name == QLatin1StringView(key); }))
            throw validationError(name, u"Unknown field "_s + name);
        // A name sent twice keeps its last value. A name without "=" is stored with a null string,
        // so a bare "organization_id" counts as sent and fails in targetOrganization.
        fields.insert(name, equals < 0 ? QString() : decoded(pair.mid(equals + 1)));
    }
    return fields;
}

// A file of exactly the limit passes. For images max_mb comes out as 5242880 / 1048576 = 5.
void requireImportableSize(const FormPart &file, qsizetype limit)
{
    if (file.data.size() > limit)
        throw ApiError(413, u"IMPORT_FILE_TOO_LARGE"_s, u"The file is too large"_s,
                       {{"max_mb", limit / (1024 * 1024)}});
}

// The kind is taken from the file name alone; the content is not looked at until processItem runs.
QString requireImportableKind(const QString &fileName)
{
    const auto kind = importSourceKindOfFile(fileName);
    if (!kind)
        throw ApiError(422, u"IMPORT_UNSUPPORTED_FILE_TYPE"_s, u"This file type is not imported"_s,
                       {{"allowed", importableExtensions().toStdString()}});
    return *kind;
}

// The status of a job the user may see; another user's is not found.
QString ownImportStatus(ServiceState &state, qint64 importId, qint64 userId)
{
    // A missing row and another user's row give the same 404, so the reply does not tell whether
    // the id exists.
    const auto row =
        state.db.one(u"SELECT user_id, status FROM song_imports WHERE id = ?"_s, {importId});
    if (!row || row->value(0).toLongLong() != userId)
        throw ApiError(404, u"IMPORT_NOT_FOUND"_s, u"Import not found"_s);
    return row->value(1).toString();
}

// The reply leaves the items out and shows the job as "pending", since no step has run yet.
HttpReply created(ServiceState &state, qint64 importId)
{
    return HttpReply::content(importJobJson(state, importId, false), "Import created", 201);
}

} // namespace

void addImportRoutes(Router &router, ServiceState &state)
{
    // Both routes share their checks and part only at the end. `zip` is captured by value because
    // the loop variable is gone when a request arrives; `state` is captured by reference and must
    // outlive the handlers.
    for (const bool zip : {false, true}) {
        router.add(u"POST"_s, zip ? u"/song-imports/zip"_s : u"/song-imports/file"_s,
                   Access::Session, [&state, zip](RouteContext &context) {
                       requireChordSchema(context.request());
                       // Built with an empty list of names and dropped at once, so only what its
                       // constructor does counts here.
                       QueryReader(context.request().query, {});
                       const UploadForm form = readUploadForm(context.request(), u"file"_s);
                       if (form.files.size() != 1)
                           throw validationError(u"file"_s, u"Send one file"_s);
                       const FormPart &file = form.files.first();
                       requireImportableSize(file, maxImportFileBytes);
                       const auto organizationId =
                           targetOrganization(state, form.organizationId, context.userId());
                       // The archive is read before the job is created, so the 422 for a bad one
                       // leaves no rows behind. Skipped entries are stored with the job and shown
                       // when it is fetched by id.
                       if (zip) {
                           const auto [sources, skipped] = readImportArchive(file.data);
                           return created(state, createImportJob(state, context.userId(),
                                                                 organizationId, u"zip_archive"_s,
                                                                 file.fileName, sources, skipped));
                       }
                       // A single file is one item however many songs it holds; parseSongs splits
                       // it at the item's last stage.
                       const QString kind = requireImportableKind(file.fileName);
                       return created(state,
                                      createImportJob(state, context.userId(), organizationId,
                                                      u"single_file"_s, file.fileName,
                                                      {{kind, file.fileName, file.data, {}}}, {}));
                   });
    }

    router.add(u"POST"_s, u"/song-imports"_s, Access::Session, [&state](RouteContext &context) {
        requireChordSchema(context.request());
        QueryReader(context.request().query, {});
        const UploadForm form = readUploadForm(context.request(), u"images"_s);
        // Ten images pass and eleven are refused.
        if (form.files.size() > maxImportImages)
            throw ApiError(422, u"IMPORT_IMAGES_OUT_OF_RANGE"_s, u"Too many images"_s,
                           {{"max", maxImportImages}});
        // One source holds all the photos, so the batch is a single item that succeeds or fails as
        // a whole.
        ImportSource photos{u"image_batch"_s, std::nullopt, {}, {}};
        for (const FormPart &image : form.files) {
            // Goes by the declared type. Whether the bytes are a readable image shows only in
            // processItem, as IMPORT_IMAGE_INVALID on the item.
            if (!image.contentType.startsWith("image/"))
                throw ApiError(422, u"IMPORT_UNSUPPORTED_FILE_TYPE"_s, u"Only images are read"_s,
                               {{"allowed", "JPEG, PNG, WebP"}});
            requireImportableSize(image, maxImportImageBytes);
            photos.images.append({image.contentType, image.data});
        }
        const auto organizationId =
            targetOrganization(state, form.organizationId, context.userId());
        return created(state, createImportJob(state, context.userId(), organizationId,
                                              u"image_batch"_s, std::nullopt, {photos}, {}));
    });

    router.add(
        u"POST"_s, u"/song-imports/text"_s, Access::Session, [&state](RouteContext &context) {
            requireChordSchema(context.request());
            QueryReader(context.request().query, {});
            const auto fields = readUrlEncodedForm(context.request(), {"text", "organization_id"});
            const QString text = fields.value(u"text"_s);
            // Trimming serves this test only; the text is stored with its blanks, as the UTF-8
            // that processItem and the preview decode.
            if (text.trimmed().isEmpty())
                throw ApiError(422, u"IMPORT_TEXT_EMPTY"_s, u"The text is empty"_s);
            // contains tells an absent field from an empty one, for which value alone would give
            // an empty string both times.
            const auto organizationId =
                targetOrganization(state,
                                   fields.contains(u"organization_id"_s)
                                       ? std::optional<QString>(fields.value(u"organization_id"_s))
                                       : std::nullopt,
                                   context.userId());
            return created(state,
                           createImportJob(state, context.userId(), organizationId, u"text_paste"_s,
                                           std::nullopt,
                                           {{u"paste"_s, std::nullopt, text.toUtf8(), {}}}, {}));
        });

    router.add(u"GET"_s, u"/song-imports"_s, Access::Session, [&state](RouteContext &context) {
        requireNoBody(context);
        const QueryReader query(context.request().query, {"page", "page_size", "statuses"});
        const qint64 page = query.integer("page", 1, 1, 100000);
        const qint64 pageSize = query.integer("page_size", 30, 1, 100);
        QString filter;
        // The values must follow the order of the placeholders: the user id, the statuses, then
        // limit and offset. "failed,completed" gives " AND status IN (?, ?)" and three values,
        // which the count and the page query share.
        QVariantList values{context.userId()};
        if (const auto statuses = query.text("statuses")) {
            QStringList marks;
            // An empty part, as in "failed,,pending", is refused like any other unknown status.
            for (const QString &status : statuses->split(u',')) {
                if (!importStatuses.contains(status))
                    throw validationError(u"statuses"_s, u"Unknown status "_s + status);
                marks.append(u"?"_s);
                values.append(status);
            }
            filter = u" AND status IN (%1)"_s.arg(marks.join(u", "_s));
        }
        const qint64 total = state.db.count(
            u"SELECT COUNT(*) FROM song_imports WHERE user_id = ?"_s + filter, values);
        // Page 3 at 30 a page skips (3 - 1) * 30 = 60 rows. Sorting by id as well fixes the order
        // of jobs with the same created_at, so they do not change places between pages.
        QVariantList paged = values;
        paged << pageSize << (page - 1) * pageSize;
        Json items = Json::array();
        for (const QSqlRecord &row :
             state.db.all(u"SELECT id FROM song_imports WHERE user_id = ?"_s + filter +
                              u" ORDER BY created_at DESC, id DESC LIMIT ? OFFSET ?"_s,
                          paged))
            items.push_back(importJobJson(state, row.value(0).toLongLong(), false));
        return HttpReply::page(items, page, pageSize, total);
    });

    router.add(u"GET"_s, u"/song-imports/{id}"_s, Access::Session, [&state](RouteContext &context) {
        requireNoBody(context);
        QueryReader(context.request().query, {});
        // The returned status is not needed, only the check: another user's request must not move
        // the job.
        ownImportStatus(state, context.id(), context.userId());
        // Every look moves a running job one stage on, so a poll a second shows progress.
        advanceImportJob(state, context.id());
        // Read after the step, so the first look at a new job already shows its first item at
        // "uploading_to_ai".
        const Json job = importJobJson(state, context.id(), true);
        // One line per look, so a run shows when the program stops polling.
        if (state.say)
            state.say(u"Import %1 looked at: %2"_s.arg(context.id())
                          .arg(QString::fromStdString(job["status"].get<std::string>())));
        return HttpReply::content(job);
    });

    router.add(u"POST"_s, u"/song-imports/{id}/retry"_s, Access::Session,
               [&state](RouteContext &context) {
                   requireNoBody(context);
                   QueryReader(context.request().query, {});
                   const QString status = ownImportStatus(state, context.id(), context.userId());
                   if (status != "failed"_L1 && status != "completed_with_errors"_L1)
                       throw ApiError(409, u"IMPORT_RETRY_NOT_FAILED"_s,
                                      u"Only a failed import can be retried"_s);
                   // Only failed items are queued again; completed ones keep their results, so
                   // their songs are not created twice. With two of five items failed, the retry
                   // takes 2 * 3 = 6 more looks. failed_once is left as it is, which lets a
                   // "#fail" text through this time.
                   state.db.transaction([&] {
                       state.db.run(u"UPDATE song_import_items SET status = 'pending',"
                                    " progress_stage = 'queued', error_code = NULL,"
                                    " error_message = NULL, results = NULL, completed_at = NULL"
                                    " WHERE import_id = ? AND status = 'failed'"_s,
                                    {context.id()});
                       // advanceImportJob ignores a job that has ended, so without this the queued
                       // items would not be picked up.
                       state.db.run(u"UPDATE song_imports SET status = 'pending', completed_at ="
                                    " NULL WHERE id = ?"_s,
                                    {context.id()});
                   });
                   return HttpReply::content(importJobJson(state, context.id(), false));
               });

    router.add(
        u"DELETE"_s, u"/song-imports/{id}"_s, Access::Session, [&state](RouteContext &context) {
            requireNoBody(context);
            QueryReader(context.request().query, {});
            const QString status = ownImportStatus(state, context.id(), context.userId());
            if (status == "pending"_L1 || status == "processing"_L1)
                throw ApiError(409, u"IMPORT_RUNNING"_s, u"A running import cannot be deleted"_s);
            // Removes the import's own rows only; the songs it created stay.
            state.db.transaction([&] {
                // The images are found through their items, so they must go first: once the items
                // are gone, the subquery matches nothing and the images would be left behind.
                state.db.run(u"DELETE FROM song_import_images WHERE item_id IN (SELECT id"
                             " FROM song_import_items WHERE import_id = ?)"_s,
                             {context.id()});
                // A table name cannot be bound as a value, so it is put into the statement's text,
                // from this fixed list only.
                for (const char *table : {"song_import_items", "song_import_skipped"})
                    state.db.run(
                        u"DELETE FROM %1 WHERE import_id = ?"_s.arg(QLatin1StringView(table)),
                        {context.id()});
                state.db.run(u"DELETE FROM song_imports WHERE id = ?"_s, {context.id()});
            });
            return HttpReply{204, "application/json", {}, {}};
        });
}

} // namespace melodeck::standin
