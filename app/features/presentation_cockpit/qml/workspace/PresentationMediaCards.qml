import QtQuick
import QtQuick.Controls
import Melodeck.Components
import Melodeck.PresentationCockpit

// The library's cards: a list of full-width cards on phone-sized windows, else a grid of
// four, three, two or one column; cards come and go by their key (320 ms, at once under
// reduced motion). The empty view comes back only once the last cards have gone. Pulled down
// past 112 px, either view reads the library again and waits for it.
Item {
    id: cards

    required property PresentationMediaLibraryPanelState library
    property bool panelMode: false
    property Component empty: null

    readonly property bool mobile: ResponsiveContext.isMobile(Window.width)
    readonly property real cardWidth: mobile ? width : library.cardWidth(width)

    objectName: "presentationMediaCards"

    // A pull's refresh: ends when the library has been read again (a failure shows its error).
    readonly property var refreshAction: () => new Promise(resolve => {
        const done = () => { cards.library.refreshFinished.disconnect(done); resolve(true) }
        cards.library.refreshFinished.connect(done)
        cards.library.refresh()
    })

    component Card: MediaCard {
        panelMode: cards.panelMode
        selectionMode: cards.library.selectedCount > 0
        manage: cards.library.canManage
        enabled_: !cards.library.busy && !cards.library.uploadBusy
        tapHandler: cards.library.tapCard.bind(cards.library, entry.mediaId)
        renameHandler: cards.library.renameOne.bind(cards.library, entry.mediaId)
        deleteHandler: cards.library.deleteOne.bind(cards.library, entry.mediaId)
        retryHandler: cards.library.uploadBusy ? null : cards.library.retryUpload.bind(cards.library, entry.itemId)
    }

    // Made when the cards first show, so the cards of the first load come without an entry.
    Loader {
        anchors.fill: parent
        active: cards.visible && cards.mobile
        sourceComponent: AnimatedItemList {
            id: list
            objectName: "mediaCardList"
            clip: true
            interactive: true
            duration: 320
            rowSpacing: 12
            bottomMargin: 24
            items: cards.library.entries
            itemId: entry => entry.key
            ScrollBar.vertical: ScrollBar {}
            readonly property real pulled: Math.max(0, originY - contentY - topMargin)
            readonly property bool armed: pulled >= 112
            readonly property bool refreshing: listPull.refreshing
            readonly property real progress: ControlMetrics.refreshProgress(pulled, 112)
            boundsBehavior: Flickable.DragOverBounds
            topMargin: refreshing ? 72 : 0
            PullToRefreshController { id: listPull; action: cards.refreshAction }
            onDraggingVerticallyChanged: if (!draggingVertically && armed) listPull.refresh()
            PullToRefreshIndicator { parent: list; view: list; z: 5 }
            rowDelegate: Component {
                Card {
                    property var modelData
                    width: list.width
                    height: cards.library.cardHeight(list.width)
                    entry: modelData
                }
            }
        }
    }

    Loader {
        anchors.fill: parent
        active: cards.visible && !cards.mobile
        sourceComponent: GridView {
            id: grid
            objectName: "mediaCardGrid"
            clip: true
            rightMargin: 4
            bottomMargin: 14
            cellWidth: cards.cardWidth + 12
            cellHeight: cards.library.cardHeight(cards.cardWidth) + 12
            boundsBehavior: Flickable.DragOverBounds
            ScrollBar.vertical: ScrollBar {}
            readonly property real pulled: Math.max(0, originY - contentY - topMargin)
            readonly property bool armed: pulled >= 112
            readonly property bool refreshing: gridPull.refreshing
            readonly property real progress: ControlMetrics.refreshProgress(pulled, 112)
            topMargin: refreshing ? 72 : 0
            PullToRefreshController { id: gridPull; action: cards.refreshAction }
            onDraggingVerticallyChanged: if (!draggingVertically && armed) gridPull.refresh()
            PullToRefreshIndicator { parent: grid; view: grid; z: 5 }
            model: AnimatedItemModel {
                items: cards.library.entries
                itemId: entry => entry.key
            }
            add: Transition {
                NumberAnimation { properties: "opacity"; from: 0; to: 1; duration: Motion.ms(320); easing.type: Easing.InOutQuad }
                NumberAnimation { properties: "scale"; from: 0.92; to: 1; duration: Motion.ms(320); easing.type: Easing.InOutQuad }
            }
            remove: Transition {
                NumberAnimation { properties: "opacity"; to: 0; duration: Motion.ms(320); easing.type: Easing.InOutQuad }
                NumberAnimation { properties: "scale"; to: 0.92; duration: Motion.ms(320); easing.type: Easing.InOutQuad }
            }
            displaced: Transition {
                NumberAnimation { properties: "x,y"; duration: Motion.ms(200); easing.type: Easing.OutCubic }
            }
            delegate: Item {
                required property var modelData
                width: grid.cellWidth
                height: grid.cellHeight
                Card {
                    width: cards.cardWidth
                    height: parent.height - 12
                    entry: modelData
                }
            }
        }
    }

    Loader {
        objectName: "mediaCardsEmptyView"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 48
        width: Math.min(parent.width, 380)
        visible: opacity > 0
        opacity: cards.library.emptyShown ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: Motion.ms(320); easing.type: Easing.InOutQuad } }
        sourceComponent: cards.empty
    }
}
