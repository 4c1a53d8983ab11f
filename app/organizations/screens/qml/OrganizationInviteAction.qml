import QtQuick
import Melodeck.Localization
import Melodeck.Organizations

// Invites a member; shown once the policy grants inviting.
OrganizationHeaderAction {
    objectName: "organizationInviteAction"
    property bool allowed: false
    visible: allowed
    iconGlyph: OrganizationGlyphs.add
    compactLabel: Tr.t("organization.send_invite")
    label: Tr.t("organization.invite_member")
}
