import QtQuick
import QtQuick.Templates as T
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Setlists

// A song of a set on a wide card: an accent edge, its place, title and author, and the stacked
// metadata with the drag handle at the right.
T.AbstractButton {
    id: row

    property var rowData: ({})
    property var tapHandler: null
    property var longPressHandler: null
    signal dragStarted(int index, point scenePosition)
    signal dragMoved(point scenePosition)
    signal dragEnded()

    readonly property bool selectedLook: !!rowData.selectionMode && !!rowData.selected

    objectName: "setSongWideRow"
    hoverEnabled: true
    implicitWidth: 720
    implicitHeight: Math.max(64, body.implicitHeight + 24) + 8
    onClicked: if (tapHandler) tapHandler()
    onPressAndHold: if (longPressHandler) longPressHandler()

    background: Item {
        Rectangle {
            width: row.width
            height: row.height - 8
            radius: 16
            gradient: Gradient {
                GradientStop { position: 0; color: Accent.primary }
                GradientStop { position: 1; color: Accent.secondary }
            }
            Rectangle {
                x: 4
                width: parent.width - 4
                height: parent.height
                radius: parent.radius
                color: row.selectedLook ? AppTheme.lerp("#0D0D1A", Accent.primary, 0.12)
                                        : AppTheme.lerp("#0D0D1A", "white", 0.055)
            }
            Rectangle {
                anchors.fill: parent
                radius: parent.radius
                color: AppTheme.overlayColor(row.down, row.hovered, row.visualFocus)
                border.width: row.selectedLook ? 1.5 : 1
                border.color: row.selectedLook ? AppTheme.withOpacity(Accent.primary, 0.58) : Qt.rgba(1, 1, 1, 0.07)
            }
        }
    }
    contentItem: Item {
        Row {
            id: body
            x: 16
            width: row.width - 24
            height: row.height - 8
            spacing: 12
            SetSongOrderBadge {
                anchors.verticalCenter: parent.verticalCenter
                orderText: row.rowData.orderText || ""
                selectionMode: !!row.rowData.selectionMode
                selected: !!row.rowData.selected
            }
            Column {
                width: parent.width - x - metadata.width - 12
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                AppText {
                    objectName: "setSongWideTitle"
                    width: parent.width
                    text: row.rowData.title || ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    textStyle: AppTextStyles.with(AppTextStyles.bodyMedium, { weight: 700 })
                    color: "#F0F0FF"
                }
                AppText {
                    objectName: "setSongWideAuthor"
                    width: parent.width
                    text: row.rowData.author ? row.rowData.author : "-"
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    textStyle: AppTextStyles.metadata(AppTheme.textSecondary, false)
                }
            }
            Row {
                id: metadata
                objectName: "setSongWideMetadata"
                visible: row.rowData.hasWideMetadata || row.rowData.reorderable
                width: visible ? implicitWidth : 0
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                SetSongMetadataRibbon {
                    width: Math.min(naturalWidth, 320)
                    anchors.verticalCenter: parent.verticalCenter
                    entries: row.rowData.metadata || []
                    stacked: true
                    alignEnd: true
                }
                SetSongReorderHandle {
                    visible: !!row.rowData.reorderable
                    enabled: !row.rowData.selectionMode
                    anchors.verticalCenter: parent.verticalCenter
                    index: row.rowData.displayIndex || 0
                    onDragStarted: (index, position) => row.dragStarted(index, position)
                    onDragMoved: position => row.dragMoved(position)
                    onDragEnded: row.dragEnded()
                }
            }
        }
    }
}
