import QtQuick
import Melodeck.Components
import Melodeck.Library

// The shared song actions of a screen: set `caller` to the screen, then
//   actions.deleteSongs(() => promiseOrNothing, ids, { successMessage: ... })
//   actions.moveSongs(ids, { compatibleOrganizationId: 7, hasKnownCompatibleOrganizationId: true }, done)
//   actions.addToSetlist(ids, options, done)
//   actions.deleteSelectedSongsFromLibrary()
//   actions.copySongs(ids, offerPersonal, organizationIds)
SongActionsHost {
    onDialogRequested: request => request.attach(AppDialogs.open(Qt.createComponent(request.url),
                                                                 request.properties, request.options))
}
