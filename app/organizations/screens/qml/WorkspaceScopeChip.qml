import QtQuick
import Melodeck.Core
import Melodeck.Theme
import Melodeck.Components

// A library area's scope: a pill with the scope's picture, its name and a caret; a tap picks
// another scope.
Rectangle {
    id: chip

    property string label
    property string kind: "all"
    property string imageUrl
    property var tapHandler: null

    implicitWidth: Math.min(360, row.implicitWidth + 20)
    implicitHeight: 34
    radius: 17
    color: Qt.rgba(1, 1, 1, 0.06)
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.1)
    Behavior on implicitWidth { NumberAnimation { duration: Motion.ms(180) } }

    Row {
        id: row
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        Rectangle {
            width: 22; height: 22; radius: 11
            anchors.verticalCenter: parent.verticalCenter
            color: chip.kind === "all" ? AppTheme.withOpacity(Accent.primary, 0.3) : Qt.rgba(1, 1, 1, 0.1)
            ApiCircularImage {
                anchors.fill: parent
                visible: chip.kind === "organization" && ApiImages.hasImage(chip.imageUrl)
                url: chip.imageUrl
                size: 22
            }
            AppIcon {
                anchors.centerIn: parent
                visible: !(chip.kind === "organization" && ApiImages.hasImage(chip.imageUrl))
                glyph: chip.kind === "all" ? Glyphs.scopeAll
                     : chip.kind === "personal" ? Glyphs.scopePersonal : Glyphs.scopeOrganization
                size: 13
            }
        }
        AppText {
            objectName: "scopeChipLabel"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, 360 - 80)
            text: chip.label
            textStyle: AppTextStyles.labelLarge
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            glyph: Glyphs.caretDown
            size: 14
            color: AppTheme.textSecondary
        }
    }
    MouseArea {
        anchors.fill: parent
        enabled: chip.tapHandler !== null
        onClicked: chip.tapHandler()
    }
}
