/*
 * Provides loaders for the settings and the slideshow that log a debug line and complete at once,
 * ignoring the container and their other arguments.
 */
#include "features/presentation_cockpit/presentation_control_loads_port.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcPresentationCockpit, "melodeck.presentation.cockpit")

using namespace Qt::StringLiterals;

namespace melodeck {

const Provider<PresentationControlLoads> presentationControlLoadsPortProvider{
    u"presentationControlLoadsPortProvider"_s, [](Ref &) {
        PresentationControlLoads loads;
        // Both members are assigned, so callers can invoke and await them without testing for an
        // empty std::function.
        loads.loadSettings = [](ProviderContainer &, qint64) -> QCoro::Task<> {
            qCDebug(lcPresentationCockpit) << "presentation settings sync is coming";
            co_return;
        };
        loads.loadSlideshow = [](ProviderContainer &, qint64, bool) -> QCoro::Task<> {
            qCDebug(lcPresentationCockpit) << "presentation media is coming";
            co_return;
        };
        return loads;
    }};

} // namespace melodeck
