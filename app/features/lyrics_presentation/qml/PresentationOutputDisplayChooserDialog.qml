import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.LyricsPresentation

// Picks the output display: one row per display (its name, else "Display n", and its size);
// a row closes the dialog with its index.
PremiumDialog {
    id: chooser

    // [{ label, width, height }]
    property var displays: []

    title: Tr.t("presentation.choose_output_display")
    maxWidth: 440

    Column {
        id: rows
        width: parent.width
        spacing: 8

        Repeater {
            model: chooser.displays
            delegate: Rectangle {
                required property var modelData
                required property int index
                objectName: "presentationDisplayRow" + index
                width: rows.width
                height: 64
                radius: 14
                color: rowArea.containsMouse ? Qt.rgba(1, 1, 1, 0.08) : Qt.rgba(1, 1, 1, 0.04)
                border.color: Qt.rgba(1, 1, 1, 0.08)

                Row {
                    anchors.fill: parent
                    anchors.leftMargin: 16
                    spacing: 14
                    AppIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        glyph: PresentationGlyphs.monitor
                        size: 24
                        color: "#FFFFFF"
                    }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 2
                        AppText {
                            text: modelData.label
                            textStyle: AppTextStyles.titleSmall
                            color: "#FFFFFF"
                        }
                        AppText {
                            text: Math.round(modelData.width) + " × " + Math.round(modelData.height)
                            textStyle: AppTextStyles.bodySmall
                            color: "#B0B0CC"
                        }
                    }
                }
                MouseArea {
                    id: rowArea
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: chooser.close(index)
                }
            }
        }
    }
}
