import QtQuick
import Melodeck.Theme
import Melodeck.Components

// One row of a checklist: an optional leading view, a title with an optional subtitle and
// the round tick (or a trailing icon). A disabled row is dimmed and takes no taps.
AppSurfaceCard {
    id: tile

    property string title
    property string subtitle
    property Component leading: null
    // What the leading view draws, read by it as `parent.leadingData`.
    property var leadingData: null
    property bool tileEnabled: true
    property bool showCheckbox: true
    property int trailingIcon: 0
    property var tapHandler: null

    width: parent ? parent.width : implicitWidth
    leftPadding: 16
    rightPadding: 16
    padding: 12
    radius: 16
    emphasizeSelectedBorder: true
    handler: tileEnabled ? tapHandler : null
    opacity: tileEnabled ? 1 : 0.45

    Row {
        width: tile.availableWidth
        spacing: 12
        Loader {
            id: leadingLoader
            readonly property var leadingData: tile.leadingData
            active: tile.leading !== null
            visible: active
            sourceComponent: tile.leading
            anchors.verticalCenter: parent.verticalCenter
        }
        Column {
            width: parent.width - (leadingLoader.active ? leadingLoader.width + 12 : 0) - 34
            spacing: 2
            anchors.verticalCenter: parent.verticalCenter
            AppText {
                width: parent.width
                text: tile.title
                wrapMode: Text.Wrap
                textStyle: AppTextStyles.with(AppTextStyles.bodyMedium, { weight: 700 })
                color: "white"
            }
            AppText {
                visible: tile.subtitle !== ""
                width: parent.width
                text: tile.subtitle
                wrapMode: Text.Wrap
                textStyle: AppTextStyles.with(AppTextStyles.bodySmall, { size: 13 })
                color: "#8585A5"
            }
        }
        Rectangle {
            visible: tile.showCheckbox
            width: 22
            height: 22
            radius: 11
            anchors.verticalCenter: parent.verticalCenter
            color: tile.selected ? Accent.primary : "transparent"
            border.width: 2
            border.color: tile.selected ? Accent.primary : Qt.rgba(1, 1, 1, 0.15)
            AppIcon {
                anchors.centerIn: parent
                visible: tile.selected
                glyph: Glyphs.check
                size: 14
                color: AppTheme.maxContrast([Accent.primary])
            }
        }
        AppIcon {
            visible: !tile.showCheckbox && tile.trailingIcon !== 0
            glyph: tile.trailingIcon
            size: 22
            color: "#8585A5"
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
