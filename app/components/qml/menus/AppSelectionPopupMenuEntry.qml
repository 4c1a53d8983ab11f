import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components

// The content of a selection menu: sections of option cards around a pending selection,
// stacked or side by side, and (unless a press applies at once) a footer with Apply and an
// optional Reset. `leading` is a caller's view over the sections, built with the entry as
// `entry` (entry.selected, entry.setSelected(value)).
Column {
    id: entry

    property var selected
    property var sections: []
    property bool applyOnOptionPressed: false
    property bool horizontal: false
    property int columns: 1
    property bool hasReset: false
    property var resetValue
    property Component leading: null
    property real fixedHeight: 0
    property var isSelectedTest: (value, selection) => value === selection
    property var closeHandler: null

    function setSelected(value) { selected = value }
    function press(option) {
        const next = option.valueFor ? option.valueFor(selected) : option.value
        if (applyOnOptionPressed && closeHandler)
            closeHandler(next)
        else
            selected = next
    }

    readonly property var groups: horizontal ? PopupMenuMetrics.selectionSectionGroups(sections)
                                             : [sections.map((_, i) => i)]

    width: parent ? parent.width : 280
    height: fixedHeight

    Flickable {
        width: parent.width
        height: entry.height - (footer.visible ? footer.height : 0)
        contentHeight: content.implicitHeight + 26
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height
        clip: true
        Column {
            id: content
            x: 14
            y: 14
            width: entry.width - 28
            spacing: 14
            Loader {
                active: entry.leading !== null
                visible: active
                width: parent.width
                sourceComponent: entry.leading
                property var entry: entry
            }
            Repeater {
                model: Math.ceil(entry.groups.length / (entry.horizontal ? Math.max(1, entry.columns) : 1))
                Row {
                    id: groupRow
                    required property int index
                    readonly property int perRow: entry.horizontal ? Math.max(1, entry.columns) : 1
                    readonly property var rowGroups: entry.groups.slice(index * perRow, (index + 1) * perRow)
                    width: content.width
                    spacing: 10
                    Repeater {
                        model: groupRow.rowGroups
                        Column {
                            id: group
                            required property var modelData
                            width: (groupRow.width - 10 * (groupRow.rowGroups.length - 1)) / groupRow.rowGroups.length
                            spacing: 14
                            Repeater {
                                model: group.modelData
                                Column {
                                    id: section
                                    required property var modelData
                                    readonly property var sectionData: entry.sections[modelData]
                                    width: group.width
                                    spacing: 0
                                    AppPopupMenuSectionTitle {
                                        visible: (section.sectionData.title || "") !== ""
                                        title: section.sectionData.title || ""
                                    }
                                    Column {
                                        width: parent.width
                                        spacing: 8
                                        Repeater {
                                            model: section.sectionData.options
                                            AppSelectionPopupMenuCard {
                                                required property var modelData
                                                option: modelData
                                                selected: modelData.isSelected ? modelData.isSelected(entry.selected)
                                                                               : entry.isSelectedTest(modelData.value, entry.selected)
                                                labelText: modelData.labelFor ? modelData.labelFor(entry.selected) : modelData.label
                                                pressHandler: () => entry.press(modelData)
                                            }
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
    Column {
        id: footer
        visible: !entry.applyOnOptionPressed
        width: parent.width
        Item {
            width: parent.width
            height: 14
            Rectangle { x: 12; width: parent.width - 24; height: 1; anchors.verticalCenter: parent.verticalCenter; color: Qt.rgba(1, 1, 1, 0.09) }
        }
        Item {
            width: parent.width
            height: 48
            AppTextButton {
                objectName: "selectionReset"
                x: 12
                y: 2
                visible: entry.hasReset
                label: Tr.t("common.reset")
                iconGlyph: Glyphs.reset
                iconSize: 16
                foregroundColor: "#B0B0CC"
                handler: () => entry.selected = entry.resetValue
            }
            AppButton {
                objectName: "selectionApply"
                anchors.right: parent.right
                anchors.rightMargin: 12
                y: 2
                label: Tr.t("common.apply")
                buttonHeight: 34
                horizontalPadding: 16
                handler: () => { if (entry.closeHandler) entry.closeHandler(entry.selected) }
            }
        }
    }
}
