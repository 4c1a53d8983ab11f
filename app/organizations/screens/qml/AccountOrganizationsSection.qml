import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Shell
import Melodeck.Organizations

// The account's organisations section as the account tab embeds it: the organisations
// and invitations, or the requested organisation (at its members when asked).
Item {
    id: accountSection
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

    readonly property bool listShown: accountSection.organizationId === undefined || accountSection.organizationId < 0

    // On compact layouts the content has no header row of its own: the account frame's
    // title and create action stand here until the account area brings its own.
    Item {
        id: compactHeader
        visible: accountSection.compact && accountSection.listShown
        x: 20
        width: parent.width - 40
        height: visible ? compactCreate.height : 0
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: Tr.t("profile.sections.organizations")
            textStyle: AppTextStyles.titleMedium
            color: AppTheme.textPrimary
        }
        OrganizationCreateAction {
            id: compactCreate
            anchors.right: parent.right
            compact: true
            handler: () => AppDialogs.showAppDialog(createDialog, {})
        }
    }
    Component { id: createDialog; CreateOrganizationDialog {} }

    ProfileOrganizationsContent {
        anchors.fill: parent
        anchors.topMargin: compactHeader.visible ? compactHeader.height + 8 : 0
        visible: accountSection.listShown
        embedded: !accountSection.compact
        invitationTargetId: accountSection.invitationId
        openOrganization: id => accountSection.open(id)
    }
    Loader {
        anchors.fill: parent
        active: accountSection.organizationId !== undefined && accountSection.organizationId >= 0
        sourceComponent: Component {
            OrganizationScreen {
                organizationId: accountSection.organizationId
                embedded: !accountSection.compact
                section: accountSection.openOrganizationMembers ? "members" : "overview"
                isSectionRoute: accountSection.openOrganizationMembers
                closesOnAccessLoss: true
            }
        }
    }
}
