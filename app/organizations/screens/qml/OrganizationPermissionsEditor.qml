import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Organizations

// The six permission switches under a select-all switch. `permissions` holds the flags by
// name; `changeHandler(name, value)` and `selectAllHandler(value)` change them.
Column {
    id: editor

    property var permissions: ({})
    property bool allSelected: false
    property var changeHandler: null
    property var selectAllHandler: null

    width: parent ? parent.width : 360
    spacing: 12

    InvitePermissionRow {
        objectName: "permissionSelectAll"
        label: Tr.t("organization.permission_select_all")
        value: editor.allSelected
        accent: true
        toggleHandler: value => { if (editor.selectAllHandler) editor.selectAllHandler(value) }
    }
    Repeater {
        model: PermissionLabels.groups()
        InvitePermissionGroupCard {
            id: group
            required property var modelData
            icon: modelData.editing ? OrganizationGlyphs.editingGroup : OrganizationGlyphs.actionsGroup
            title: Tr.t(modelData.titleKey)
            description: Tr.t(modelData.descriptionKey)
            Repeater {
                model: group.modelData.permissions
                InvitePermissionRow {
                    required property string modelData
                    objectName: "permission_" + modelData
                    label: Tr.t(PermissionLabels.labelKey(modelData))
                    value: !!editor.permissions[modelData]
                    toggleHandler: value => { if (editor.changeHandler) editor.changeHandler(modelData, value) }
                }
            }
        }
    }
}
