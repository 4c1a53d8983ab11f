import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Setlists

// The songs pane while the set's access policy loads: the same header, dimmed, over seven
// shimmering rows.
WorkspacePanel {
    id: skeleton
    objectName: "setSongsPanelSkeleton"

    property var restrictedHandler: null

    padding: 0
    clip: true

    Item {
        id: header
        width: parent.width
        height: 64
        SectionTitle {
            anchors.left: parent.left
            anchors.leftMargin: 18
            anchors.verticalCenter: parent.verticalCenter
            label: Tr.t("sets.songs")
        }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            Repeater {
                model: [{ key: "common.select", glyph: 0xEADC }, { key: "common.add", glyph: 0xE3D4 }]
                WorkspacePillButton {
                    required property var modelData
                    label: Tr.t(modelData.key)
                    iconGlyph: modelData.glyph
                    opacity: 0.45
                    handler: () => { if (skeleton.restrictedHandler) skeleton.restrictedHandler() }
                }
            }
        }
    }
    Rectangle {
        id: divider
        anchors.top: header.bottom
        width: parent.width
        height: 1
        color: Qt.rgba(1, 1, 1, 0.07)
    }
    SkeletonAnimation {
        anchors.top: divider.bottom
        anchors.topMargin: 10
        x: 12
        width: parent.width - 24
        height: 7 * 72
        Column {
            width: parent.width
            spacing: 8
            Repeater {
                model: 7
                SkeletonBox { width: parent.width; height: 64; radius: 14 }
            }
        }
    }
}
