import QtQuick
import Melodeck.Theme
import Melodeck.Localization
import Melodeck.Components

// What a picker shows instead of its choices: the loader while the catalogue loads, or
// the notation-unavailable text.
Item {
    id: view

    property string status: "loading"

    visible: status !== "ready"
    implicitWidth: 348
    implicitHeight: visible ? 120 : 0

    AppLoadingState {
        anchors.centerIn: parent
        visible: view.status === "loading"
    }
    AppText {
        objectName: "notationUnavailable"
        anchors.centerIn: parent
        width: parent.width - 32
        visible: view.status === "unavailable"
        text: Tr.t("api_errors.chord_notation_unavailable")
        textStyle: AppTextStyles.bodyMedium
        color: AppTheme.textSecondary
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
}
