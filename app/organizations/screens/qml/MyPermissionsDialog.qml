import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Organizations

// What the signed-in user's own membership grants, read only.
PremiumDialog {
    id: dialog
    objectName: "myPermissionsDialog"

    property var member: ({})
    readonly property var flags: member.permissions || ({})

    title: Tr.t("organization.my_permissions")

    Column {
        width: parent.width
        spacing: 12
        AppText {
            width: parent.width
            wrapMode: Text.WordWrap
            text: Tr.t("organization.my_permissions_desc")
            textStyle: AppTextStyles.bodySmall
            color: AppTheme.textSecondary
        }
        Repeater {
            model: PermissionLabels.groups()
            InvitePermissionGroupCard {
                id: group
                required property var modelData
                icon: modelData.editing ? OrganizationGlyphs.editingGroup : OrganizationGlyphs.actionsGroup
                title: Tr.t(modelData.titleKey)
                description: ""
                Repeater {
                    model: group.modelData.permissions
                    Row {
                        id: statusRow
                        required property string modelData
                        readonly property bool granted: !!dialog.flags[modelData]
                        objectName: granted ? "grantedPermission" : "deniedPermission"
                        width: parent.width
                        height: 32
                        spacing: 10
                        AppIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            glyph: statusRow.granted ? OrganizationGlyphs.granted : OrganizationGlyphs.notGranted
                            size: 18
                            color: statusRow.granted ? "#4ADE80" : "#6E6E8A"
                        }
                        AppText {
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - 28
                            text: Tr.t(PermissionLabels.labelKey(statusRow.modelData))
                            elide: Text.ElideRight
                            textStyle: AppTextStyles.bodyMedium
                            color: statusRow.granted ? AppTheme.textPrimary : "#6E6E8A"
                        }
                    }
                }
            }
        }
    }
}
