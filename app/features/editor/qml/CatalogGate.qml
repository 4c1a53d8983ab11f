import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Localization
import Melodeck.Editor

// Until the chord catalogue holds the user's notation: a progress indicator, or a retry
// (with the reason when the catalogue came but lacks the notation).
Item {
    id: gate
    objectName: "catalogGate"

    required property CreateEditSongMobileScreenState editorState

    AppWaveformLoader {
        anchors.centerIn: parent
        visible: gate.editorState.catalogStatus === "loading"
        size: 28
    }
    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 40, 360)
        spacing: 12
        visible: gate.editorState.catalogStatus === "unavailable" || gate.editorState.catalogStatus === "failed"
        AppText {
            width: parent.width
            visible: gate.editorState.catalogStatus === "unavailable"
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: Tr.t("api_errors.chord_notation_unavailable")
            color: AppTheme.textSecondary
        }
        AppTextButton {
            objectName: "catalogRetryButton"
            anchors.horizontalCenter: parent.horizontalCenter
            label: Tr.t("common.retry")
            iconGlyph: Icons.refresh
            minimumHeight: 44
            handler: () => gate.editorState.retryCatalog()
        }
    }
}
