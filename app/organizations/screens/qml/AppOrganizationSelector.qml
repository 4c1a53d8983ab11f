import QtQuick
import Melodeck.Core
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Organizations

// The destination field of the create and import dialogs: the chosen library's avatar, its
// label and an expand icon; a tap opens the caller's organisation filter.
AppSurfaceCard {
    id: selector
    objectName: "appOrganizationSelector"

    property string label
    property var organization: null
    property bool loading: false
    property bool hasSelection: false
    property bool personal: false
    property var tapHandler: null

    readonly property string imageUrl: organization ? organization.imageUrl || "" : ""

    radius: 14
    padding: 10
    margin: 0
    fillColor: hasSelection ? Qt.tint(Qt.rgba(1, 1, 1, 0.065), AppTheme.withOpacity(Accent.primary, 0.12))
                            : Qt.rgba(1, 1, 1, 0.065)
    handler: tapHandler

    Row {
        width: selector.availableWidth
        spacing: 10
        Rectangle {
            width: 32
            height: 32
            radius: 10
            color: Qt.rgba(1, 1, 1, 0.06)
            clip: true
            anchors.verticalCenter: parent.verticalCenter
            ApiImage {
                anchors.fill: parent
                url: selector.imageUrl
                placeholder: fallback
            }
            Component {
                id: fallback
                Item {
                    AppIcon {
                        anchors.centerIn: parent
                        visible: !selector.organization
                        glyph: selector.personal ? Glyphs.scopePersonal : Glyphs.scopeOrganization
                        size: 16
                        color: Qt.rgba(1, 1, 1, 0.72)
                    }
                    AppText {
                        anchors.centerIn: parent
                        visible: !!selector.organization
                        text: selector.organization ? OrganizationInitials.initial(selector.organization.name) : ""
                        textStyle: AppTextStyles.with(AppTextStyles.labelLarge, { size: 14, weight: 700 })
                        color: "white"
                    }
                }
            }
        }
        AppText {
            objectName: "organizationSelectorLabel"
            width: parent.width - 32 - 20 - 2 * parent.spacing
            anchors.verticalCenter: parent.verticalCenter
            text: selector.loading ? "..." : selector.label
            elide: Text.ElideRight
            maximumLineCount: 1
            textStyle: AppTextStyles.bodyMedium
            color: selector.hasSelection ? "white" : Qt.rgba(1, 1, 1, 0.5)
        }
        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            glyph: Glyphs.caretDown
            size: 20
            color: Qt.rgba(1, 1, 1, 0.6)
        }
    }
}
