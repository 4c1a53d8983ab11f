import QtQuick
import QtQuick.Controls as C
import QtQuick.Layouts
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Shell
import Melodeck.Organizations
import Melodeck.Account

// The account tab: the profile, the organisations and invitations, the preferences, the
// notification and permission settings, and the about panel. From 600 px a workspace with a
// navigation column and a pane per section (kept alive while hidden); below, the profile
// with each other section pushed as a screen of its own. A request (a section and its
// targets) is taken whenever `sectionSignal` changes.
Item {
    id: screen
    objectName: "accountWorkspaceScreen"

    property string section: "profile"
    property int sectionSignal: 0
    property bool active: false
    property var organizationId: -1
    property bool openOrganizationMembers: false
    property var invitationId: -1
    property bool standAlone: false
    // Pushed stand-alone, the route's name (RootNavigator reads it): widened, the main screen
    // shows its section on the account tab instead.
    property string routeName

    readonly property bool compact: ShellLayout.sizeClass(Window.width) === ShellLayout.Compact
    readonly property alias workspace: workspace
    readonly property bool hasOrganizationTarget: workspace.organizationTargetId >= 0
    // compactRoot, compactSection or navigator.
    readonly property string layout: compact && !standAlone ? "compactRoot"
                                   : compact && standAlone && !(organizationId >= 0) ? "compactSection"
                                   : "navigator"

    AccountWorkspaceState {
        id: workspace
        requestedSection: screen.section
        selectionSignal: screen.sectionSignal
        organizationId: screen.organizationId
        openOrganizationMembers: screen.openOrganizationMembers
        invitationId: screen.invitationId
    }

    // Every switch inside the workspace; compact layouts push the section as its own route.
    function openSection(section) {
        if (screen.compact) {
            if (NavigatorKey.navigator)
                NavigatorKey.navigator.push(Qt.resolvedUrl("AccountWorkspaceScreen.qml"), {
                    section: section, sectionSignal: 0, active: true, organizationId: -1,
                    openOrganizationMembers: false, invitationId: -1, standAlone: true,
                    routeName: workspace.standAloneRouteName(section) })
            return
        }
        workspace.openSection(section)
    }
    function createOrganization() {
        AppDialogs.showAppDialog("qrc:/Melodeck/Organizations/CreateOrganizationDialog.qml", {})
    }

    Loader {
        anchors.fill: parent
        sourceComponent: screen.layout === "compactRoot" ? compactRoot
                       : screen.layout === "compactSection" ? compactSection : workspaceNavigator
    }

    // The compact profile root: the header (with the admin entry) over the profile.
    Component {
        id: compactRoot
        Rectangle {
            color: AppTheme.pageBackground
            ScreenHeader {
                id: header
                width: parent.width
                title: Tr.t("nav.profile")
                trailing: workspace.hasAdminEntry ? compactAdmin : null
            }
            ProfileScreen {
                anchors.top: header.bottom
                anchors.bottom: parent.bottom
                width: parent.width
                organizationsHandler: () => screen.openSection("organizations")
                preferencesHandler: () => screen.openSection("preferences")
                notificationsHandler: () => screen.openSection("notifications")
                aboutHandler: () => screen.openSection("about")
            }
        }
    }
    Component {
        id: compactAdmin
        AppIconButton {
            objectName: "account-admin-button"
            iconGlyph: 0xE614
            handler: () => workspace.openAdminDashboard(false)
        }
    }

    // A compact standalone route of one section.
    Component {
        id: compactSection
        Item {
            Loader {
                anchors.fill: parent
                sourceComponent: workspace.section === "profile" ? compactRoot : sectionScreen
            }
            Component {
                id: sectionScreen
                MobileAccountSectionScreen {
                    section: workspace.section
                    title: Tr.t(workspace.sectionTitleKey(workspace.section))
                    actions: workspace.section === "organizations" ? compactCreate : null
                    content: sectionContent
                }
            }
        }
    }
    Component {
        id: compactCreate
        Item {
            width: create.width + 20
            height: create.height
            OrganizationCreateAction {
                id: create
                compact: true
                handler: () => screen.createOrganization()
            }
        }
    }
    // The body of a compact section, placed by MobileAccountSectionScreen.
    Component {
        id: sectionContent
        Item {
            id: body
            readonly property Component headerSections: parent ? parent.headerSections : null
            readonly property ScrollController controller: parent ? parent.scrollController : null
            Loader {
                anchors.fill: parent
                active: workspace.section === "organizations"
                sourceComponent: ProfileOrganizationsContent {
                    embedded: !screen.compact
                    showSectionHeader: true
                    invitationTargetId: workspace.invitationTargetId
                    onInvitationTargetConsumed: id => workspace.consumeInvitationTarget(id)
                    openOrganization: id => {
                        if (NavigatorKey.navigator)
                            NavigatorKey.navigator.push("qrc:/Melodeck/Organizations/OrganizationScreen.qml", {
                                organizationId: id, embedded: false, section: "overview",
                                isSectionRoute: false, closesOnAccessLoss: true })
                    }
                    leadingSections: Loader { width: parent ? parent.width : 0; sourceComponent: body.headerSections }
                }
            }
            Loader {
                anchors.fill: parent
                active: workspace.section === "preferences" || workspace.section === "notifications"
                sourceComponent: SettingsWorkspaceScreen {
                    section: workspace.section
                    isActive: workspace.section === "preferences" || screen.active
                    header: body.headerSections
                    scrollController: body.controller
                }
            }
            Loader {
                anchors.fill: parent
                active: workspace.section === "about"
                sourceComponent: Flickable {
                    id: aboutScroll
                    objectName: "aboutCompactScroll"
                    contentWidth: width
                    contentHeight: aboutColumn.implicitHeight
                    flickableDirection: Flickable.VerticalFlick
                    clip: true
                    Component.onCompleted: if (body.controller) body.controller.view = aboutScroll
                    Column {
                        id: aboutColumn
                        width: aboutScroll.width
                        Loader { width: parent.width; sourceComponent: body.headerSections }
                        AboutSettingsPanel { width: parent.width; scrollable: false }
                    }
                }
            }
        }
    }

    // The workspace's own navigator: the workspace page, and an organisation asked for over it.
    Component {
        id: workspaceNavigator
        C.StackView {
            id: stack
            objectName: "accountWorkspaceNavigator"
            pushEnter: null
            pushExit: null
            popEnter: null
            popExit: null
            initialItem: workspacePage
            property var shownTarget: -1
            function syncOrganization() {
                const target = workspace.organizationTargetId
                if (target >= 0 && depth === 1) {
                    push("qrc:/Melodeck/Organizations/OrganizationScreen.qml", {
                        organizationId: target, embedded: !screen.compact,
                        section: workspace.openMembersTarget ? "members" : "overview",
                        isSectionRoute: workspace.openMembersTarget, closesOnAccessLoss: true })
                    shownTarget = target
                } else if (target < 0 && depth > 1) {
                    pop(null)
                }
            }
            onDepthChanged: if (depth === 1 && shownTarget >= 0) {
                shownTarget = -1
                workspace.organizationPageRemoved()
            }
            // A new request starts from a fresh workspace page.
            property int shownSignal: -1
            Connections {
                target: workspace
                function onChanged() {
                    if (workspace.lastHandledSelectionSignal === stack.shownSignal)
                        return
                    stack.shownSignal = workspace.lastHandledSelectionSignal
                    stack.restart()
                }
            }
            function popPage() {
                if (depth > 1)
                    pop()
            }
            function restart() {
                shownTarget = -1
                if (depth > 1)
                    pop(null)
                replace(null, workspacePage)
                Qt.callLater(syncOrganization)
            }
            Component.onCompleted: {
                shownSignal = workspace.lastHandledSelectionSignal
                Qt.callLater(syncOrganization)
            }
            Shortcut {
                sequences: [StandardKey.Back]
                enabled: screen.active && stack.depth > 1
                onActivated: stack.pop()
            }
        }
    }
    Component {
        id: workspacePage
        Loader {
            sourceComponent: screen.compact ? compactPage : desktopLayout
        }
    }
    Component {
        id: compactPage
        Item {
            Loader {
                anchors.fill: parent
                sourceComponent: workspace.section === "profile" ? compactRoot : compactSectionPage
            }
            Component {
                id: compactSectionPage
                MobileAccountSectionScreen {
                    section: workspace.section
                    title: Tr.t(workspace.sectionTitleKey(workspace.section))
                    actions: workspace.section === "organizations" ? compactCreate : null
                    content: sectionContent
                }
            }
        }
    }

    // The desktop workspace: header, navigation column and the section's pane.
    Component {
        id: desktopLayout
        WorkspaceContentScaffold {
            id: scaffold
            maxWidth: 1320
            headerTopInset: 28
            headerBottomInset: 18
            header: Component {
                WorkspaceHeader {
                    title: Tr.t("nav.profile")
                    subtitle: Tr.t("account_workspace.description")
                    actions: workspace.hasAdminEntry ? desktopAdmin : null
                }
            }
            body: Component {
                Item {
                    Flickable {
                        id: navigation
                        objectName: "accountNavigation"
                        width: 270
                        height: parent.height
                        contentHeight: navColumn.implicitHeight + 56
                        clip: true
                        Column {
                            id: navColumn
                            width: navigation.width - 18
                            spacing: 6
                            SectionTitle { label: Tr.t("account_workspace.management") }
                            Item { width: 1; height: 4 }
                            Repeater {
                                model: [
                                    { section: "profile", glyph: 0xE4C4 },
                                    { section: "preferences", glyph: 0xE432 },
                                    { section: "notifications", glyph: 0xE0CE },
                                    { section: "about", glyph: 0xE2CE }
                                ]
                                WorkspaceNavigationTile {
                                    required property var modelData
                                    objectName: "accountNav-" + modelData.section
                                    width: navColumn.width
                                    iconGlyph: modelData.glyph
                                    label: Tr.t(workspace.navigationEntry(modelData.section))
                                    selected: workspace.navigationEntry(workspace.section)
                                              === workspace.navigationEntry(modelData.section)
                                    handler: () => screen.openSection(modelData.section)
                                }
                            }
                        }
                    }
                    Rectangle {
                        x: navigation.width
                        width: 1
                        height: parent.height
                        color: Qt.rgba(1, 1, 1, 0.09)
                    }
                    C.StackView {
                        id: pane
                        objectName: "accountPaneNavigator"
                        x: navigation.width + 1
                        width: parent.width - x
                        height: parent.height
                        clip: true
                        pushEnter: null
                        pushExit: null
                        popEnter: null
                        popExit: null
                        initialItem: paneRoot
                        // Only the page this pane pushed reports its removal: the root page
                        // arriving (depth 0 to 1) is no organisations page going.
                        property bool organizationsShown: false
                        function syncSection() {
                            if (workspace.section === "organizations" && depth === 1) {
                                push(organizationsPage)
                                organizationsShown = true
                            } else if (workspace.section !== "organizations" && depth > 1) {
                                pop(null)
                            }
                        }
                        onDepthChanged: if (depth === 1 && organizationsShown) {
                            organizationsShown = false
                            workspace.organizationsPageRemoved()
                        }
                        readonly property string shownSection: workspace.section
                        onShownSectionChanged: syncSection()
                        // The root page is pushed after this item completes.
                        Component.onCompleted: Qt.callLater(syncSection)
                        Shortcut {
                            sequences: [StandardKey.Back]
                            enabled: screen.active && pane.depth > 1
                            onActivated: pane.pop()
                        }
                    }
                    Component {
                        id: paneRoot
                        // Each pane is made when it first shows (the preferences bring the
                        // media back end in), then kept with its state.
                        StackLayout {
                            id: panes
                            objectName: "accountPanes"
                            currentIndex: workspace.paneIndex
                            AccountPaneLoader {
                                shown: panes.currentIndex === 0
                                sourceComponent: ProfileScreen {
                                    objectName: "account-profile"
                                    organizationsHandler: () => screen.openSection("organizations")
                                }
                            }
                            Item {}
                            AccountPaneLoader {
                                shown: panes.currentIndex === 2
                                sourceComponent: SettingsWorkspaceScreen {
                                    objectName: "account-preferences"
                                    section: "preferences"
                                    isActive: true
                                }
                            }
                            AccountPaneLoader {
                                shown: panes.currentIndex === 3
                                sourceComponent: SettingsWorkspaceScreen {
                                    objectName: "account-notifications"
                                    section: "notifications"
                                    isActive: screen.active && workspace.section === "notifications"
                                }
                            }
                            AccountPaneLoader {
                                shown: panes.currentIndex === 4
                                sourceComponent: AboutSettingsPanel {
                                    objectName: "account-about"
                                    scrollable: true
                                }
                            }
                        }
                    }
                    Component {
                        id: organizationsPage
                        WorkspaceContentScaffold {
                            objectName: "account-organizations-pane"
                            maxWidth: 1320
                            headerLeftInset: 20
                            headerRightInset: 20
                            headerTopInset: 16
                            headerBottomInset: 18
                            header: Component {
                                WorkspaceHeader {
                                    title: Tr.t("profile.sections.organizations")
                                    backAction: () => pane.pop()
                                    actions: Component {
                                        OrganizationCreateAction {
                                            compact: false
                                            handler: () => screen.createOrganization()
                                        }
                                    }
                                }
                            }
                            body: Component {
                                ProfileOrganizationsContent {
                                    embedded: true
                                    showSectionHeader: false
                                    invitationTargetId: workspace.invitationTargetId
                                    onInvitationTargetConsumed: id => workspace.consumeInvitationTarget(id)
                                    onOrganizationSelected: organization => pane.push(
                                        "qrc:/Melodeck/Organizations/OrganizationScreen.qml", {
                                            organizationId: organization.id, embedded: true, section: "overview",
                                            isSectionRoute: false, closesOnAccessLoss: true })
                                }
                            }
                        }
                    }
                }
            }
        }
    }
    Component {
        id: desktopAdmin
        AppSecondaryButton {
            objectName: "account-admin-button"
            label: Tr.t("admin.title")
            iconGlyph: 0xE614
            handler: () => workspace.openAdminDashboard(true)
        }
    }
}
