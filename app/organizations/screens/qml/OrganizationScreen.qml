import QtQuick
import QtQuick.Controls
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Shell
import Melodeck.Organizations

// One organisation in one of its sections (overview, members, locations, presentation). On
// large layouts a column on the left switches sections in place; on compact ones every
// section but the overview opens as a route of its own. The screen closes its own route
// (and the section routes above it) when access is lost or the user leaves or deletes the
// organisation.
Rectangle {
    id: screen
    objectName: "organizationScreen"

    property var organizationId: -1
    property bool embedded: false
    property string section: "overview"
    property bool isSectionRoute: false
    property bool closesOnAccessLoss: true

    property Item presentationPanelItem: null
    readonly property bool compact: ShellLayout.sizeClass(Window.width) === ShellLayout.Compact
    readonly property var organization: screenState.organization
    readonly property bool found: screenState.body === "content" && !!organization
    readonly property var sections: [
        { value: "overview", label: Tr.t("organization_workspace.overview"), icon: OrganizationGlyphs.overview },
        { value: "members", label: Tr.t("profile.sections.members"), icon: OrganizationGlyphs.members },
        { value: "locations", label: Tr.t("profile.sections.locations"), icon: OrganizationGlyphs.location },
        { value: "presentation", label: Tr.t("organization_workspace.presentation"), icon: OrganizationGlyphs.presentation }
    ]

    function sectionLabel(value) {
        const entry = sections.find(s => s.value === value)
        return entry ? entry.label : ""
    }
    readonly property string title: !found ? Tr.t("profile.sections.organizations")
        : compact && screenState.section !== "overview" ? sectionLabel(screenState.section) : organization.name || ""
    readonly property string subtitle: !found || !compact ? ""
        : screenState.section === "overview" ? OrganizationTypes.label(organization.type) : organization.name

    function select(value) {
        const outcome = screenState.select(value, compact)
        if (outcome !== "push" || !NavigatorKey.navigator)
            return
        NavigatorKey.navigator.push(Qt.resolvedUrl("OrganizationScreen.qml"), {
            organizationId: screen.organizationId,
            embedded: false,
            section: value,
            isSectionRoute: true,
            closesOnAccessLoss: false
        })
    }
    function back(fromCompactHeader) {
        const stack = screen.StackView.view
        if (screenState.back(fromCompactHeader, compact) === "pop" && stack && stack.currentItem === screen)
            stack.pop()
    }
    function closeOrganizationRoute() {
        const stack = screen.StackView.view
        if (!stack || screen.StackView.index <= 0)
            return
        stack.pop(screen)
        if (stack.currentItem === screen)
            stack.pop()
    }
    function openInvite() {
        AppDialogs.showAppDialog(addMemberDialog, { organizationId: screen.organizationId })
    }
    function openVenueDialog(venue) {
        if (screenState.venueDialog.toString() !== "")
            AppDialogs.showAppDialog(Qt.createComponent(screenState.venueDialog),
                                     { organizationId: screen.organizationId, venue: venue || null })
    }

    color: embedded ? "transparent" : "#0D0D1A"

    // The system back goes through the pop guard: while busy nothing happens, and a refused
    // pop on a compact layout returns to the overview first.
    focus: true
    StackView.onActivated: forceActiveFocus()
    Keys.onEscapePressed: event => { event.accepted = true; screen.back(false) }
    Keys.onBackPressed: event => { event.accepted = true; screen.back(false) }

    OrganizationScreenState {
        id: screenState
        organizationId: screen.organizationId
        section: screen.section
        isSectionRoute: screen.isSectionRoute
        closesOnAccessLoss: screen.closesOnAccessLoss
        onCloseRequested: screen.closeOrganizationRoute()
    }
    Component { id: addMemberDialog; AddMemberDialog {} }

    Component {
        id: headerAction
        Item {
            implicitWidth: Math.max(invite.visible ? invite.width : 0, venue.visible ? venue.width : 0,
                                    upload.visible ? upload.width : 0)
            implicitHeight: 40
            OrganizationInviteAction {
                id: invite
                anchors.right: parent.right
                compact: screen.compact
                allowed: screen.found && screenState.section === "members" && screenState.canInviteMembers
                enabledAction: !screenState.busy
                handler: () => screen.openInvite()
            }
            OrganizationAddVenueAction {
                id: venue
                anchors.right: parent.right
                compact: screen.compact
                allowed: screen.found && screenState.section === "locations" && screenState.canEditOrganization
                         && screenState.venueDialog.toString() !== ""
                enabledAction: !screenState.busy
                handler: () => screen.openVenueDialog(null)
            }
            OrganizationGalleryUploadAction {
                id: upload
                anchors.right: parent.right
                compact: screen.compact
                allowed: screen.found && screenState.section === "presentation" && screenState.canUpload
                         && screenState.presentationPanel.toString() !== ""
                enabledAction: !screenState.busy
                handler: () => { if (screen.presentationPanelItem) screen.presentationPanelItem.openUpload() }
            }
        }
    }

    Component {
        id: body
        Item {
            id: bodyRoot
            width: parent ? parent.width : 0
            height: Math.max(bodyContent.implicitHeight, 200)
            AppLoadingState {
                anchors.centerIn: parent
                visible: screenState.body === "loading"
                size: 28
            }
            Loader {
                anchors.centerIn: parent
                width: parent.width
                active: screenState.body === "error" || screenState.body === "missing"
                sourceComponent: AppErrorState {
                    objectName: "organizationScreenError"
                    message: screenState.body === "missing" ? Tr.t("organization.no_organization_found")
                                                            : screenState.errorMessage
                }
            }
            Column {
                id: bodyContent
                width: parent.width
                visible: screen.found
                OrganizationManagementContent {
                    visible: screenState.section !== "presentation"
                    width: parent.width
                    organization: screen.found && screen.organization ? screen.organization : ({})
                    frozenPolicy: screenState.frozenPolicy
                    section: screenState.section === "presentation" ? "overview" : screenState.section
                    busy: screenState.busy
                    compact: screen.compact
                    sectionHandler: value => screen.select(value)
                    presentationHandler: () => screen.select("presentation")
                    inviteHandler: () => screen.openInvite()
                    venueHandler: venue => screen.openVenueDialog(venue)
                    venueEditingAvailable: screenState.venueDialog.toString() !== ""
                    horizontalInset: screen.compact ? 20 : 0
                }
                Loader {
                    id: presentation
                    visible: screenState.section === "presentation"
                    active: visible && screenState.presentationPanel.toString() !== ""
                    width: parent.width
                    source: screenState.presentationPanel
                    onLoaded: {
                        screen.presentationPanelItem = item
                        item.organizationId = screen.organizationId
                        item.compact = Qt.binding(() => screen.compact)
                        item.busy = Qt.binding(() => screenState.busy)
                        item.busyHandler = busy => screenState.presentationBusy = busy
                    }
                }
                AppText {
                    objectName: "presentationComing"
                    visible: screenState.section === "presentation" && screenState.presentationPanel.toString() === ""
                    x: screen.compact ? 20 : 0
                    width: parent.width - 2 * x
                    topPadding: 24
                    wrapMode: Text.WordWrap
                    text: Tr.t("organization_workspace.presentation_coming")
                    textStyle: AppTextStyles.bodyMedium
                    color: AppTheme.textSecondary
                }
            }
        }
    }

    // Compact layouts.
    AppScreenWrapper {
        id: compactFrame
        anchors.fill: parent
        visible: screen.compact
        title: screen.title
        subtitle: screen.subtitle
        showHeader: !(screen.found && screenState.section === "overview")
        alwaysShowAppBarTitle: screen.found && screenState.section === "overview"
        backHandler: () => screen.back(true)
        actions: headerAction
        Loader {
            active: screen.compact
            width: compactFrame.width
            sourceComponent: body
        }
    }

    // Other layouts.
    Item {
        anchors.fill: parent
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        visible: !screen.compact
        WorkspaceHeader {
            id: largeHeader
            y: 28
            width: parent.width
            title: screen.title
            // Embedded in the account's pane it leads back to the organisations it was opened
            // from; only a first page has nowhere to go back to.
            backAction: !screen.embedded || screen.StackView.index > 0 ? () => screen.back(false) : null
            actions: headerAction
        }
        Row {
            y: largeHeader.y + largeHeader.height + 18
            width: parent.width
            height: parent.height - y
            spacing: 24
            Column {
                id: navigation
                width: 220
                visible: screen.found
                spacing: 6
                AppText {
                    text: Tr.t("organization_workspace.management")
                    textStyle: AppTextStyles.sectionLabel
                    color: AppTheme.textSecondary
                    bottomPadding: 6
                }
                Repeater {
                    model: screen.sections
                    WorkspaceNavigationTile {
                        required property var modelData
                        objectName: "organizationSection_" + modelData.value
                        width: navigation.width
                        iconGlyph: modelData.icon
                        label: modelData.label
                        selected: screenState.section === modelData.value
                        enabled: !screenState.busy
                        handler: () => screen.select(modelData.value)
                    }
                }
            }
            Rectangle {
                visible: screen.found
                width: 1
                height: parent.height
                color: Qt.rgba(1, 1, 1, 0.07)
            }
            Flickable {
                width: parent.width - (screen.found ? 220 + 1 + 48 : 0)
                height: parent.height
                contentHeight: largeBody.height + 40
                clip: true
                Loader {
                    id: largeBody
                    y: 8
                    active: !screen.compact
                    width: parent.width
                    sourceComponent: body
                }
            }
        }
    }
}
