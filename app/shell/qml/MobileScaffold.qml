import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Shell

// The phone layout: the tab stack fills the screen under a translucent bottom bar of five
// items spread evenly.
Item {
    id: scaffold
    objectName: "mobileScaffold"

    property MainScreenState mainState

    MainTabStack {
        anchors.fill: parent
        mainState: scaffold.mainState
        large: false
    }

    Rectangle {
        id: bar
        objectName: "bottomBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        // 64 plus the bottom safe inset, which desktop windows do not have.
        height: 64
        color: Qt.rgba(0.05, 0.05, 0.1, 0.86)

        Rectangle {
            width: parent.width
            height: 1
            color: Qt.rgba(1, 1, 1, 0.08)
        }

        Row {
            id: items
            readonly property real gap: Math.max(0, (bar.width - 5 * 64) / 6)
            x: gap
            height: parent.height
            spacing: gap

            Repeater {
                model: [
                    { key: "nav.home", tab: 0, glyph: 0xE2C2 },
                    { key: "nav.songs", tab: 1, glyph: 0xE340 },
                    { key: "nav.songbooks", tab: 3, glyph: 0xE758 },
                    { key: "nav.sets", tab: 2, glyph: 0xE6AA },
                    { key: "nav.profile", tab: 4, glyph: 0xE4C2 }
                ]
                NavBarItem {
                    required property var modelData
                    objectName: "navItem" + modelData.tab
                    label: Tr.t(modelData.key)
                    glyph: modelData.glyph
                    labelRoom: 64 + items.gap
                    selected: scaffold.mainState.selectedTab === modelData.tab
                    user: modelData.tab === 4 ? scaffold.mainState.user : null
                    onClicked: scaffold.mainState.selectTab(modelData.tab)
                }
            }
        }
    }
}
