import QtQuick
import QtQuick.Dialogs
import Melodeck.Components

// The view side of ImagePicking: the platform's file dialog for JPEG, PNG and WebP
// images and the crop dialog.
Item {
    id: host

    property QtObject fileRequest: null
    property Component cropDialog: Component { ImageCropperDialog {} }
    property ImagePickerService service: ImagePickerService {
        onFileRequested: request => {
            host.fileRequest = request
            fileDialog.open()
        }
        onCropRequested: request => AppDialogs.open(host.cropDialog, { request: request },
                                                    { barrierDismissible: false })
    }

    FileDialog {
        id: fileDialog
        nameFilters: ["Images (*.jpg *.jpeg *.png *.webp)"]
        onAccepted: if (host.fileRequest) host.fileRequest.choose(selectedFile)
        onRejected: if (host.fileRequest) host.fileRequest.cancel()
    }
}
