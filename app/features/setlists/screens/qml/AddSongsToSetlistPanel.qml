import QtQuick
import QtQuick.Window
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Setlists

// The song picker's live add embedded in a host screen: as a side panel, a bottom panel or
// a popover. The chosen draft { songId, position } goes to `onLiveSongPicked`; the panel
// stays until its host removes it.
Rectangle {
    id: panel
    objectName: "addSongsToSetlistPanel"

    property var setlistId: null
    property var organizationId: null
    property var existingSongs: []
    property bool liveMode: true
    property bool embeddedSidePanel: false
    property bool popover: false
    property var onLiveSongPicked: null
    property var onClose: null
    // The popover's list: 34 % of the window's height.
    property real windowHeight: Window.height > 0 ? Window.height : 800
    readonly property bool fills: embeddedSidePanel || !popover
    readonly property alias picker: picker
    readonly property bool mobile: ControlMetrics.isMobile(width)

    color: embeddedSidePanel || popover ? "#27274A" : "transparent"
    radius: popover ? 20 : 0
    border.width: popover ? 1 : 0
    border.color: Qt.rgba(1, 1, 1, 0.1)
    clip: popover
    implicitHeight: fills ? 0 : column.implicitHeight

    AddSongsToSetlistDialogState {
        id: picker
        setlistId: panel.setlistId
        organizationId: panel.organizationId
        existingSongs: panel.existingSongs
        liveMode: panel.liveMode
        liveAddAtPosition: true
        embedded: true
        onLivePicked: draft => { if (panel.onLiveSongPicked) panel.onLiveSongPicked(draft) }
    }
    Rectangle {
        visible: panel.embeddedSidePanel
        width: 1
        height: parent.height
        color: Qt.rgba(1, 1, 1, 0.1)
    }

    Column {
        id: column
        x: 16
        width: parent.width - 32
        spacing: 12
        Item { width: 1; height: 4 }
        Row {
            width: parent.width
            AppText {
                width: parent.width - 40
                anchors.verticalCenter: parent.verticalCenter
                text: Tr.t("sets.live_add_song_title")
                textStyle: AppTextStyles.titleMedium
                color: "white"
                elide: Text.ElideRight
            }
            AppIconButton {
                objectName: "songPickerPanelClose"
                plain: true
                size: 40
                iconGlyph: Icons.clear
                handler: () => { if (panel.onClose) panel.onClose() }
            }
        }
        Rectangle { width: parent.width; height: 1; color: Qt.rgba(1, 1, 1, 0.1) }
        SetlistSongPickerBody {
            id: pickerBody
            width: parent.width
            picker: panel.picker
            panelFilters: true
            listHeight: panel.fills
                        ? Math.max(120, panel.height - pickerBody.y - pickerBody.aboveListHeight
                                        - 2 * column.spacing - 1 - footer.height)
                        : panel.windowHeight * 0.34
        }
        Rectangle { width: parent.width; height: 1; color: Qt.rgba(1, 1, 1, 0.1) }
        Column {
            id: footer
            width: parent.width
            spacing: 12
            SetlistLivePositionRow { picker: panel.picker; width: parent.width }
            AppButton {
                objectName: "songPickerPanelAdd"
                anchors.right: parent.right
                width: panel.mobile ? parent.width : implicitWidth
                label: Tr.t("common.add")
                handler: picker.hasChanges ? () => picker.save() : null
            }
            Item { width: 1; height: 8 }
        }
    }
}
