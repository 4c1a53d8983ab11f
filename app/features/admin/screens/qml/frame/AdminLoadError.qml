import QtQuick
import Melodeck.Localization
import Melodeck.Components

// A failed admin request: its message and a retry button.
Column {
    id: block
    objectName: "adminLoadError"

    property string message
    property var onRetry: null

    spacing: 12
    AppErrorState {
        width: block.width
        message: block.message
    }
    AppButton {
        objectName: "adminRetryButton"
        anchors.horizontalCenter: parent.horizontalCenter
        label: Tr.t("common.retry")
        handler: block.onRetry
    }
}
