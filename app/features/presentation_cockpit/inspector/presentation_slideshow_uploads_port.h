#pragma once

#include "features/presentation_media/application/presentation_setlist_key.h"
#include "registry/provider.h"

#include <QCoroTask>

#include <functional>
#include <memory>

namespace melodeck {

class ProviderContainer;

// What the slideshow's status line needs of the custom-slide uploads and of the media saving
// actions, which the presentation media area provides once they land.
struct PresentationSlideshowUploadsSummary
{
    bool hasItems = false;
    bool isSaving = false;
    bool failed = false;
    bool hasPendingFiles = false;
};

class PresentationSlideshowUploadsPort
{
public:
    virtual ~PresentationSlideshowUploadsPort() = default;
    // By default: no uploads.
    virtual PresentationSlideshowUploadsSummary summary(ProviderContainer &container,
                                                        const PresentationSetlistKey &key);
    // Told when the summary may have changed; by default never.
    virtual std::function<void()> watch(ProviderContainer &container,
                                        const PresentationSetlistKey &key,
                                        std::function<void()> onChange);
    // Uploads the waiting files and saves the slideshow; by default nothing happens yet.
    virtual QCoro::Task<> save(ProviderContainer &container, PresentationSetlistKey key);
    // Takes the service's slideshow over the local changes; by default nothing happens yet.
    virtual QCoro::Task<> reload(ProviderContainer &container, PresentationSetlistKey key);
};

extern const Provider<std::shared_ptr<PresentationSlideshowUploadsPort>>
    presentationSlideshowUploadsPortProvider;

} // namespace melodeck
