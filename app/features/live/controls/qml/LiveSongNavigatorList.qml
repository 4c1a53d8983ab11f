import QtQuick
import Melodeck.Components
import Melodeck.Localization
import Melodeck.Theme

// The set's songs in running order with the chosen one marked; a tap chooses (refused for a
// follower in sync). The marked row comes to 30 % of the view below its top.
ListView {
    id: list
    objectName: "liveSongNavigatorList"
    property var live
    property var viewer
    // The panel's apply applies the layer's choice; the dialog keeps its own.
    property bool ownChoice: false
    property int choice: -1
    readonly property int selectedIndex: ownChoice ? choice : (live ? live.navigation.selection : -1)

    model: live ? live.navigation.entries : []
    spacing: 6
    clip: true
    implicitHeight: live ? live.navigation.panelBodyHeight(Window.height) : 0

    function reveal(animated) {
        const target = Math.max(0, Math.min((selectedIndex > 0 ? selectedIndex * 56 : 0) - 0.3 * height,
                                            Math.max(0, contentHeight - height)))
        if (Math.abs(contentY - target) < 1)
            return
        revealAnimation.stop()
        if (animated && Motion.ms(220) > 0) {
            revealAnimation.to = target
            revealAnimation.start()
        } else {
            contentY = target
        }
    }
    NumberAnimation { id: revealAnimation; target: list; property: "contentY"; duration: Motion.ms(220); easing.type: Easing.OutCubic }
    onSelectedIndexChanged: Qt.callLater(() => list.reveal(true))
    Component.onCompleted: Qt.callLater(() => list.reveal(false))

    delegate: Rectangle {
        id: row
        required property var modelData
        readonly property bool marked: modelData.index === list.selectedIndex
        objectName: "live-song-row-" + modelData.index
        width: list.width
        height: 50
        radius: 14
        color: marked ? Qt.rgba(Accent.primary.r, Accent.primary.g, Accent.primary.b, 0.24) : Qt.rgba(1, 1, 1, 0.04)
        border.width: marked ? 1 : 0
        border.color: Accent.primary
        Accessible.role: Accessible.Button
        Accessible.name: modelData.title
        Accessible.selected: marked
        Row {
            anchors.fill: parent
            anchors.leftMargin: 10
            anchors.rightMargin: 12
            spacing: 12
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 30
                height: 30
                radius: 8
                color: Qt.rgba(1, 1, 1, 0.08)
                AppText { anchors.centerIn: parent; text: String(row.modelData.index + 1); textStyle: AppTextStyles.labelLarge }
            }
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 30 - 22 - 24
                text: row.modelData.title
                maximumLineCount: 2
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                textStyle: AppTextStyles.bodyLarge
            }
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 22
                height: 22
                radius: 11
                color: row.marked ? Accent.primary : "transparent"
                border.width: 2
                border.color: row.marked ? Accent.primary : "#5A5A78"
                AppIcon { anchors.centerIn: parent; visible: row.marked; glyph: LiveControlsStyle.check; size: 14; color: Accent.contrast }
            }
        }
        MouseArea {
            anchors.fill: parent
            onClicked: {
                if (!list.live.navigation.select(row.modelData.index))
                    return
                if (list.ownChoice)
                    list.choice = row.modelData.index
            }
        }
    }
}
