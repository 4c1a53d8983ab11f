import QtQuick
import QtQuick.Templates as T
import Melodeck.Core
import Melodeck.Theme
import Melodeck.Components

// The library scope as a pill: the organisation's image, or the kind icon (all songs,
// personal, an organisation without one), the label and a caret; a tap opens the scope menu.
T.AbstractButton {
    id: chip

    property var scope: null
    property string label
    // [{ id, name, imageUrl }], where the scope's organisation is looked up.
    property var organizations: []
    property var handler: null

    readonly property bool all: scope === null || scope === undefined
    readonly property bool personal: !all && scope === -1
    readonly property string logoUrl: LibraryScope.logoUrl(scope, organizations)

    hoverEnabled: true
    leftPadding: 6
    rightPadding: 12
    implicitHeight: 34
    implicitWidth: Math.min(360, row.implicitWidth + leftPadding + rightPadding)
    Behavior on implicitWidth { NumberAnimation { duration: Motion.ms(180) } }
    onClicked: if (handler) handler()

    background: Rectangle {
        radius: height / 2
        color: Qt.rgba(1, 1, 1, 0.06)
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.08)
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: AppTheme.overlayColor(chip.down, chip.hovered, chip.visualFocus)
        }
    }
    contentItem: Item {
        Row {
            id: row
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            Rectangle {
                width: 22
                height: 22
                radius: 11
                color: chip.all ? Qt.rgba(0x6C / 255, 0x63 / 255, 1, 0.16) : Qt.rgba(1, 1, 1, 0.06)
                ApiCircularImage {
                    objectName: "songsScopeImage"
                    anchors.fill: parent
                    size: 22
                    url: chip.logoUrl
                    // Nothing while an image loads; the kind's icon when there is none.
                    placeholder: ApiImages.hasImage(chip.logoUrl) ? null : kindIcon
                }
                Component {
                    id: kindIcon
                    Item {
                        AppIcon {
                            anchors.centerIn: parent
                            glyph: chip.all ? Glyphs.scopeAll : chip.personal ? Glyphs.scopePersonal
                                                                              : Glyphs.scopeOrganization
                            size: 13
                            color: Qt.rgba(1, 1, 1, 0.84)
                        }
                    }
                }
            }
            AppText {
                objectName: "songsScopeLabel"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, 360 - 80)
                text: chip.label
                textStyle: AppTextStyles.with(AppTextStyles.labelMedium, { weight: 700 })
                color: "#F0F0FF"
                elide: Text.ElideRight
            }
            AppIcon {
                anchors.verticalCenter: parent.verticalCenter
                glyph: Glyphs.caretDown
                size: 12
                color: "#B0B0CC"
            }
        }
    }
}
