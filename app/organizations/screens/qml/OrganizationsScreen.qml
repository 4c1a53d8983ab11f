import QtQuick
import QtQuick.Controls
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Shell
import Melodeck.Organizations

// The user's organisations and invitations as a screen of its own.
Rectangle {
    id: screen
    objectName: "organizationsScreen"

    readonly property bool compact: ShellLayout.sizeClass(Window.width) === ShellLayout.Compact

    function open(id) {
        if (NavigatorKey.navigator)
            NavigatorKey.navigator.push(Qt.resolvedUrl("OrganizationScreen.qml"), {
                organizationId: id, embedded: false, section: "overview",
                isSectionRoute: false, closesOnAccessLoss: true })
    }
    function pop() {
        if (screen.StackView.view)
            screen.StackView.view.pop()
    }

    color: "#0D0D1A"

    Component { id: createDialog; CreateOrganizationDialog {} }

    Item {
        anchors.fill: parent
        visible: screen.compact
        AppIconButton {
            id: compactBack
            x: 16
            y: 16
            size: 42
            iconGlyph: Glyphs.caretLeft
            handler: () => screen.pop()
        }
        AppText {
            anchors.verticalCenter: compactBack.verticalCenter
            anchors.left: compactBack.right
            anchors.leftMargin: 12
            text: Tr.t("profile.sections.organizations")
            textStyle: AppTextStyles.titleMedium
            color: AppTheme.textPrimary
        }
        OrganizationCreateAction {
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: compactBack.verticalCenter
            compact: true
            handler: () => AppDialogs.showAppDialog(createDialog, {})
        }
        ProfileOrganizationsContent {
            y: compactBack.y + compactBack.height + 8
            width: parent.width
            height: parent.height - y
            showSectionHeader: false
            openOrganization: id => screen.open(id)
        }
    }
    Item {
        anchors.fill: parent
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        visible: !screen.compact
        WorkspaceHeader {
            id: header
            y: 28
            width: Math.min(parent.width, 1320)
            anchors.horizontalCenter: parent.horizontalCenter
            title: Tr.t("profile.sections.organizations")
            backAction: () => screen.pop()
        }
        ProfileOrganizationsContent {
            y: header.y + header.height + 18
            width: Math.min(parent.width, 1320)
            anchors.horizontalCenter: parent.horizontalCenter
            height: parent.height - y
            horizontalMargin: 0
            showSectionHeader: true
            openOrganization: id => screen.open(id)
        }
    }
}
