/*
 * Fixtures for uploading media to a presentation against a fake service, with PDF import played
 * from a script. A test sets the script and the refusal rule, starts uploads through the
 * controllers, then reads back the recorded requests or the draft slides. The first fixture
 * answers for the organisation and its media library, and the second builds on it with a slideshow
 * that is already loaded when the constructor returns. The import script is shared between the
 * test and the importer, so changes to it take effect at the next import.
 */
#pragma once

#include "features/presentation_media/application/presentation_media_controller.h"
#include "features/presentation_media/application/presentation_media_providers.h"
#include "features/presentation_media/application/presentation_media_upload_controller.h"
#include "features/presentation_media/data/presentation_media_files.h"
#include "features/presentation_media/platform/presentation_image_preparation.h"
#include "features/presentation_media/presentation_media_overrides.h"
#include "presentation_fixture.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace melodeck::test {

// What the document importer gives for a PDF: `pages` pages named "<file> - Page <n>" of `pageSize`
// bytes each, after failing `failures` times.
struct ImportScript
{
    int pages = 3;
    int failures = 0;
    qsizetype pageSize = 64;
    // Counts every import that was started, including those that then fail.
    int calls = 0;
};

// The parameters are taken by value so that the coroutine holds its own share of the script and
// its own file name. A scripted failure is thrown inside the coroutine, so it reaches whoever
// awaits the task.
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
        // Pads with 'x' but never cuts the prefix, so pages stay distinct. "PNG-page-1" has 10
        // bytes: a page size of 64 adds 54, and a page size of 4 still gives 10.
        bytes.resize(std::max(script->pageSize, bytes.size()), 'x');
        pages.append({fileName + QStringLiteral(" - Page %1").arg(page),
                      QStringLiteral("image/png"), bytes, QString::fromLatin1(bytes.toBase64())});
    }
    co_return pages;
}

// A picked file held in memory, named after its file.
inline PresentationMediaUploadFile picked(const QString &fileName,
                                          QByteArray bytes = QByteArrayLiteral("IMAGE-BYTES"))
{
    return {.name = withoutLastExtension(fileName),
            .filename = fileName,
            .bytes = std::move(bytes),
            .path = std::nullopt};
}

// A file written into the folder.
inline QString writtenFile(const QTemporaryDir &folder, const QString &name,
                           const QByteArray &bytes)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    // A short write counts as a failure as well. The file closes when the function returns, so the
    // caller gets the path of a finished file.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("A test file cannot be written");
    return path;
}

// A media failure's key, or any other failure's text.
inline QString failureText(const std::exception_ptr &failure)
{
    // A null pointer throws nothing and falls through to the empty text at the end. The general
    // handler stands last so that it cannot take an exception meant for the two above it.
    try {
        if (failure)
            std::rethrow_exception(failure);
    } catch (const PresentationMediaUploadException &error) {
        return error.messageKey();
    } catch (const PresentationBackgroundImageCompressionException &error) {
        return error.messageKey();
    } catch (const std::exception &error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

// The presentation fixture with the media overrides, organisation 3 owned by the signed-in
// user (or, with `canEdit` false, joined without rights) and a scripted document importer.
// The library's POST answers with the next media id unless `refuse` says otherwise for the
// upload's display name.
struct UploadFixture : PresentationFixture
{
    // Static because it runs while the base class is still to be constructed, when no member can
    // be used yet.
    static std::vector<Override> overrides(const std::shared_ptr<ImportScript> &script)
    {
        std::vector<Override> all = presentationMediaProviderOverrides();
        // A PDF gives the scripted pages; any other file passes through as the importer has it.
        all.push_back(presentationMediaDocumentImporterProvider.overrideWith(
            [script](Ref &ref) -> PresentationDocumentImporter {
                // The importer keeps the clock's address and not the ref, so the clock must
                // outlive every importer made here.
                Clock *clock = &ref.clock();
                return [script, clock](QByteArray bytes, std::optional<QString> extension,
                                       QString fileName) {
                    // The match is exact: "PDF" in capitals, or no extension at all, goes to the
                    // real importer.
                    if (extension == QStringLiteral("pdf"))
                        return scriptedImport(script, std::move(fileName));
                    return importPresentationDocument(std::move(bytes), std::move(extension),
                                                      std::move(fileName), *clock);
                };
            }));
        return all;
    }

    explicit UploadFixture(bool canEdit = true,
                           std::shared_ptr<ImportScript> script = std::make_shared<ImportScript>())
        : PresentationFixture(overrides(script)), importer(script)
    {
        service.on(QStringLiteral("GET"), QStringLiteral("/organization"),
                   FakeReply::json(200, envelope(Json::array({choirJson(organizationId, "Choir",
                                                                        canEdit ? 7 : 1)}))));
        service.on(QStringLiteral("GET"), QStringLiteral("/organization/3/members"),
                   FakeReply::json(200, envelope(Json::array({Json{{"organization_id", 3},
                                                                   {"user_id", 7},
                                                                   {"status", "ACCEPTED"},
                                                                   {"role", "MEMBER"}}}))));
        // The handler holds `this`, so the fixture must stay where it was built. It reads `refuse`
        // at each request, which lets a test replace the rule after construction.
        service.on(QStringLiteral("POST"), QStringLiteral("/organization/3/media"),
                   [this](const RecordedRequest &request) {
                       const QString name = formField(request, "name");
                       if (refuse(name))
                           return FakeReply::json(422, Json{{"code", "UPLOAD_FAILED"},
                                                            {"detail", "The upload failed."}});
                       // The kind is read from the content type inside the multipart body. A video
                       // is answered as "pending" and anything else as "done".
                       const bool video = request.body.contains("Content-Type: video/");
                       // Only accepted uploads use up an id: if the second of three is refused,
                       // the other two get 40 and 41.
                       Json media = mediaJson(nextMediaId++, video ? "video" : "image",
                                              video ? "pending" : "done");
                       media["name"] = name.toStdString();
                       return FakeReply::json(200, envelope(media));
                   });
    }

    // A field of a recorded multipart form.
    static QString formField(const RecordedRequest &request, const char *field)
    {
        // Matches a part whose headers end right after the field's name, and takes the value up to
        // the first carriage return. A field that is not found gives an empty string.
        const QRegularExpression pattern(
            QStringLiteral("name=\"%1\"\\r\\n\\r\\n([^\\r]*)\\r\\n").arg(QLatin1String(field)));
        return pattern.match(QString::fromUtf8(request.body)).captured(1);
    }
    // Built from the requests and not the answers, in the order the service returns them, so
    // refused names are not filtered out.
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

// Both controllers are looked up with this one key, so uploads and slideshow concern the same set
// list.
inline const PresentationSetlistKey kSlidesKey{PresentationFixture::organizationId,
                                               PresentationFixture::setlistId};

// The upload fixture with set list 5's slideshow: loaded empty, and a PUT answered with what
// it wrote.
struct SlidesFixture : UploadFixture
{
    explicit SlidesFixture(bool canEdit = true,
                           std::shared_ptr<ImportScript> script = std::make_shared<ImportScript>())
        : UploadFixture(canEdit, std::move(script))
    {
        service.on(QStringLiteral("GET"), QStringLiteral("/setlist/5/media"),
                   FakeReply::json(200, envelope(Json::array())));
        service.on(
            QStringLiteral("PUT"), QStringLiteral("/setlist/5/media"),
            [](const RecordedRequest &request) {
                Json saved = Json::array();
                qint64 order = 0;
                // Ids are dealt out again by position at each save: two items come back with ids 1
                // and 2 and orders 0 and 1, whatever ids they had before. An item without
                // "media_id" is saved with no media.
                for (const Json &item : request.json()["items"]) {
                    const std::optional<qint64> media =
                        item.contains("media_id") ? std::optional(item["media_id"].get<qint64>())
                                                  : std::nullopt;
                    saved.push_back(slideshowItemJson(order + 1, order, media, item["settings"]));
                    ++order;
                }
                return FakeReply::json(200, envelope(saved));
            });
        // The callbacks do nothing. The subscriptions are held so that both providers stay
        // listened to for as long as the fixture lives.
        kept = container().listen(presentationMediaUploadProvider(kSlidesKey),
                                  [](const auto &, const auto &) {});
        slideshowKept = container().listen(presentationMediaControllerProvider(kSlidesKey),
                                           [](const auto &, const auto &) {});
        // Comes after the replies and subscriptions above, since the load needs the GET answer to
        // be in place.
        static_cast<void>(melodeck::test::settle(slideshow().load(true)));
    }

    PresentationMediaUploadController &uploads()
    {
        return container().notifier(presentationMediaUploadProvider(kSlidesKey));
    }
    PresentationMediaController &slideshow()
    {
        return container().notifier(presentationMediaControllerProvider(kSlidesKey));
    }
    const CustomSlides &slides() { return presentation().state().draftCustomSlides(); }
    QStringList keys() { return presentationSlideshowKeys(slides()); }
    // A document's file name comes first, then a video's, and "-" stands for a slide with neither,
    // so the list always lines up with the ids from slideIds().
    QStringList slideNames()
    {
        QStringList names;
        for (const LyricsPresentationCustomSlide &slide : slides())
            names.append(slide.documentFileName().value_or(
                slide.videoFileName().value_or(QStringLiteral("-"))));
        return names;
    }
    QList<qint64> slideIds()
    {
        QList<qint64> ids;
        for (const LyricsPresentationCustomSlide &slide : slides())
            ids.append(slide.id());
        return ids;
    }

    Subscription kept;
    Subscription slideshowKept;
};

} // namespace melodeck::test
