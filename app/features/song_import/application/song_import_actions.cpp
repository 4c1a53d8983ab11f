/*
 * Runs a song import from the user's choice of source up to its submission. runSongImportAction is
 * the way in: it refuses to start while an import is running, then hands over to the handler for
 * the chosen source. A handler waits for a picker or dialog, checks that the view is still shown
 * and passes the file or text to the song import notifier with the target organisation; the two
 * that pick files share chosenPath for the wait and its errors. The container is held by reference
 * across these waits, so it must outlive the returned task, while the view is kept alive by its
 * shared pointer.
 */
#include "features/song_import/application/song_import_actions.h"

#include "components/image_file_chooser.h"
#include "core/api_error_message.h"
#include "features/auth/application/app_text_lookup.h"
#include "features/song_import/application/import_image_preparation.h"
#include "features/song_import/application/song_import_notifier.h"
#include "file_chooser/file_chooser.h"
#include "imaging/jpeg_encoder.h"
#include "localization/translator.h"
#include "platform_providers.h"
#include "registry/provider_container.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// The picture chooser of the program: the platform's file dialog, for the pictures the
// service reads.
class FileDialogImageChooser final : public ImageFileChooser
{
public:
    explicit FileDialogImageChooser(std::shared_ptr<FileChooser> files) : m_files(std::move(files))
    {
    }
    QCoro::Task<std::optional<QString>> chooseImage() override
    {
        FileChoice choice{Tr::t(u"songs.import_gallery"_s),
                          Tr::t(u"songs.import_picture_types"_s),
                          {u"jpg"_s, u"jpeg"_s, u"png"_s, u"webp"_s}};
        auto choosing = m_files->chooseFile(std::move(choice));
        co_return co_await choosing;
    }

private:
    std::shared_ptr<FileChooser> m_files;
};

QString failureText(std::exception_ptr failure)
{
    return buildApiErrorMessage(failure, Tr::t(u"songs.import_failed"_s), appTextLookup());
}

// The picked file; none when nothing was picked, the screen went away, or the picker failed
// (which the toast says).
QCoro::Task<std::optional<QString>> chosenPath(QCoro::Task<std::optional<QString>> choosing,
                                               std::shared_ptr<ImportActionView> view)
{
    std::optional<QString> path;
    std::exception_ptr failure;
    try {
        path = co_await choosing;
    } catch (...) {
        failure = std::current_exception();
    }
    // Tested before the failure is looked at, so a picker that fails after the screen has gone
    // stays silent.
    if (!view->shown())
        co_return std::nullopt;
    // After a failure path is still empty, so the handlers see the same none as for a cancelled
    // choice and need no error case of their own.
    if (failure)
        view->showErrorToast(failureText(failure));
    co_return path;
}

QCoro::Task<> handleFileImport(ProviderContainer &container, SongImportTarget target,
                               std::shared_ptr<ImportActionView> view)
{
    const std::shared_ptr<FileChooser> files = container.read(fileChooserProvider);
    FileChoice choice{Tr::t(u"songs.import_document"_s), Tr::t(u"songs.import_document_types"_s),
                      songImportDocumentExtensions()};
    auto picking = files->chooseFile(std::move(choice));
    auto choosing = chosenPath(std::move(picking), view);
    const std::optional<QString> path = co_await choosing;
    if (!path)
        co_return;
    // The extension decides the route: "zip" goes in as an archive and everything else as a
    // document. It is read before the file is moved, and only the chosen branch moves it.
    ImportFile file = ImportFile::onDisk(*path);
    auto &imports = container.notifier(songImportProvider);
    // No size limit applies to documents or archives.
    auto submitting = file.extension() == "zip"_L1
                          ? imports.createZipImport(std::move(file), target.organizationId)
                          : imports.createFileImport(std::move(file), target.organizationId);
    co_await submitting;
}

QCoro::Task<> handleImageImport(ProviderContainer &container, SongImportTarget target,
                                std::shared_ptr<ImportActionView> view)
{
    const std::shared_ptr<ImageFileChooser> images = container.read(importImageChooserProvider);
    auto picking = images->chooseImage();
    auto choosing = chosenPath(std::move(picking), view);
    const std::optional<QString> path = co_await choosing;
    if (!path)
        co_return;
    std::optional<ImportFile> prepared;
    // Reading the file can throw, so the preparation is guarded here. Nothing is awaited between
    // the check in chosenPath and these toasts, so the view is not tested again.
    try {
        // The clock gives milliseconds and the file name wants microseconds, so 1700000000123
        // becomes 1700000000123000 and the last three digits are always 0.
        const qint64 now = container.clock().now().toMSecsSinceEpoch() * 1000;
        prepared = prepareImageForImport(ImportFile::onDisk(*path),
                                         *container.read(jpegEncoderProvider), now);
    } catch (...) {
        view->showErrorToast(failureText(std::current_exception()));
        co_return;
    }
    // None stands for a photo that could not be decoded or encoded as well as for one that no step
    // made small enough; the user gets the same message for all of them.
    if (!prepared) {
        view->showErrorToast(Tr::t(u"songs.import_image_too_large"_s));
        co_return;
    }
    auto submitting = container.notifier(songImportProvider)
                          .createImageImport({std::move(*prepared)}, target.organizationId);
    co_await submitting;
}

QCoro::Task<> handleTextImport(ProviderContainer &container, SongImportTarget target,
                               std::shared_ptr<ImportActionView> view)
{
    auto asking = view->showImportTextDialog();
    const std::optional<QString> text = co_await asking;
    // Text of only spaces or line breaks counts as no text and ends the action without a message;
    // other text is submitted without its outer white space.
    if (!view->shown() || !text || text->trimmed().isEmpty())
        co_return;
    auto submitting = container.notifier(songImportProvider)
                          .createTextImport(text->trimmed(), target.organizationId);
    co_await submitting;
}

} // namespace

QString SongImportTargetSelection::label() const
{
    // The id decides, not the organisation object: no id means the personal library, while an id
    // whose organisation is not at hand shows the prompt to select one.
    if (!target.organizationId)
        return Tr::t(u"common.personal"_s);
    return organization ? organization->name() : Tr::t(u"common.select"_s);
}

// Archives are listed with the documents because handleFileImport offers both in one dialog and
// tells them apart after the choice.
QStringList songImportDocumentExtensions()
{
    return {u"cho"_s,       u"chopro"_s,   u"chordpro"_s, u"crd"_s,    u"docx"_s, u"ireal"_s,
            u"irealbook"_s, u"musicxml"_s, u"mxl"_s,      u"onsong"_s, u"pdf"_s,  u"pro"_s,
            u"sbp"_s,       u"txt"_s,      u"xml"_s,      u"zip"_s};
}

// handleImageImport reads its chooser from here instead of building one, so the flow depends only
// on the ImageFileChooser interface.
const Provider<std::shared_ptr<ImageFileChooser>> importImageChooserProvider{
    u"importImageChooserProvider"_s, [](Ref &ref) -> std::shared_ptr<ImageFileChooser> {
        return std::make_shared<FileDialogImageChooser>(ref.watch(fileChooserProvider));
    }};

QCoro::Task<> runSongImportAction(ProviderContainer &container, SongImportAction action,
                                  SongImportTarget target, std::shared_ptr<ImportActionView> view)
{
    // Tested before a dialog opens, so the user is not asked for input while another import is
    // still running.
    if (container.read(songImportProvider).isRunning()) {
        view->showErrorToast(Tr::t(u"songs.import_already_in_progress"_s));
        co_return;
    }
    switch (action) {
    // The braces give each case its own flow; without them the later labels would jump past an
    // initialised variable, which C++ does not allow.
    case SongImportAction::Text: {
        auto flow = handleTextImport(container, target, view);
        co_await flow;
        break;
    }
    case SongImportAction::Gallery: {
        auto flow = handleImageImport(container, target, view);
        co_await flow;
        break;
    }
    case SongImportAction::Document: {
        auto flow = handleFileImport(container, target, view);
        co_await flow;
        break;
    }
    case SongImportAction::Camera:
        // The desktop takes no photos.
        view->showErrorToast(Tr::t(u"songs.import_camera_unsupported"_s));
        break;
    }
}

} // namespace melodeck
