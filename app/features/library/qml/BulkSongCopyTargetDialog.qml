import QtQuick
import Melodeck.Core
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components

// Where copied songs go: the personal library or one organisation. Closes with
// { personal: true } or { organizationId }.
PremiumChecklistDialog {
    id: dialog

    property bool offerPersonal: true
    // Rows of { id, name, imageUrl }.
    property var organizations: []
    property string description
    property var selected: null

    maxWidth: 440
    primaryLabel: Tr.t("common.copy")
    isPrimaryEnabled: selected !== null
    primaryHandler: () => { if (dialog.selected !== null) dialog.close(dialog.selected) }
    intro: Component {
        AppText {
            width: parent ? parent.width : 0
            text: dialog.description
            wrapMode: Text.Wrap
            textStyle: AppTextStyles.bodyMedium
            color: "#8585A5"
        }
    }

    Column {
        width: parent.width
        spacing: 10
        PremiumChecklistTile {
            objectName: "copyTargetPersonal"
            visible: dialog.offerPersonal
            title: Tr.t("common.personal")
            selected: dialog.selected !== null && dialog.selected.personal === true
            tapHandler: () => dialog.selected = { personal: true }
            leading: Component {
                Rectangle {
                    width: 42
                    height: 42
                    radius: 12
                    color: AppTheme.withOpacity(Accent.primary, 0.16)
                    AppIcon {
                        anchors.centerIn: parent
                        glyph: LibraryGlyphs.personal
                        size: 22
                        color: Accent.primary
                    }
                }
            }
        }
        Repeater {
            model: dialog.organizations
            PremiumChecklistTile {
                required property var modelData
                objectName: "copyTargetOrganization_" + modelData.id
                title: modelData.name
                selected: dialog.selected !== null && dialog.selected.organizationId === modelData.id
                tapHandler: () => dialog.selected = { organizationId: modelData.id }
                leading: Component { BulkCopyOrganizationLeading { organization: modelData } }
            }
        }
    }
}
