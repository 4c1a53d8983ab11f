/*
 * Stores uploaded images in the database and serves them by id, and serves the chord catalogue
 * with an ETag so that clients can skip an unchanged download. storeImage returns the URL made
 * from the new row's id.
 */
#include "api_error.h"
#include "body_reader.h"
#include "multipart.h"
#include "records.h"
#include "routes.h"

#include <QMimeDatabase>

using namespace Qt::StringLiterals;

namespace melodeck::standin {

namespace {

// The quotes are part of the tag, as HTTP requires: revision 3 gives "catalog-3". A new revision
// makes clients' cached copies stale.
QByteArray catalogEtag(int revision)
{
    return "\"catalog-" + QByteArray::number(revision) + '"';
}

} // namespace

QString storeImage(ServiceState &state, const FormPart &part, qsizetype maxBytes)
{
    // Judged from the file name and the bytes; the content type the client declared is not used.
    // The result is stored and later sent as the image's Content-Type.
    const QString type =
        QMimeDatabase().mimeTypeForFileNameAndData(part.fileName, part.data).name();
    if (!type.startsWith("image/"_L1))
        throw ApiError(422, u"FILE_INVALID_TYPE"_s, u"The file is not an image"_s);
    // A file of exactly maxBytes passes. A large file that is no image has already failed with
    // 422.
    if (part.data.size() > maxBytes)
        throw ApiError(413, u"FILE_TOO_LARGE"_s, u"The image is too large"_s);
    const qint64 id = state.db.insert(u"INSERT INTO images (content_type, bytes) VALUES (?, ?)"_s,
                                      {type, part.data});
    return imageUrl(state.baseUrl, id);
}

void addMediaRoutes(Router &router, ServiceState &state)
{
    router.add(u"GET"_s, u"/media/{id}"_s, Access::Open, [&state](RouteContext &context) {
        const auto row =
            state.db.one(u"SELECT content_type, bytes FROM images WHERE id = ?"_s, {context.id()});
        if (!row)
            throw ApiError(404, u"MEDIA_NOT_FOUND"_s, u"No such image"_s);
        return HttpReply{200, row->value(0).toByteArray(), row->value(1).toByteArray(), {}};
    });

    // Fetched by the catalogue's own client, without the session's headers.
    router.add(u"GET"_s, u"/chord-catalog"_s, Access::Open, [&state](RouteContext &context) {
        // A request without schema_version counts as asking for schema 1.
        const QueryReader query(context.request().query, {"schema_version"});
        if (query.integer("schema_version").value_or(1) != 1)
            throw ApiError(400, u"CHORD_SCHEMA_UNSUPPORTED"_s, u"Only schema 1 is served"_s);
        if (!state.options.serveCatalog)
            throw ApiError(404, u"NOT_FOUND"_s, u"No chord catalogue is published"_s);
        const QByteArray etag = catalogEtag(state.catalogRevision);
        if (context.request().header("if-none-match") == etag)
            return HttpReply{304, QByteArray(), QByteArray(), {{"ETag", etag}}};
        // The catalogue text is inserted as it is, so it must already be valid JSON.
        HttpReply reply{200,
                        "application/json",
                        R"({"meta":{"message":"OK"},"content":)" + state.catalogText + '}',
                        {{"ETag", etag}}};
        return reply;
    });
}

} // namespace melodeck::standin
