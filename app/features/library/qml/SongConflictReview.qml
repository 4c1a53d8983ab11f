import QtQuick
import Melodeck.Components
import Melodeck.Library

// The conflict review of a saving view: set `caller` to the view and hand this object to
// the state holder's save; each conflict opens the dialog on the root navigator.
SongConflictReviewer {
    onDialogRequested: request => request.attach(AppDialogs.open(Qt.createComponent(request.url),
                                                                 request.properties, request.options))
}
