import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Shell
import Melodeck.Organizations

// The account's organisations section: invitations (accept, decline, clear) above the
// user's organisations, on one page that can be pulled to refresh.
AppPullToRefresh {
    id: content
    objectName: "profileOrganizationsContent"

    property bool embedded: false
    property bool showSectionHeader: true
    property var onOrganizationSelected: null
    property var invitationTargetId: -1
    property var onInvitationTargetConsumed: null
    property real horizontalMargin: 20
    // Pushes an organisation when no `onOrganizationSelected` is given.
    property var openOrganization: null

    readonly property bool compact: ShellLayout.sizeClass(Window.width) === ShellLayout.Compact
    readonly property real pageWidth: width - 2 * horizontalMargin

    function open(organization) {
        if (onOrganizationSelected)
            onOrganizationSelected(organization)
        else if (openOrganization)
            openOrganization(organization.id)
    }
    function createOrganization() {
        AppDialogs.showAppDialog(createDialog, {})
    }
    function decline(invitation) {
        if (!profileState.beginDecline(invitation.id))
            return
        AppDialogs.showAppDialog(confirmation, {
            title: Tr.t("organization.decline_invite"),
            message: Tr.t("organization.decline_invite_desc"),
            confirmLabel: Tr.t("organization.decline"),
            destructive: true
        }).then(answer => profileState.finishDecline(invitation.id, answer === true))
    }

    // Scrolls the target invitation's card into view once, 5 % below the top, after the
    // current frame; a card that cannot be shown now (hidden content, gone) tries again on
    // its next build. The scroll follows the card while the rows above it still grow in, and
    // afterwards while the list still grows, until the user scrolls: a scroll that ended
    // against a list still growing below would leave the card short of its place.
    property Item revealCard: null
    property bool revealHolding: false
    property real revealFrom: 0
    property real revealProgress: 0
    function revealTop() {
        const top = revealCard.mapToItem(content.contentItem, 0, 0).y - 0.05 * content.height
        return Math.max(content.originY, Math.min(top, content.originY + content.contentHeight - content.height))
    }
    onRevealProgressChanged: {
        if (revealCard)
            contentY = revealFrom + (revealTop() - revealFrom) * revealProgress
    }
    onContentHeightChanged: if (revealHolding && revealCard) contentY = revealTop()
    onMovementStarted: {
        revealHolding = false
        revealCard = null
    }
    function revealInvitation(card, invitationId) {
        if (!profileState.beginReveal(invitationId))
            return
        Qt.callLater(() => {
            const window = content.Window.window
            if (!card || content.invitationTargetId !== invitationId || !content.visible
                    || !window || !window.visible) {
                profileState.revealMissed(invitationId)
                return
            }
            revealScroll.stop()
            content.revealHolding = false
            revealScroll.invitationId = invitationId
            content.revealCard = card
            content.revealFrom = content.contentY
            content.revealProgress = 0
            revealScroll.start()
        })
    }

    refreshAction: () => new Promise(resolve => {
        const done = () => { profileState.refreshed.disconnect(done); resolve(true) }
        profileState.refreshed.connect(done)
        profileState.refresh()
    })

    ProfileOrganizationsState {
        id: profileState
        contentShown: content.visible
        invitationTargetId: content.invitationTargetId ?? -1
    }
    NumberAnimation {
        id: revealScroll
        property var invitationId: -1
        target: content
        property: "revealProgress"
        from: 0
        to: 1
        duration: Motion.ms(320)
        easing.type: Easing.BezierSpline
        easing.bezierCurve: Easings.easeInOut
        onFinished: {
            content.revealHolding = true
            if (content.invitationTargetId === invitationId && content.onInvitationTargetConsumed)
                content.onInvitationTargetConsumed(invitationId)
        }
    }
    Component { id: createDialog; CreateOrganizationDialog {} }
    Component { id: confirmation; ConfirmationDialog {} }

    Item { width: 1; height: 16 }

    // Invitations.
    Column {
        x: content.horizontalMargin
        width: content.pageWidth
        AppErrorState {
            visible: profileState.invitationsError !== ""
            width: parent.width
            message: profileState.invitationsError
        }
        SizeFadeVisibility {
            shown: profileState.invitations.length > 0
            width: parent.width
            Column {
                width: content.pageWidth
                spacing: 12
                SectionTitle { label: Tr.t("profile.sections.invitations") }
            }
        }
        AnimatedItemList {
            objectName: "invitationList"
            width: parent.width
            height: contentHeight
            interactive: false
            items: profileState.invitations
            rowSpacing: 12
            duration: 320
            rowDelegate: Component {
                InvitationCard {
                    id: card
                    required property var modelData
                    function tryReveal() {
                        if (modelData.id === content.invitationTargetId)
                            content.revealInvitation(card, modelData.id)
                    }
                    Component.onCompleted: tryReveal()
                    onModelDataChanged: tryReveal()
                    Connections {
                        target: content
                        function onVisibleChanged() { card.tryReveal() }
                        function onInvitationTargetIdChanged() { card.tryReveal() }
                    }
                    width: content.pageWidth
                    invitation: modelData
                    acceptHandler: () => profileState.acceptInvitation(modelData.id)
                    declineHandler: () => content.decline(modelData)
                    clearHandler: () => profileState.clearInvitation(modelData.id)
                    Component.onDestruction: if (profileState) profileState.finishInvitationExit(modelData.id)
                }
            }
        }
        Item { visible: profileState.invitations.length > 0; width: 1; height: 28 }
    }

    // Organisations.
    Column {
        x: content.horizontalMargin
        width: content.pageWidth
        spacing: 0
        Item {
            visible: !content.compact && content.showSectionHeader
            width: parent.width
            height: visible ? Math.max(headerTitle.implicitHeight, createAction.implicitHeight) + 12 : 0
            AppText {
                id: headerTitle
                anchors.verticalCenter: createAction.verticalCenter
                text: Tr.t("profile.sections.organizations")
                textStyle: AppTextStyles.titleMedium
                color: AppTheme.textPrimary
            }
            OrganizationCreateAction {
                id: createAction
                anchors.right: parent.right
                compact: false
                handler: () => content.createOrganization()
            }
        }
        OrganizationsBodySwitcher {
            width: parent.width
            OrganizationsBody {
                objectName: "organizations-loading-body"
                current: profileState.organizationsBody === "loading"
                Rectangle {
                    width: content.pageWidth
                    height: 92
                    radius: 16
                    color: Qt.rgba(1, 1, 1, 0.03)
                    border.width: 1
                    border.color: Qt.rgba(1, 1, 1, 0.07)
                    AppLoadingState { anchors.centerIn: parent; size: 22 }
                }
            }
            OrganizationsBody {
                objectName: "organizations-error-body"
                current: profileState.organizationsBody === "error"
                AppText {
                    width: content.pageWidth
                    wrapMode: Text.WordWrap
                    text: profileState.organizationsError
                    textStyle: AppTextStyles.bodyMedium
                    color: AppTheme.textSecondary
                }
            }
            OrganizationsBody {
                objectName: "organizations-list-body"
                current: profileState.organizationsBody === "list"
                Column {
                    width: content.pageWidth
                    // Compact: the owned ones and the others under their own titles.
                    Column {
                        visible: content.compact
                        width: parent.width
                        SectionTitle {
                            visible: profileState.ownedOrganizations.length > 0
                            label: Tr.t("profile.sections.my_organizations")
                        }
                        Item { visible: profileState.ownedOrganizations.length > 0; width: 1; height: 12 }
                        HomeOrganizationsList {
                            width: parent.width
                            organizations: content.compact ? profileState.ownedOrganizations : []
                            currentUserId: profileState.currentUserId
                            openHandler: organization => content.open(organization)
                        }
                        Item {
                            visible: profileState.ownedOrganizations.length > 0 && profileState.otherOrganizations.length > 0
                            width: 1
                            height: 28
                        }
                        SectionTitle {
                            visible: profileState.otherOrganizations.length > 0
                            label: Tr.t("profile.sections.other_organizations")
                        }
                        Item { visible: profileState.otherOrganizations.length > 0; width: 1; height: 12 }
                        HomeOrganizationsList {
                            width: parent.width
                            organizations: content.compact ? profileState.otherOrganizations : []
                            currentUserId: profileState.currentUserId
                            openHandler: organization => content.open(organization)
                        }
                    }
                    HomeOrganizationsList {
                        visible: !content.compact
                        width: parent.width
                        organizations: content.compact ? [] : profileState.organizations
                        currentUserId: profileState.currentUserId
                        openHandler: organization => content.open(organization)
                    }
                    SizeFadeVisibility {
                        shown: profileState.organizations.length === 0
                        width: parent.width
                        duration: 320
                        Rectangle {
                            objectName: "emptyOrganizationCard"
                            width: content.pageWidth
                            height: emptyColumn.implicitHeight + 48
                            radius: 16
                            color: Qt.rgba(1, 1, 1, 0.03)
                            border.width: 1
                            border.color: Qt.rgba(1, 1, 1, 0.07)
                            Column {
                                id: emptyColumn
                                anchors.centerIn: parent
                                width: parent.width - 48
                                spacing: 10
                                AppIcon {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    glyph: OrganizationGlyphs.organization
                                    size: 44
                                    color: Accent.primary
                                }
                                AppText {
                                    width: parent.width
                                    horizontalAlignment: Text.AlignHCenter
                                    text: Tr.t("organization.no_organization_found")
                                    textStyle: AppTextStyles.titleSmall
                                    color: AppTheme.textPrimary
                                }
                                AppText {
                                    width: parent.width
                                    horizontalAlignment: Text.AlignHCenter
                                    wrapMode: Text.WordWrap
                                    text: Tr.t("organization.empty_state_desc")
                                    textStyle: AppTextStyles.bodySmall
                                    color: AppTheme.textSecondary
                                }
                                AppButton {
                                    objectName: "emptyCreateOrganization"
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    label: Tr.t("organization.create_your_organization")
                                    buttonHeight: 40
                                    fontSize: 14
                                    handler: () => content.createOrganization()
                                }
                            }
                        }
                    }
                }
            }
        }
        Item { width: 1; height: 40 }
    }
}

