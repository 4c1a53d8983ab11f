import QtQuick
import Melodeck.Theme
import Melodeck.Components

// The side panel beside the song from 1200 px, 380 wide.
Rectangle {
    id: side
    objectName: "songPreviewWideToolsPanel"
    property var viewer
    property var diagramFocus: null
    readonly property string panel: viewer ? viewer.tools.wideToolsPanel : ""
    width: viewer && viewer.tools.showsWideToolsPanel ? 380 : 0
    color: "#141427"
    visible: width > 0
    Rectangle { width: 1; height: parent.height; color: Qt.rgba(1, 1, 1, 0.08) }
    Item {
        id: header
        width: parent.width
        height: SongPreviewToolTitles.drawsOwnHeader(side.panel) ? 0 : 52
        visible: height > 0
        AppText {
            x: 20
            anchors.verticalCenter: parent.verticalCenter
            text: SongPreviewToolTitles.title(side.panel)
            textStyle: AppTextStyles.titleSmall
        }
        AppIconButton {
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            size: 36
            iconGlyph: ViewerGlyphs.close
            handler: () => side.viewer.tools.cancelWideToolsPanel()
        }
    }
    SongPreviewToolsPanelBody {
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        viewer: side.viewer
        panel: side.panel
        diagramFocus: side.diagramFocus
        embeddedSidePanel: true
    }
}
