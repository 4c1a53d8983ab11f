import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Localization
import Melodeck.Viewer

// The open tools panel in its bottom or tablet form.
Item {
    id: host
    property var viewer
    property var diagramFocus: null
    readonly property string panel: viewer ? viewer.tools.activeBottomPanel : ""
    readonly property bool tablet: viewer && viewer.tools.toolsForm === "tablet"
    readonly property bool phone: PreviewToolsMetrics.isPhone(width)
    // The screen's placement, NaN where unset.
    readonly property real placementTop: viewer && viewer.tools.tabletToolsPanelTop >= 0 ? viewer.tools.tabletToolsPanelTop : NaN
    readonly property real placementBottom: viewer && viewer.tools.tabletToolsPanelBottom >= 0 ? viewer.tools.tabletToolsPanelBottom : NaN
    readonly property bool aboveToolbar: isNaN(placementTop) && !isNaN(placementBottom)
    readonly property real heightLimit: tablet
        ? PreviewToolsMetrics.tabletPanelHeightLimit(placementTop, placementBottom, height, 0)
        : PreviewToolsMetrics.bottomPanelHeight(panel, phone, height, 0, 0).height
    visible: viewer && viewer.tools.showsBottomToolsPanel && !viewer.media.showsBottomSlot

    Rectangle {
        id: card
        objectName: "songPreviewToolsPanel"
        // Below its button at the right edge, or centred above the toolbar; on a phone a
        // sheet across the width (380 at most elsewhere) within 68 % of the height.
        width: host.tablet ? PreviewToolsMetrics.tabletPanelWidth(host.width)
                           : host.phone ? host.width : PreviewToolsMetrics.bottomCardWidth(true, host.width)
        x: host.tablet && !host.aboveToolbar ? host.width - width - 12 : (host.width - width) / 2
        y: host.tablet
           ? (host.aboveToolbar ? host.height - host.placementBottom - height
                                : PreviewToolsMetrics.tabletPanelTop(host.placementTop, host.placementBottom))
           : host.height - height
        height: Math.min(column.implicitHeight, host.heightLimit)
        radius: host.tablet ? 22 : 24
        color: "#1A1A2E"
        border.color: Qt.rgba(1, 1, 1, 0.08)
        MouseArea { anchors.fill: parent }
        Column {
            id: column
            width: parent.width
            Item {
                width: parent.width
                height: SongPreviewToolTitles.drawsOwnHeader(host.panel) ? 0 : 52
                visible: height > 0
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
                    handler: () => host.viewer.tools.cancelWideToolsPanel()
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
