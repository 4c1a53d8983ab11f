/*
 * Connects the presentation media providers to ports used by other areas and to QML.
 * presentationMediaProviderOverrides fills the ports: the cleanup and set-list ones turn a call
 * into invalidations of the matching providers, and the busy one watches upload and deletion
 * state. registerPresentationMediaQmlHolders separately makes provider families available by name
 * and teaches Qt to turn a JavaScript object into the key some of them take.
 */
#include "features/presentation_media/presentation_media_overrides.h"

#include "features/lyrics_presentation/lyrics_presentation_notifier.h"
#include "features/presentation_media/application/presentation_background_images_controller.h"
#include "features/presentation_media/application/presentation_media_controller.h"
#include "features/presentation_media/application/presentation_media_library_upload_controller.h"
#include "features/presentation_media/application/presentation_media_providers.h"
#include "features/presentation_media/application/presentation_media_upload_controller.h"
#include "features/presentation_media/application/presentation_realtime.h"
#include "features/presentation_media/application/presentation_settings_controller.h"
#include "features/setlists/ports/setlist_presentation_ports.h"
#include "organizations/ports/session_cleanup_ports.h"
#include "organizations/screens/organization_neighbours_port.h"
#include "registry/provider_container.h"
#include "registry/qml_holder.h"

#include <QJSValue>
#include <QPointer>

namespace melodeck {

namespace {

// The container is held through a QPointer, so a port that outlives it does nothing instead of
// using a dangling pointer.
class PresentationCleanup final : public LyricsPresentationCleanupPort
{
public:
    explicit PresentationCleanup(ProviderContainer &container) : m_container(&container) {}

    void invalidateLiveObserver(qint64 setlistId) override
    {
        if (m_container)
            m_container->invalidate(lyricsPresentationLiveObserverProvider(setlistId));
    }
    void invalidatePresentation(qint64 setlistId) override
    {
        if (!m_container)
            return;
        // Settings and presentation state go together; the live observer is not invalidated here,
        // as it has its own method.
        m_container->invalidate(presentationSettingsControllerProvider(setlistId));
        m_container->invalidate(lyricsPresentationNotifierProvider(setlistId));
    }

private:
    QPointer<ProviderContainer> m_container;
};

// Follows the same pattern as PresentationCleanup, with the container possibly gone at any call.
class MediaCleanup final : public PresentationMediaCleanupPort
{
public:
    explicit MediaCleanup(ProviderContainer &container) : m_container(&container) {}

    void invalidateOrganizationMedia(qint64 organizationId) override
    {
        if (m_container)
            m_container->invalidate(organizationMediaProvider(organizationId));
    }
    void invalidateMediaUpload(qint64 organizationId, qint64 setlistId) override
    {
        // The key is the pair of ids, so the upload state of the same set list under another
        // organisation is not addressed.
        if (m_container)
            m_container->invalidate(presentationMediaUploadProvider({organizationId, setlistId}));
    }
    void invalidateSetlistMedia(qint64 organizationId, qint64 setlistId) override
    {
        if (!m_container)
            return;
        // The media list is keyed by the set list alone, the two controllers by organisation and
        // set list. The upload provider is not invalidated here; invalidateMediaUpload does that.
        m_container->invalidate(setlistMediaProvider(setlistId));
        m_container->invalidate(presentationMediaControllerProvider({organizationId, setlistId}));
        m_container->invalidate(
            presentationBackgroundImagesControllerProvider({organizationId, setlistId}));
    }

private:
    QPointer<ProviderContainer> m_container;
};

// The lambdas capture nothing and get the container with each call, so one port value can serve
// different containers.
SetlistMediaPort setlistMediaPort()
{
    SetlistMediaPort port;
    port.invalidateSetlistMedia = [](ProviderContainer &container, qint64 setlistId) {
        container.invalidate(setlistMediaProvider(setlistId));
    };
    port.invalidateOrganizationMedia = [](ProviderContainer &container) {
        // The call names no organisation, so the whole family is invalidated rather than one
        // entry.
        container.invalidateFamily(&organizationMediaProvider);
    };
    return port;
}

// A file being added to the organisation's library, or one of its background images
// uploading or being deleted from its panel.
bool organizationMediaBusy(Ref &ref, qint64 organizationId)
{
    // Set-list id 0 selects the images that belong to the organisation itself. Both providers are
    // watched before the result is combined; watching inside the || expression would skip one of
    // them whenever the other already reports busy.
    const auto &images =
        ref.watch(presentationBackgroundImagesControllerProvider({organizationId, 0}));
    const auto &library = ref.watch(presentationMediaLibraryUploadProvider(organizationId));
    // A deletion counts through the presence of an id, whatever its value: an idle library with
    // deletingImageId 12 is busy.
    return library.isBusy || images.isUploading || images.deletingImageId.has_value();
}

} // namespace

std::vector<Override> presentationMediaProviderOverrides()
{
    // The cleanup ports keep the container, so factories build them from the Ref. The other two
    // receive a container or Ref as an argument and can be plain values.
    return {
        lyricsPresentationCleanupPortProvider.overrideWith(
            [](Ref &ref) -> std::shared_ptr<LyricsPresentationCleanupPort> {
                return std::make_shared<PresentationCleanup>(ref.container());
            }),
        presentationMediaCleanupPortProvider.overrideWith(
            [](Ref &ref) -> std::shared_ptr<PresentationMediaCleanupPort> {
                return std::make_shared<MediaCleanup>(ref.container());
            }),
        setlistMediaPortProvider.overrideWithValue(setlistMediaPort()),
        organizationMediaBusyPortProvider.overrideWithValue(
            std::function<bool(Ref &, qint64)>(organizationMediaBusy)),
    };
}

void registerPresentationMediaQmlHolders()
{
    // These two families are keyed by a single id and need no key conversion.
    QmlHolderCatalog::addFamily(QStringLiteral("presentationSettingsControllerProvider"),
                                presentationSettingsControllerProvider);
    QmlHolderCatalog::addFamily(QStringLiteral("presentationMediaLibraryUploadProvider"),
                                presentationMediaLibraryUploadProvider);
    // The set list's holders take the key ({organizationId, setlistId}).
    if (!QMetaType::hasRegisteredConverterFunction<QJSValue, PresentationSetlistKey>()) {
        // Converters are process-wide and Qt rejects a second registration for the same pair of
        // types. Both are registered together, so the check on the QJSValue one covers both.
        QMetaType::registerConverter<QVariantMap, PresentationSetlistKey>(
            presentationSetlistKeyFromMap);
        // An object written in QML can arrive as a QJSValue instead of a map, so it is unwrapped
        // first. A value that is no object becomes an empty map.
        QMetaType::registerConverter<QJSValue, PresentationSetlistKey>([](const QJSValue &key) {
            return presentationSetlistKeyFromMap(key.toVariant().toMap());
        });
    }
    QmlHolderCatalog::addFamily(QStringLiteral("presentationMediaUploadProvider"),
                                presentationMediaUploadProvider);
    QmlHolderCatalog::addFamily(QStringLiteral("presentationMediaControllerProvider"),
                                presentationMediaControllerProvider);
    QmlHolderCatalog::addFamily(QStringLiteral("presentationBackgroundImagesControllerProvider"),
                                presentationBackgroundImagesControllerProvider);
}

} // namespace melodeck
