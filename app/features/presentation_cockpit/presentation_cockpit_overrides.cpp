/*
 * Builds the overrides that connect the cockpit to three providers declared elsewhere: a listener
 * for access loss, the control screen's address and the QML panel for the organisation screen.
 * They act only where the caller installs the returned list.
 */
#include "features/presentation_cockpit/presentation_cockpit_overrides.h"

#include "features/lyrics_presentation/output/presentation_access_loss_port.h"
#include "features/presentation_cockpit/workspace/control_screen_preparation.h"
#include "features/setlists/ports/setlist_presentation_ports.h"
#include "organizations/application/organization_access_loss_notifier.h"
#include "organizations/screens/organization_neighbours_port.h"

using namespace Qt::StringLiterals;

namespace melodeck {

std::vector<Override> presentationCockpitProviderOverrides()
{
    PresentationAccessLossListener listen = [](ProviderContainer &container, qint64 setlistId,
                                               std::function<void()> onLoss) {
        // The id and the callback are captured by value, since the listener can run after this
        // call has returned. The filter lets through only losses that affect this set list.
        return listenForAccessLoss(container,
                                   [setlistId, onLoss](const OrganizationAccessLoss &loss) {
                                       if (loss.affectsSetlist(setlistId))
                                           onLoss();
                                   });
    };
    SetlistPresentationPort presentation;
    // Only controlScreen is filled here; anything else in the port keeps its default.
    presentation.controlScreen = lyricsPresentationControlScreenUrl();
    return {presentationAccessLossPortProvider.overrideWithValue(listen),
            setlistPresentationPortProvider.overrideWithValue(presentation),
            organizationPresentationPanelProvider.overrideWithValue(
                QUrl(u"qrc:/Melodeck/PresentationCockpit/OrganizationPresentationPanel.qml"_s))};
}

} // namespace melodeck
