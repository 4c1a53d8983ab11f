import QtQuick
import Melodeck.Components
import Melodeck.Viewer

// The transposition of a viewer: set `caller` to the viewer screen and `viewer` to its
// state holder; the save confirmation and the conflict review open on the root navigator.
SongPreviewTransposeController {
    onDialogRequested: request => request.attach(AppDialogs.open(Qt.createComponent(request.url),
                                                                 request.properties, request.options))
}
