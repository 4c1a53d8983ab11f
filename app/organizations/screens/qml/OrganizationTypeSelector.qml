import QtQuick
import QtQuick.Templates as T
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Organizations

// The type field of the create and edit dialogs; a tap opens the picker, and a different
// type chosen there reaches `changeHandler`.
T.AbstractButton {
    id: selector
    objectName: "organizationTypeSelector"

    property string type: "BAND"
    property var changeHandler: null

    function pick() {
        AppDialogs.showAppDialog(picker, {
            title: Tr.t("organization.type.label"),
            options: OrganizationTypes.entries(selector.type).map(entry => ({
                value: entry.value,
                title: entry.label,
                leading: icons.createObject(selector, { type: entry.value, highlighted: entry.selected }).leading,
                selected: entry.selected
            }))
        }).then(chosen => {
            if (chosen !== undefined && chosen !== selector.type && selector.changeHandler)
                selector.changeHandler(chosen)
        })
    }

    implicitHeight: Math.max(40, row.implicitHeight + 16)
    implicitWidth: 240
    onClicked: pick()

    Component { id: picker; PremiumChecklistDialog { objectName: "organizationTypePicker"; maxWidth: 360 } }
    Component {
        id: icons
        QtObject {
            id: holder
            property string type
            property bool highlighted
            readonly property Component leading: Component {
                OrganizationTypeIcon { type: holder.type; highlighted: holder.highlighted; size: 36 }
            }
        }
    }

    background: Rectangle {
        radius: 12
        color: Qt.rgba(1, 1, 1, 0.045)
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.08)
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: AppTheme.overlayColor(selector.down, selector.hovered, selector.visualFocus)
        }
    }
    contentItem: Item {
        Row {
            id: row
            x: 10
            width: parent.width - 20
            spacing: 10
            anchors.verticalCenter: parent.verticalCenter
            OrganizationTypeIcon {
                type: selector.type
                highlighted: true
                size: 24
                anchors.verticalCenter: parent.verticalCenter
            }
            AppText {
                objectName: "organizationTypeLabel"
                width: parent.width - 24 - 20 - 2 * parent.spacing
                anchors.verticalCenter: parent.verticalCenter
                text: OrganizationTypes.label(selector.type)
                elide: Text.ElideRight
                maximumLineCount: 1
                textStyle: AppTextStyles.bodyMedium
                color: AppTheme.textPrimary
            }
            AppIcon {
                anchors.verticalCenter: parent.verticalCenter
                glyph: Glyphs.caretDown
                size: 18
                color: AppTheme.textSecondary
            }
        }
    }
}
