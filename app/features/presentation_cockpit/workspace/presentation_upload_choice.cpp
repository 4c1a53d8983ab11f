#include "features/presentation_cockpit/workspace/presentation_upload_choice.h"

#include "components/app_toast_notifier.h"
#include "file_chooser/file_chooser.h"
#include "localization/translator.h"
#include "platform_providers.h"
#include "registry/provider_container.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

constexpr qint64 kMaxUploadVideoBytes = 104'857'600;
constexpr int kMaxUploadNameLength = 100;

} // namespace

QCoro::Task<std::optional<QString>>
choosePresentationUpload(ProviderContainer &container, const std::shared_ptr<FileChooser> &chooser,
                         bool document)
{
    FileChoice choice;
    choice.title =
        Tr::t(document ? u"presentation.media_add_pdf"_s : u"presentation.media_upload"_s);
    choice.filterLabel =
        Tr::t(document ? u"presentation.document"_s : u"presentation.media_library_formats"_s);
    choice.extensions = document ? QStringList{u"pdf"_s} : presentationMediaExtensions(false);
    return (chooser ? chooser : container.read(fileChooserProvider))->chooseFile(choice);
}

std::optional<PresentationUploadChoice> acceptPresentationUpload(ProviderContainer &container,
                                                                 const std::optional<QString> &path,
                                                                 bool document)
{
    if (!path || path->isEmpty())
        return std::nullopt;
    const QFileInfo file(*path);
    const auto type = presentationMediaContentType(presentationMediaExtension(file.fileName()));
    const bool video = type && isVideoContentType(*type);
    if (!document && video && file.size() > kMaxUploadVideoBytes) {
        container.notifier(appToastProvider)
            .showErrorToast(Tr::t(u"presentation.media_file_too_large"_s, {{u"max"_s, u"100"_s}}));
        return std::nullopt;
    }
    return PresentationUploadChoice{
        pickedUploadFile(*path, file.fileName().left(kMaxUploadNameLength)), video};
}

} // namespace melodeck
