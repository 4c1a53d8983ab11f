import QtQuick
import QtQuick.Dialogs
import Melodeck.Components
import Melodeck.PresentationMedia

// The media actions of a presentation panel: picking a media file from the computer, saving a
// set list's slideshow layout (asking before it writes over the service's changes) and
// reloading it, with the platform's file dialog and the shared confirmation dialog.
Item {
    id: actions

    // Null or 0 for a personal set list.
    property var organizationId: null
    property int setlistId: 0

    // {name, path, size}
    signal picked(var file)
    signal pickCancelled()
    signal saved(bool ok)

    function pick(imagesOnly) { runner.pick(imagesOnly === true) }
    function save(retrySlideId) {
        runner.save(organizationId || 0, setlistId, retrySlideId > 0 ? retrySlideId : 0)
    }
    function reload() { runner.reload(organizationId || 0, setlistId) }

    property QtObject fileRequest: null

    PresentationMediaActionRunner {
        id: runner
        onFileRequested: (request, nameFilters) => {
            actions.fileRequest = request
            fileDialog.nameFilters = nameFilters
            fileDialog.open()
        }
        onConfirmationRequested: request => {
            const properties = {
                title: request.title,
                message: request.message,
                confirmLabel: request.confirmLabel,
                destructive: request.destructive
            }
            if (request.hasConfirmColor)
                properties.confirmColor = request.confirmColor
            AppDialogs.showAppDialog(confirmDialog, properties)
                .then(ok => ok === true ? request.accept() : request.reject())
        }
        onPicked: file => actions.picked(file)
        onPickCancelled: actions.pickCancelled()
        onSaveFinished: ok => actions.saved(ok)
    }

    FileDialog {
        id: fileDialog
        onAccepted: if (actions.fileRequest) actions.fileRequest.choose(selectedFile)
        onRejected: if (actions.fileRequest) actions.fileRequest.cancel()
    }

    Component {
        id: confirmDialog
        ConfirmationDialog {}
    }
}
