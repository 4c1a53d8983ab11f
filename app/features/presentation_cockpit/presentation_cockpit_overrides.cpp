#include "features/presentation_cockpit/presentation_cockpit_overrides.h"

#include "features/lyrics_presentation/output/presentation_access_loss_port.h"
#include "organizations/application/organization_access_loss_notifier.h"

namespace melodeck {

std::vector<Override> presentationCockpitProviderOverrides()
{
    PresentationAccessLossListener listen = [](ProviderContainer &container, qint64 setlistId,
                                               std::function<void()> onLoss) {
        return listenForAccessLoss(container,
                                   [setlistId, onLoss](const OrganizationAccessLoss &loss) {
                                       if (loss.affectsSetlist(setlistId))
                                           onLoss();
                                   });
    };
    return {presentationAccessLossPortProvider.overrideWithValue(listen)};
}

} // namespace melodeck
