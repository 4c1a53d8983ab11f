import QtQuick
import Melodeck.Localization
import Melodeck.Theme

// Whether the system lets the application show push notifications; `look` is the state's
// pushTile (title and description keys, tone colour, alert border, glyph). No action.
Rectangle {
    id: tile
    objectName: "pushPermissionTile"

    property var look: ({})
    default property alias extra: below.data

    readonly property color tone: look.color || "#8585A5"
    readonly property int glyphCode: ({
        checking: 0xE66A, unknown: 0xE4E2, enabled: 0xE0CE, quiet: 0xE5EE, disabled: 0xE0D4,
        not_determined: 0xE5E8, unsupported: 0xE1E0, microphone: 0xE326, microphone_off: 0xE328
    })[look.glyph || "unknown"] || 0xE4E2

    width: parent ? parent.width : 360
    implicitHeight: Math.max(iconBox.height, texts.implicitHeight) + 28
    radius: 14
    color: Qt.rgba(1, 1, 1, 0.035)
    border.width: 1
    border.color: look.alertBorder ? Qt.rgba(tone.r, tone.g, tone.b, 0.28) : Qt.rgba(1, 1, 1, 0.09)

    Rectangle {
        id: iconBox
        x: 14
        y: 14
        width: 38
        height: 38
        radius: 11
        color: Qt.rgba(tile.tone.r, tile.tone.g, tile.tone.b, 0.15)
        AppIcon {
            objectName: "permissionTileIcon"
            anchors.centerIn: parent
            glyph: tile.glyphCode
            size: 21
            color: tile.tone
        }
    }
    Column {
        id: texts
        anchors.left: iconBox.right
        anchors.leftMargin: 12
        anchors.right: parent.right
        anchors.rightMargin: 14
        y: 14
        spacing: 3
        AppText {
            objectName: "permissionTileTitle"
            width: parent.width
            text: tile.look.titleKey ? Tr.t(tile.look.titleKey) : ""
            wrapMode: Text.Wrap
            textStyle: AppTextStyles.with(AppTextStyles.titleSmall, { weight: 800 })
            color: "#F0F0FF"
        }
        AppText {
            objectName: "permissionTileDescription"
            width: parent.width
            text: tile.look.descriptionKey ? Tr.t(tile.look.descriptionKey) : ""
            wrapMode: Text.Wrap
            textStyle: AppTextStyles.with(AppTextStyles.bodySmall, { lineHeight: 1.3 })
            color: "#B0B0CC"
        }
        Column {
            id: below
            width: parent.width
        }
    }
}
