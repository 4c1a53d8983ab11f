import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Shell
import Melodeck.Account

// The profile: the user with the profile editor, the organisations with pending
// invitations, on compact layouts the other account sections, and signing out or deleting
// the account. Pulling it down reloads the user, invitations, organisations and members.
Rectangle {
    id: screen
    objectName: "profileScreen"

    property var organizationsHandler: null
    property var preferencesHandler: null
    property var notificationsHandler: null
    property var aboutHandler: null

    readonly property bool compact: ShellLayout.sizeClass(Window.width) === ShellLayout.Compact
    readonly property bool hasQuickLinks: !!preferencesHandler || !!notificationsHandler || !!aboutHandler
    readonly property alias profile: profile

    color: AppTheme.pageBackground

    ProfileScreenState { id: profile }
    Component { id: confirmation; ConfirmationDialog {} }
    Component { id: deleteDialog; DeleteAccountDialog {} }

    function logOut() {
        AppDialogs.showAppDialog(confirmation, {
            title: Tr.t("profile.log_out_title"),
            message: Tr.t("profile.log_out_message"),
            confirmLabel: Tr.t("profile.log_out"),
            destructive: true
        }).then(answer => { if (answer === true) profile.logOut() })
    }
    function deleteAccount() {
        const email = profile.deletionEmail()
        if (email === "")
            return
        AppDialogs.showAppDialog(deleteDialog, { email: email }).then(answer => {
            if (answer === true)
                profile.deleteAccount()
        })
    }
    function editProfile() {
        AppDialogs.showAppDialog("qrc:/Melodeck/Account/EditProfileDialog.qml", {})
    }

    AppLoadingState {
        anchors.centerIn: parent
        visible: !profile.hasUser
        size: 28
    }

    AppPullToRefresh {
        id: list
        objectName: "profileScroll"
        anchors.fill: parent
        visible: profile.hasUser
        refreshAction: () => new Promise(resolve => {
            const done = () => { profile.refreshed.disconnect(done); resolve(true) }
            profile.refreshed.connect(done)
            profile.refresh()
        })

        Item {
            width: list.width
            height: content.implicitHeight + 16
            Column {
                id: content
                x: Math.max(20, (parent.width - width) / 2)
                y: 16
                width: Math.min(760, parent.width - 40)

                // The hero card.
                Rectangle {
                    objectName: "profileHero"
                    width: parent.width
                    height: Math.max(avatar.height, names.implicitHeight) + 40
                    radius: 20
                    color: Qt.rgba(1, 1, 1, 0.055)
                    border.width: 1
                    border.color: Qt.rgba(1, 1, 1, 0.09)
                    UserAvatar {
                        id: avatar
                        x: 20
                        anchors.verticalCenter: parent.verticalCenter
                        radius: 32
                        firstName: profile.firstName
                        lastName: profile.lastName
                        email: profile.email
                        photoUrl: profile.photoUrl
                        themeValue: profile.themeValue
                    }
                    Column {
                        id: names
                        anchors.left: avatar.right
                        anchors.leftMargin: 16
                        anchors.right: editButton.left
                        anchors.rightMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 4
                        AppText {
                            objectName: "profileDisplayName"
                            width: parent.width
                            text: profile.displayName
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                            textStyle: AppTextStyles.titleLarge
                            color: AppTheme.textPrimary
                        }
                        AppText {
                            objectName: "profileEmail"
                            visible: profile.email !== ""
                            width: parent.width
                            text: profile.email
                            wrapMode: Text.WrapAnywhere
                            maximumLineCount: 2
                            elide: Text.ElideRight
                            textStyle: AppTextStyles.bodySmall
                            color: AppTheme.textSecondary
                        }
                    }
                    AppIconButton {
                        id: editButton
                        objectName: "editProfileButton"
                        anchors.right: parent.right
                        anchors.rightMargin: 20
                        anchors.verticalCenter: parent.verticalCenter
                        iconGlyph: 0xE3B4
                        Accessible.name: Tr.t("settings.edit_profile_title")
                        handler: () => screen.editProfile()
                    }
                }

                Item { width: 1; height: 36 }
                Rectangle {
                    width: parent.width
                    height: organizationsRow.height
                    radius: 16
                    color: Qt.rgba(1, 1, 1, 0.055)
                    border.width: 1
                    border.color: Qt.rgba(1, 1, 1, 0.09)
                    ProfileActionRow {
                        id: organizationsRow
                        objectName: "profileOrganizationsRow"
                        iconGlyph: 0xE102
                        title: Tr.t("profile.sections.organizations")
                        subtitle: profile.organizationsSubtitle
                        accentColor: Accent.primary
                        topRadius: 16
                        bottomRadius: 16
                        trailing: profile.pendingInvitations > 0 ? invitationsLine : null
                        handler: () => screen.organizationsHandler && screen.organizationsHandler()
                    }
                }
                Component {
                    id: invitationsLine
                    Row {
                        spacing: 6
                        AppIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            glyph: 0xE218
                            size: 15
                            color: "#4ADE80"
                        }
                        AppText {
                            objectName: "profileInvitationsLine"
                            width: Math.min(implicitWidth, organizationsRow.width - 140)
                            text: profile.invitationsLine
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            textStyle: AppTextStyles.with(AppTextStyles.bodySmall, { weight: 700 })
                            color: "#4ADE80"
                        }
                    }
                }

                // The other account sections, on compact layouts.
                Item { width: 1; height: 36; visible: screen.hasQuickLinks }
                SectionTitle {
                    visible: screen.hasQuickLinks && !screen.compact
                    label: Tr.t("account_workspace.management")
                }
                Item { width: 1; height: 12; visible: screen.hasQuickLinks && !screen.compact }
                Rectangle {
                    objectName: "profileQuickLinks"
                    visible: screen.hasQuickLinks
                    width: parent.width
                    height: quickLinks.implicitHeight
                    radius: 16
                    color: Qt.rgba(1, 1, 1, 0.055)
                    border.width: 1
                    border.color: Qt.rgba(1, 1, 1, 0.09)
                    clip: true
                    Column {
                        id: quickLinks
                        width: parent.width
                        ProfileActionRow {
                            objectName: "quickLinkPreferences"
                            visible: !!screen.preferencesHandler
                            iconGlyph: 0xE432
                            title: Tr.t("account_workspace.preferences")
                            accentColor: Accent.primary
                            handler: () => screen.preferencesHandler()
                        }
                        ProfileActionDivider { visible: !!screen.preferencesHandler && !!screen.notificationsHandler; indent: 72 }
                        ProfileActionRow {
                            objectName: "quickLinkNotifications"
                            visible: !!screen.notificationsHandler
                            iconGlyph: 0xE0CE
                            title: Tr.t("profile_hub.device_permissions")
                            accentColor: Accent.primary
                            handler: () => screen.notificationsHandler()
                        }
                        ProfileActionDivider { visible: (!!screen.preferencesHandler || !!screen.notificationsHandler) && !!screen.aboutHandler; indent: 72 }
                        ProfileActionRow {
                            objectName: "quickLinkAbout"
                            visible: !!screen.aboutHandler
                            iconGlyph: 0xE2CE
                            title: Tr.t("about.title")
                            accentColor: Accent.primary
                            handler: () => screen.aboutHandler()
                        }
                    }
                }

                // The account actions.
                Item { width: 1; height: 36 }
                ProfileActionButton {
                    objectName: "logOutButton"
                    width: parent.width
                    iconGlyph: 0xE42A
                    label: Tr.t("profile.log_out")
                    handler: profile.busy ? null : () => screen.logOut()
                }
                Item { width: 1; height: 12 }
                ProfileActionButton {
                    objectName: "delete-account-button"
                    width: parent.width
                    destructive: true
                    iconGlyph: 0xE4A6
                    label: Tr.t("profile.actions.delete_account")
                    handler: profile.busy ? null : () => screen.deleteAccount()
                }
                Item { width: 1; height: 40 }
            }
        }
    }
}
