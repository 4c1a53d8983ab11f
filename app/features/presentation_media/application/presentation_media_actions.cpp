#include "features/presentation_media/application/presentation_media_actions.h"

#include "features/presentation_media/application/presentation_media_controller.h"
#include "features/presentation_media/application/presentation_media_errors.h"
#include "features/presentation_media/application/presentation_media_upload_controller.h"
#include "features/presentation_media/data/presentation_media_files.h"
#include "registry/provider_container.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace melodeck {

QCoro::Task<std::optional<PresentationPickedFile>>
pickPresentationGalleryMedia(QPointer<PresentationMediaActionHost> host, bool imagesOnly)
{
    if (!host)
        co_return std::nullopt;
    auto choosing = host->chooseFile(presentationMediaExtensions(imagesOnly));
    const std::optional<QString> path = co_await choosing;
    if (!path)
        co_return std::nullopt;
    const QFileInfo info(*path);
    co_return PresentationPickedFile{info.fileName(), *path, info.size()};
}

QCoro::Task<bool> savePresentationMedia(QPointer<PresentationMediaActionHost> host,
                                        QPointer<ProviderContainer> container,
                                        PresentationSetlistKey key,
                                        std::optional<qint64> retrySlideId)
{
    if (!container)
        co_return false;
    std::exception_ptr failure;
    bool conflict = false;
    try {
        auto saving =
            container->notifier(presentationMediaUploadProvider(key)).saveLayout(retrySlideId);
        co_await saving;
        co_return true;
    } catch (const PresentationSlideshowConflict &) {
        conflict = true;
        failure = std::current_exception();
    } catch (...) {
        failure = std::current_exception();
    }
    if (conflict && host && container) {
        auto asking = host->confirm({.titleKey = u"presentation.media_conflict_title"_s,
                                     .messageKey = u"presentation.media_conflict_overwrite_desc"_s,
                                     .confirmLabelKey = u"presentation.media_conflict_overwrite"_s,
                                     // No amber: overwriting throws away the other device's
                                     // layout, and every destructive button is red.
                                     .destructive = true});
        const bool overwrite = co_await asking;
        if (!overwrite || !host || !container)
            co_return false;
        container->notifier(presentationMediaControllerProvider(key)).acceptRemoteOverwrite();
        auto again = savePresentationMedia(host, container, key, retrySlideId);
        co_return co_await again;
    }
    if (host && container &&
        !container->notifier(presentationMediaUploadProvider(key)).state().hasFailedFiles())
        showPresentationMediaError(*container, failure);
    co_return false;
}

QCoro::Task<void> reloadPresentationMedia(QPointer<PresentationMediaActionHost> host,
                                          QPointer<ProviderContainer> container,
                                          PresentationSetlistKey key)
{
    if (!host || !container)
        co_return;
    auto asking = host->confirm({.titleKey = u"presentation.media_conflict_reload"_s,
                                 .messageKey = u"presentation.media_conflict_reload_desc"_s,
                                 .confirmLabelKey = u"presentation.media_conflict_reload"_s,
                                 .confirmColor = std::nullopt,
                                 .destructive = true});
    const bool reload = co_await asking;
    if (!reload || !host || !container)
        co_return;
    std::exception_ptr failure;
    try {
        auto reloading =
            container->notifier(presentationMediaControllerProvider(key)).refreshRemote(true);
        co_await reloading;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure && host && container)
        showPresentationMediaError(*container, failure);
}

} // namespace melodeck
