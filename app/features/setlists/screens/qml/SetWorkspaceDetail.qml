import QtQuick
import QtQuick.Controls
import Melodeck.Setlists

// The open set list's page over the board.
Item {
    id: page
    objectName: "setWorkspaceDetail_" + setlistId

    property var setlistId: -1
    property string initialTitle
    property var initialSummary
    property bool isActive: false
    property var closeHandler: null

    SetlistDetailScreen {
        id: detail
        objectName: "setDetailContent_" + page.setlistId
        anchors.fill: parent
        setlistId: page.setlistId
        setlist: page.initialSummary
        closeHandler: page.closeHandler
    }
}
