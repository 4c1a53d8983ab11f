import QtQuick
import Melodeck.Components
import Melodeck.Localization
import Melodeck.Theme

// An amber-bordered prompt whose fill grows from the left while its time runs.
Rectangle {
    id: frame
    property real progress: 0
    property int icon: 0
    property string title
    property string message
    property var onSecondary: null
    property var onPrimary: null
    property string secondaryLabel
    property string primaryLabel
    property bool showPrimary: true
    property bool busy: false

    implicitHeight: 68
    radius: 18
    color: LiveControlsStyle.surface
    border.width: 1
    border.color: LiveControlsStyle.amber
    clip: true

    Rectangle {
        objectName: "liveCountdownFill"
        width: parent.width * Math.max(0, Math.min(1, frame.progress))
        height: parent.height
        radius: parent.radius
        color: Qt.rgba(1, 0.71, 0.28, 0.16)
    }
    Row {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 12
        spacing: 12
        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            glyph: frame.icon
            size: 24
            color: LiveControlsStyle.amber
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 24 - 12 * 3 - actions.width
            // On one line, smaller where the room is short (a phone beside both buttons)
            // rather than cut.
            AppText {
                objectName: "livePromptTitle"
                width: parent.width
                text: frame.title
                textStyle: AppTextStyles.titleSmall
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 12
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            AppText {
                width: parent.width
                text: frame.message
                textStyle: AppTextStyles.bodySmall
                color: "#B0B0CC"
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
        Row {
            id: actions
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            LivePromptActionButton {
                objectName: "livePromptSecondary"
                glyph: LiveControlsStyle.close
                label: frame.secondaryLabel.length > 0 ? frame.secondaryLabel : Tr.t("sets.live_song_change_stay")
                accentColor: LiveControlsStyle.red
                busy: false
                enabled: !frame.busy && frame.onSecondary !== null
                onPressedHandler: frame.onSecondary
            }
            LivePromptActionButton {
                objectName: "livePromptPrimary"
                visible: frame.showPrimary
                glyph: LiveControlsStyle.check
                label: frame.primaryLabel.length > 0 ? frame.primaryLabel : Tr.t("sets.live_song_change_now")
                accentColor: LiveControlsStyle.green
                enabled: !frame.busy && frame.onPrimary !== null
                onPressedHandler: frame.onPrimary
            }
        }
    }
}
