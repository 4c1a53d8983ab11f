import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Admin

// The active filters, each removable with one tap: on phones a scrolling row that starts
// with the sort chip, on desktop chips that grow in and shrink away, aligned to the end.
Item {
    id: bar

    property AdminDirectoryScreenState directory
    property bool phone: false
    signal sortPressed(Item anchor)

    readonly property var shownChips: directory.filterChips.filter(chip => chip.visible)
    height: phone ? 40 : Math.max(desktopChips.implicitHeight, 1)

    ListView {
        id: phoneChips
        visible: bar.phone
        anchors.fill: parent
        orientation: ListView.Horizontal
        spacing: 8
        clip: true
        model: [{ id: "admin-directory-sort", label: bar.directory.sortLabel }].concat(bar.shownChips)
        delegate: AppFilterChip {
            id: chip
            required property var modelData
            readonly property bool sortChip: modelData.id === "admin-directory-sort"
            objectName: modelData.id
            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
            label: modelData.label
            selected: true
            showSortDirection: sortChip
            ascending: bar.directory.order === "asc"
            trailingIcon: sortChip ? 0 : 0xE4F6
            handler: () => sortChip ? bar.sortPressed(chip) : bar.directory.removeFilter(modelData.id)
        }
    }
    Flow {
        id: desktopChips
        visible: !bar.phone
        width: parent.width
        layoutDirection: Qt.RightToLeft
        spacing: 8
        Behavior on height { NumberAnimation { duration: Motion.ms(180); easing.type: Easing.OutCubic } }
        Repeater {
            model: bar.directory.filterChips.slice().reverse()
            AnimatedRemovableFilterChip {
                required property var modelData
                objectName: modelData.id
                visibleChip: modelData.visible
                label: modelData.label
                removeHandler: () => bar.directory.removeFilter(modelData.id)
            }
        }
    }
}
