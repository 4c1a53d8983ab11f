import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Admin

// Asks whether a test to the administrators also sends the push message; closes with that
// choice, or with nothing when closed otherwise.
PremiumDialog {
    id: dialog
    objectName: "adminAnnouncementTestDialog"

    property var adminUserId
    property bool push: true

    readonly property bool authorized: access.authorized

    AdminAnnouncementAccess { id: access; adminUserId: dialog.adminUserId }

    title: Tr.t("admin.test_admins")
    maxWidth: 440
    primaryLabel: Tr.t("admin.test_admins")
    isPrimaryEnabled: dialog.authorized
    primaryHandler: () => dialog.close(dialog.push)

    Column {
        width: parent.width
        spacing: 16
        AppText {
            visible: !dialog.authorized
            width: parent.width
            text: Tr.t("admin.access_denied")
            wrapMode: Text.Wrap
            textStyle: AppTextStyles.bodyMedium
        }
        AppText {
            visible: dialog.authorized
            width: parent.width
            text: Tr.t("admin.test_hint")
            wrapMode: Text.Wrap
            textStyle: AppTextStyles.bodySmall
            color: AppTheme.textSecondary
        }
        Item {
            visible: dialog.authorized
            width: parent.width
            height: Math.max(pushLabel.implicitHeight, pushSwitch.implicitHeight)
            AppText {
                id: pushLabel
                width: parent.width - pushSwitch.width - 12
                anchors.verticalCenter: parent.verticalCenter
                text: Tr.t("admin.test_push")
                textStyle: AppTextStyles.bodyMedium
            }
            SwitchRowToggleArea { control: pushSwitch }
            AppSwitch {
                id: pushSwitch
                objectName: "adminAnnouncementTestPush"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                value: dialog.push
                toggleHandler: value => dialog.push = value
            }
        }
    }
}
