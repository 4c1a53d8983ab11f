import QtQuick
import Melodeck.Auth
import Melodeck.Components
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Shell

// Tab 4 in both layouts (and pushed stand-alone on compact windows) until the account
// workspace lands: the signed-in user with sign-out, and the organisations section or a
// requested organisation from the organisation screens.
ComingScreen {
    id: screen
    objectName: "accountWorkspacePlaceholder"
    area: Tr.t("shell.areas.account")
    pushed: standAlone

    property string section: "profile"
    property int sectionSignal: 0
    property bool active: false
    property var organizationId: -1
    property bool openOrganizationMembers: false
    property var invitationId: -1
    property bool standAlone: false
    // The section on show, taken from a request once it is handled.
    property string shownSection: standAlone ? section : "profile"

    PlaceholderMainScreenState { id: account }

    RequestSignal {
        value: screen.sectionSignal
        onRequested: {
            screen.shownSection = screen.section
            screen.handle(Tr.t("shell.requests.account_section", { section: Tr.t("shell.sections." + screen.section) }))
        }
    }

    AppText {
        objectName: "signedInName"
        anchors.horizontalCenter: parent.horizontalCenter
        textStyle: AppTextStyles.titleMedium
        text: account.displayName
    }
    AppText {
        anchors.horizontalCenter: parent.horizontalCenter
        textStyle: AppTextStyles.bodySmall
        color: AppTheme.textSecondary
        text: account.email
    }
    AppSecondaryButton {
        objectName: "signOutButton"
        anchors.horizontalCenter: parent.horizontalCenter
        label: Tr.t("auth.sign_out")
        isLoading: account.signingOut
        handler: function() { account.signOut() }
    }
    // The organisations can be reached before the account lands.
    AppSecondaryButton {
        objectName: "showOrganizationsButton"
        visible: screen.shownSection !== "organizations"
        anchors.horizontalCenter: parent.horizontalCenter
        label: Tr.t("profile.sections.organizations")
        handler: function() { screen.shownSection = "organizations" }
    }
    Loader {
        id: organizationsLoader
        objectName: "organizationsSection"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(720, screen.width - 48)
        height: Math.max(180, Math.min(560, screen.height - 300))
        active: screen.shownSection === "organizations"
        onActiveChanged: if (active) load()
        Component.onCompleted: if (active) load()
        function load() {
            setSource(ShellScreens.organizationsSection, {
                organizationId: screen.organizationId,
                openOrganizationMembers: screen.openOrganizationMembers,
                invitationId: screen.invitationId
            })
        }
    }
}
