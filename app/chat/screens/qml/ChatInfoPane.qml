import QtQuick
import QtQuick.Controls as C
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Chat

// A conversation's information as a page over its pane (the workspace's and the set list's):
// a back button and the title over the content, a set's in two columns from 760 px. Its hosts
// close it.
Rectangle {
    id: pane
    objectName: "chatInfoPane"

    property var target: ({})
    property string title
    property var dmAvailability: ({ isAvailable: true })
    property var backHandler: null
    property var openSetHandler: null

    readonly property bool split: infoState.kind === "SETLIST" && width >= 760

    color: "transparent"

    ChatInfoState {
        id: infoState
        target: pane.target
        title: pane.title
        dmAvailability: pane.dmAvailability
    }

    Item {
        id: header
        width: parent.width
        height: 66
        Row {
            x: 18
            y: 14
            width: parent.width - 36
            spacing: 12
            AppIconButton {
                objectName: "chatInfoPaneBack"
                size: 40
                iconSize: 17
                iconGlyph: ChatScreenGlyphs.back
                toolTipText: Tr.t("chat.back")
                backgroundColor: Qt.rgba(1, 1, 1, 0.06)
                borderColor: Qt.rgba(1, 1, 1, 0.08)
                handler: pane.backHandler
            }
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 52
                text: Tr.t("chat.info_title")
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                textStyle: AppTextStyles.with(AppTextStyles.titleLarge, { weight: 800 })
                color: "#F0F0FF"
            }
        }
    }
    Rectangle {
        id: divider
        anchors.top: header.bottom
        width: parent.width
        height: 1
        color: Qt.rgba(1, 1, 1, 0.09)
    }
    Item {
        anchors.top: divider.bottom
        anchors.bottom: parent.bottom
        width: parent.width

        ChatInfoBody {
            objectName: "chatInfoPaneSplit"
            visible: pane.split
            anchors.fill: parent
            splitLayout: true
            paneHeight: height
            info: infoState
            showOpenSet: true
            openSetHandler: pane.openSetHandler
        }
        Flickable {
            objectName: "chatInfoPaneList"
            visible: !pane.split
            anchors.fill: parent
            clip: true
            contentWidth: width
            contentHeight: column.implicitHeight
            boundsBehavior: Flickable.DragOverBounds
            Column {
                id: column
                width: parent.width
                ChatInfoHeaderBlock {
                    x: 20
                    width: parent.width - 40
                    topPadding: 20
                    bottomPadding: 20
                    info: infoState
                }
                ChatInfoBody {
                    width: parent.width
                    info: infoState
                    showOpenSet: true
                    openSetHandler: pane.openSetHandler
                }
            }
        }
    }
}
