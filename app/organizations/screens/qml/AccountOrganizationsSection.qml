import QtQuick
import Melodeck.Components
import Melodeck.Shell
import Melodeck.Organizations

// The account's organisations section as the account tab embeds it: the organisations
// and invitations, or the requested organisation (at its members when asked).
Item {
    id: section
    objectName: "accountOrganizationsSection"

    property var organizationId: -1
    property bool openOrganizationMembers: false
    property var invitationId: -1

    readonly property bool compact: ShellLayout.sizeClass(Window.width) === ShellLayout.Compact

    function open(id) {
        if (!NavigatorKey.navigator)
            return
        NavigatorKey.navigator.push(Qt.resolvedUrl("OrganizationScreen.qml"), {
            organizationId: id, embedded: false, section: "overview",
            isSectionRoute: false, closesOnAccessLoss: true })
    }

    ProfileOrganizationsContent {
        anchors.fill: parent
        visible: section.organizationId === undefined || section.organizationId < 0
        embedded: !section.compact
        invitationTargetId: section.invitationId
        openOrganization: id => section.open(id)
    }
    Loader {
        anchors.fill: parent
        active: section.organizationId !== undefined && section.organizationId >= 0
        sourceComponent: Component {
            OrganizationScreen {
                organizationId: section.organizationId
                embedded: !section.compact
                section: section.openOrganizationMembers ? "members" : "overview"
                isSectionRoute: section.openOrganizationMembers
                closesOnAccessLoss: true
            }
        }
    }
}
