import QtQuick

// Beside an open bottom or tablet panel a tap closes it, or switches to the tool whose
// button it hits (within 8 px); the song below keeps scrolling.
Item {
    id: barrier
    objectName: "songPreviewToolsBarrier"
    property var viewer
    property Item toolbar: null
    visible: viewer && viewer.tools.showsDismissibleBottomToolsBarrier

    TapHandler {
        onTapped: eventPoint => {
            const position = eventPoint.position
            if (barrier.viewer.tools.toolsForm === "tablet" && barrier.viewer.tools.bottomToolsPanelActive && barrier.toolbar) {
                const targets = barrier.toolbar.switchTargets()
                const rects = targets.map(target => {
                    const corner = target.item.mapToItem(barrier, 0, 0)
                    return Qt.rect(corner.x, corner.y, target.item.width, target.item.height)
                })
                const hit = barrier.viewer.tools.switchTargetAt(rects, position.x, position.y)
                if (hit >= 0) {
                    targets[hit].open()
                    return
                }
            }
            barrier.viewer.tools.closeBottomPanel()
        }
    }
}
