import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Viewer

// The viewer's bottom area while it shows the compact recorder or a player of the recordings:
// across a phone, else a 430 px card above the bottom edge; on phones above the upload strip.
Item {
    id: area
    objectName: "songPreviewMediaBottomArea"
    property var viewer
    readonly property bool shown: viewer !== null && viewer !== undefined && viewer.media.showsBottomSlot
    readonly property bool recorder: shown && viewer.tools.activeBottomPanel === "recording"
    readonly property bool phone: PreviewToolsMetrics.isPhone(width)
    readonly property url source: !shown ? "" : recorder ? viewer.media.recorderRow : viewer.media.bottomSlot

    visible: shown && source.toString() !== ""

    Rectangle {
        id: card
        objectName: "songPreviewMediaCard"
        width: area.phone ? area.width : Math.min(430 + 32, area.width - 24)
        x: (area.width - width) / 2
        y: area.height - height - (area.phone ? 0 : 12) - (area.viewer ? area.viewer.media.uploadLift : 0)
        height: content.item ? content.item.implicitHeight + 24 : 0
        radius: area.phone ? 24 : 22
        color: "#1A1A2E"
        border.color: Qt.rgba(1, 1, 1, 0.08)
        MouseArea { anchors.fill: parent }
        Loader {
            id: content
            x: 16
            y: 12
            width: card.width - 32
            source: area.visible ? area.source : ""
        }
        Binding { target: content.item; property: "media"; value: area.viewer ? area.viewer.media.layer : null; when: content.item !== null }
        Binding { target: content.item; property: "viewer"; value: area.viewer; when: content.item !== null }
    }
}
