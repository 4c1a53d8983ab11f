import QtQuick
import Melodeck.Theme
import Melodeck.Components

// The side panel beside the song from 1200 px. It slides in and out (its width between 0 and
// 380 over 240 ms, its content pinned to its right edge), and a tool that takes its place
// slides in from the right while it fades in.
Item {
    id: side
    objectName: "songPreviewWideToolsPanel"
    property var viewer
    property var diagramFocus: null
    readonly property string panel: viewer ? viewer.tools.wideToolsPanel : ""
    // The open tool, or while the panel closes the one it held.
    property string shownPanel: ""
    // How far the tool shown has come in, 0 to 1.
    property real entering: 1

    width: viewer && viewer.tools.showsWideToolsPanel ? 380 : 0
    visible: width > 0
    clip: true
    Behavior on width { NumberAnimation { duration: 240; easing.type: Easing.InOutCubic } }

    // A frame built while a tool is open (a new song) shows it at once.
    Component.onCompleted: shownPanel = panel
    onPanelChanged: {
        if (panel === "" || panel === shownPanel)
            return
        shownPanel = panel
        enter.restart()
    }
    NumberAnimation {
        id: enter
        target: side
        property: "entering"
        from: 0
        to: 1
        duration: 240
        easing.type: Easing.OutCubic
    }

    Rectangle {
        id: card
        x: side.width - width
        width: 380
        height: side.height
        color: "#141427"
        Rectangle { width: 1; height: parent.height; color: Qt.rgba(1, 1, 1, 0.08) }

        Item {
            id: content
            x: (1 - side.entering) * card.width
            width: card.width
            height: card.height
            opacity: side.entering

            Item {
                id: header
                width: parent.width
                height: SongPreviewToolTitles.drawsOwnHeader(side.shownPanel) ? 0 : 52
                visible: height > 0
                AppText {
                    x: 20
                    anchors.verticalCenter: parent.verticalCenter
                    text: SongPreviewToolTitles.title(side.shownPanel)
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
                panel: side.shownPanel
                diagramFocus: side.diagramFocus
                embeddedSidePanel: true
            }
        }
    }
}
