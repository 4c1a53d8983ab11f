import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Localization

// The open tools panel in its bottom or tablet form.
Item {
    id: host
    property var viewer
    property var diagramFocus: null
    readonly property string panel: viewer ? viewer.activeBottomPanel : ""
    readonly property bool tablet: viewer && viewer.toolsForm === "tablet"
    visible: viewer && viewer.showsBottomToolsPanel && panel !== "recording"

    Rectangle {
        id: card
        objectName: "songPreviewToolsPanel"
        width: host.tablet ? Math.min(420, host.width - 36) : host.width
        x: host.tablet ? host.width - width - 18 : 0
        y: host.tablet
           ? (host.viewer.tabletToolsPanelTop >= 0 ? host.viewer.tabletToolsPanelTop
              : host.viewer.tabletToolsPanelBottom >= 0
                ? host.height - host.viewer.tabletToolsPanelBottom - height : 64)
           : host.height - height
        height: Math.min(column.implicitHeight, host.height * 0.7)
        radius: host.tablet ? 22 : 24
        color: "#1A1A2E"
        border.color: Qt.rgba(1, 1, 1, 0.08)
        MouseArea { anchors.fill: parent }
        Column {
            id: column
            width: parent.width
            Item {
                width: parent.width
                height: 52
                AppText {
                    x: 20
                    anchors.verticalCenter: parent.verticalCenter
                    text: SongPreviewToolTitles.title(host.panel)
                    textStyle: AppTextStyles.titleSmall
                }
                AppIconButton {
                    objectName: "songPreviewToolsPanelClose"
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    size: 36
                    iconGlyph: ViewerGlyphs.close
                    handler: () => host.viewer.cancelWideToolsPanel()
                }
            }
            SongPreviewToolsPanelBody {
                width: parent.width
                height: implicitHeight
                viewer: host.viewer
                panel: host.panel
                diagramFocus: host.diagramFocus
            }
        }
    }
}
