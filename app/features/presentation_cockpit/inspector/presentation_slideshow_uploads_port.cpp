/*
 * Stands in for a slideshow without uploads: the summary is all false, the watch never fires, and
 * save and reload log one line and finish without suspending. The provider hands out this base
 * class itself, so behaviour changes only when the provider is overridden with a subclass.
 */
#include "features/presentation_cockpit/inspector/presentation_slideshow_uploads_port.h"

#include <QLoggingCategory>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {
Q_LOGGING_CATEGORY(lcSlideshowUploadsPort, "presentation.media")
}

PresentationSlideshowUploadsSummary
PresentationSlideshowUploadsPort::summary(ProviderContainer &, const PresentationSetlistKey &)
{
    return {};
}

std::function<void()> PresentationSlideshowUploadsPort::watch(ProviderContainer &,
                                                              const PresentationSetlistKey &,
                                                              std::function<void()>)
{
    // An empty lambda rather than a null std::function, because calling a null one throws
    // std::bad_function_call.
    return [] {};
}

QCoro::Task<> PresentationSlideshowUploadsPort::save(ProviderContainer &, PresentationSetlistKey)
{
    qCInfo(lcSlideshowUploadsPort) << "saving the slideshow comes with the media uploads";
    co_return;
}

QCoro::Task<> PresentationSlideshowUploadsPort::reload(ProviderContainer &, PresentationSetlistKey)
{
    qCInfo(lcSlideshowUploadsPort) << "reloading the slideshow comes with the media uploads";
    co_return;
}

const Provider<std::shared_ptr<PresentationSlideshowUploadsPort>>
    presentationSlideshowUploadsPortProvider{
        u"presentationSlideshowUploadsPortProvider"_s,
        [](Ref &) { return std::make_shared<PresentationSlideshowUploadsPort>(); }};

} // namespace melodeck
