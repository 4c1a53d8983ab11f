import QtQuick
import Melodeck.Theme
import Melodeck.Components

// The zoom label over the song while a pinch or a size key changes the text or diagrams.
Item {
    id: layer
    property var viewer
    enabled: false

    Rectangle {
        objectName: "songPreviewZoomLabel"
        anchors.centerIn: parent
        width: row.implicitWidth + 28
        height: 52
        radius: 16
        color: "#1A1A2E"
        border.color: Qt.rgba(1, 1, 1, 0.1)
        opacity: layer.viewer && layer.viewer.zoom.zoomLabelVisible ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 140 } }
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 10
            Rectangle {
                width: 30
                height: 30
                radius: 9
                color: AppTheme.withOpacity(Accent.secondary, 0.2)
                AppIcon {
                    anchors.centerIn: parent
                    glyph: layer.viewer && layer.viewer.zoom.zoomLabelShowsDiagrams ? ViewerGlyphs.guitar : ViewerGlyphs.textSize
                    size: 16
                    color: Accent.secondary
                }
            }
            AppText {
                objectName: "songPreviewZoomLabelText"
                anchors.verticalCenter: parent.verticalCenter
                text: layer.viewer ? layer.viewer.zoom.zoomLabelText : ""
                textStyle: AppTextStyles.titleSmall
            }
        }
    }
}
