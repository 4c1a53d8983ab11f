#pragma once

#include "features/presentation_media/application/presentation_media_providers.h"
#include "features/presentation_media/data/presentation_media_files.h"
#include "features/presentation_media/presentation_media_overrides.h"
#include "presentation_fixture.h"

#include <QRegularExpression>

namespace melodeck::test {

// What the document importer gives: `pages` pages named "<file> - Page <n>" of `pageSize`
// bytes each, after failing `failures` times.
struct ImportScript
{
    int pages = 3;
    int failures = 0;
    qsizetype pageSize = 64;
    int calls = 0;
};

inline QCoro::Task<QList<PresentationImportedDocumentPage>>
scriptedImport(std::shared_ptr<ImportScript> script, QString fileName)
{
    ++script->calls;
    if (script->failures > 0) {
        --script->failures;
        throw std::runtime_error("The PDF cannot be read");
    }
    QList<PresentationImportedDocumentPage> pages;
    for (int page = 1; page <= script->pages; ++page) {
        QByteArray bytes = "PNG-page-" + QByteArray::number(page);
        bytes.resize(std::max(script->pageSize, bytes.size()), 'x');
        pages.append({fileName + QStringLiteral(" - Page %1").arg(page),
                      QStringLiteral("image/png"), bytes, QString::fromLatin1(bytes.toBase64())});
    }
    co_return pages;
}

// The presentation fixture with the media overrides, organisation 3 owned by the signed-in
// user (or, with `canEdit` false, joined without rights) and a scripted document importer.
// The library's POST answers with the next media id unless `refuse` says otherwise for the
// upload's display name.
struct UploadFixture : PresentationFixture
{
    static std::vector<Override> overrides(const std::shared_ptr<ImportScript> &script)
    {
        std::vector<Override> all = presentationMediaProviderOverrides();
        all.push_back(presentationMediaDocumentImporterProvider.overrideWithValue(
            PresentationDocumentImporter(
                [script](QByteArray, std::optional<QString>, QString fileName) {
                    return scriptedImport(script, std::move(fileName));
                })));
        return all;
    }

    explicit UploadFixture(bool canEdit = true,
                           std::shared_ptr<ImportScript> script = std::make_shared<ImportScript>())
        : PresentationFixture(overrides(script)), importer(script)
    {
        service.on(QStringLiteral("GET"), QStringLiteral("/organization"),
                   FakeReply::json(
                       200, envelope(Json::array({Json{{"id", organizationId},
                                                       {"name", "Choir"},
                                                       {"owner_id", canEdit ? 7 : 1},
                                                       {"organization_type", "CHOIR"},
                                                       {"created_at", "2024-01-01T00:00:00Z"},
                                                       {"updated_at", "2024-01-01T00:00:00Z"}}}))));
        service.on(QStringLiteral("GET"), QStringLiteral("/organization/3/members"),
                   FakeReply::json(200, envelope(Json::array({Json{{"organization_id", 3},
                                                                   {"user_id", 7},
                                                                   {"status", "ACCEPTED"},
                                                                   {"role", "MEMBER"}}}))));
        service.on(QStringLiteral("POST"), QStringLiteral("/organization/3/media"),
                   [this](const RecordedRequest &request) {
                       const QString name = formField(request, "name");
                       if (refuse(name))
                           return FakeReply::json(422, Json{{"code", "UPLOAD_FAILED"},
                                                            {"detail", "The upload failed."}});
                       const bool video = request.body.contains("Content-Type: video/");
                       Json media = mediaJson(nextMediaId++, video ? "video" : "image",
                                              video ? "pending" : "done");
                       media["name"] = name.toStdString();
                       return FakeReply::json(200, envelope(media));
                   });
    }

    // A field of a recorded multipart form.
    static QString formField(const RecordedRequest &request, const char *field)
    {
        const QRegularExpression pattern(
            QStringLiteral("name=\"%1\"\\r\\n\\r\\n([^\\r]*)\\r\\n").arg(QLatin1String(field)));
        return pattern.match(QString::fromUtf8(request.body)).captured(1);
    }
    QStringList uploadedNames() const
    {
        QStringList names;
        for (const RecordedRequest &request :
             service.requests(QStringLiteral("POST"), QStringLiteral("/organization/3/media")))
            names.append(formField(request, "name"));
        return names;
    }

    std::shared_ptr<ImportScript> importer;
    std::function<bool(const QString &)> refuse = [](const QString &) { return false; };
    qint64 nextMediaId = 40;
};

} // namespace melodeck::test
