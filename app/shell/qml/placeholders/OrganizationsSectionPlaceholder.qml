import QtQuick
import Melodeck.Localization
import Melodeck.Theme

// The profile's organisations section until the organisation screens land.
Rectangle {
    objectName: "organizationsSectionPlaceholder"

    property var organizationId: -1
    property bool openOrganizationMembers: false
    property var invitationId: -1

    color: Qt.rgba(1, 1, 1, 0.04)
    radius: 14

    AppText {
        anchors.centerIn: parent
        width: parent.width - 32
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        textStyle: AppTextStyles.bodyMedium
        color: AppTheme.textSecondary
        text: parent.organizationId >= 0
              ? Tr.t(parent.openOrganizationMembers ? "shell.requests.organization_members"
                                                    : "shell.requests.organization",
                     { id: parent.organizationId })
              : Tr.t("shell.coming.title", { area: Tr.t("shell.areas.organizations") })
    }
}
