#include "features/presentation_media/application/presentation_background_images_controller.h"

#include "features/lyrics_presentation/lyrics_presentation_notifier.h"
#include "features/presentation_media/data/presentation_media_files.h"
#include "features/presentation_media/platform/presentation_image_preparation.h"
#include "organizations/application/organization_venues.h"
#include "organizations/data/organization_repository.h"
#include "registry/provider_container.h"

using namespace Qt::StringLiterals;

namespace melodeck {

PresentationBackgroundImagesController::PresentationBackgroundImagesController(
    Ref &ref, PresentationSetlistKey key)
    : Notifier<PresentationBackgroundImagesMutationState>(ref, {}), m_key(key)
{
}

void PresentationBackgroundImagesController::setUploading(bool uploading)
{
    PresentationBackgroundImagesMutationState next = state();
    next.isUploading = uploading;
    setState(next);
}

QCoro::Task<bool> PresentationBackgroundImagesController::upload(std::optional<QByteArray> bytes,
                                                                 std::optional<QString> path,
                                                                 QString fileName, QString name)
{
    if (state().isUploading || (!bytes && !path) || !m_key.organizationId)
        co_return false;
    auto alive = aliveGuard();
    setUploading(true);
    try {
        const std::optional<QByteArray> read = readPresentationMediaFileBytes(bytes, path);
        if (!read || read->isEmpty())
            throw PresentationBackgroundImageCompressionException(
                u"presentation.background_image_unreadable"_s);
        auto compressing = compressPresentationBackgroundImage(*read);
        const std::optional<PresentationImageCompression> compressed = co_await compressing;
        if (!alive)
            co_return false;
        if (compressed) {
            fileName = withoutLastExtension(fileName) + u'.' + compressed->extension;
            bytes = compressed->bytes;
            path.reset();
        }
        const auto repository = ref().read(organizationRepositoryProvider);
        auto uploading =
            repository->uploadBackgroundImage(*m_key.organizationId, bytes, path, fileName, name);
        const BackgroundImageResponse image = co_await uploading;
        if (!alive)
            co_return false;
        ref().container().invalidate(organizationBackgroundImagesProvider(*m_key.organizationId));
        if (m_key.setlistId > 0)
            ref()
                .container()
                .notifier(lyricsPresentationNotifierProvider(m_key.setlistId))
                .selectOrganizationBackgroundImage(image);
        setUploading(false);
        co_return true;
    } catch (...) {
        if (alive)
            setUploading(false);
        throw;
    }
}

QCoro::Task<bool>
PresentationBackgroundImagesController::deleteImage(BackgroundImageResponse image,
                                                    QList<BackgroundImageResponse> shown)
{
    if (state().deletingImageId || !m_key.organizationId)
        co_return false;
    auto alive = aliveGuard();
    setState({state().isUploading, image.id()});
    try {
        const auto repository = ref().read(organizationRepositoryProvider);
        auto deleting = repository->deleteBackgroundImage(*m_key.organizationId, image.id());
        co_await deleting;
        if (!alive)
            co_return false;
        ref().container().invalidate(organizationBackgroundImagesProvider(*m_key.organizationId));
        selectFallback(image, shown);
        setState({state().isUploading, std::nullopt});
        co_return true;
    } catch (...) {
        if (alive)
            setState({state().isUploading, std::nullopt});
        throw;
    }
}

void PresentationBackgroundImagesController::selectFallback(
    const BackgroundImageResponse &deleted, const QList<BackgroundImageResponse> &shown)
{
    if (m_key.setlistId <= 0)
        return;
    auto &presentation =
        ref().container().notifier(lyricsPresentationNotifierProvider(m_key.setlistId));
    const LyricsPresentationStyle style = presentation.state().activeRenderableStyle();
    if (style.backgroundImageSource() != LyricsPresentationBackgroundImageSource::uploaded ||
        style.uploadedBackgroundImageId() != deleted.id())
        return;
    QList<BackgroundImageResponse> remaining;
    qsizetype index = -1;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (shown[i].id() == deleted.id()) {
            if (index < 0)
                index = i;
        } else {
            remaining.append(shown[i]);
        }
    }
    if (remaining.isEmpty()) {
        presentation.useGeneratedBackgroundAfterUploadedImageDeleted();
        return;
    }
    // The image that moved into the deleted one's place, or the new last one.
    const qsizetype pick = index < 0 ? 0 : std::min(index, remaining.size() - 1);
    presentation.selectOrganizationBackgroundImage(remaining[pick]);
}

const NotifierFamily<PresentationSetlistKey, PresentationBackgroundImagesController>
    presentationBackgroundImagesControllerProvider =
        makeNotifierFamily<PresentationSetlistKey, PresentationBackgroundImagesController>(
            u"presentationBackgroundImagesControllerProvider"_s);

} // namespace melodeck
