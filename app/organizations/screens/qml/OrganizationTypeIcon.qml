import QtQuick
import Melodeck.Theme
import Melodeck.Organizations

// A type's icon in a rounded square; `type` is the wire value.
Rectangle {
    id: icon

    property string type: "CHURCH"
    property bool highlighted: false
    property real size: 36

    width: size
    height: size
    radius: size > 32 ? 11 : 8
    color: Qt.rgba(1, 1, 1, highlighted ? 0.08 : 0.05)
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.08)

    AppIcon {
        anchors.centerIn: parent
        glyph: OrganizationTypes.glyph(icon.type)
        size: icon.size > 32 ? 20 : 14
        color: icon.highlighted ? AppTheme.textPrimary : AppTheme.textSecondary
    }
}
