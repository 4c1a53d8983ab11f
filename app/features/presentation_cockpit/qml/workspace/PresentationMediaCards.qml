import QtQuick
import QtQuick.Controls
import Melodeck.Components
import Melodeck.PresentationCockpit

// The library's cards: a list on phone-sized windows, else a grid of four, three, two or one
// column; cards come and go by their key (320 ms, at once under reduced motion).
Item {
    id: cards

    required property PresentationMediaLibraryPanelState library
    property bool panelMode: false
    property Component empty: null

    readonly property bool mobile: ResponsiveContext.isMobile(Window.width)
    readonly property real cardWidth: mobile ? width : library.cardWidth(width)

    objectName: "presentationMediaCards"

    AnimatedItemModel {
        id: rows
        items: cards.library.entries
        itemId: entry => entry.key
    }

    GridView {
        id: grid
        objectName: "mediaCardGrid"
        anchors.fill: parent
        visible: cards.library.entries.length > 0
        clip: true
        rightMargin: cards.mobile ? 0 : 4
        bottomMargin: cards.mobile ? 24 : 14
        cellWidth: cards.mobile ? width : cards.cardWidth + 12
        cellHeight: cards.library.cardHeight(cards.cardWidth) + 12
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        model: rows
        add: Transition {
            NumberAnimation { properties: "opacity"; from: 0; to: 1; duration: Motion.ms(320); easing.type: Easing.InOutQuad }
        }
        remove: Transition {
            NumberAnimation { properties: "opacity"; to: 0; duration: Motion.ms(320); easing.type: Easing.InOutQuad }
        }
        displaced: Transition {
            NumberAnimation { properties: "x,y"; duration: Motion.ms(200); easing.type: Easing.OutCubic }
        }
        delegate: Item {
            required property var modelData
            width: grid.cellWidth
            height: grid.cellHeight
            MediaCard {
                width: cards.cardWidth
                height: parent.height - 12
                entry: modelData
                panelMode: cards.panelMode
                selectionMode: cards.library.selectedCount > 0
                manage: cards.library.canManage
                enabled_: !cards.library.busy && !cards.library.uploadBusy
                tapHandler: cards.library.tapCard.bind(cards.library, modelData.mediaId)
                renameHandler: cards.library.renameOne.bind(cards.library, modelData.mediaId)
                deleteHandler: cards.library.deleteOne.bind(cards.library, modelData.mediaId)
                retryHandler: cards.library.uploadBusy ? null : cards.library.retryUpload.bind(cards.library, modelData.itemId)
            }
        }
    }

    Loader {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 48
        width: Math.min(parent.width, 380)
        visible: cards.library.entries.length === 0
        sourceComponent: cards.empty
    }
}
