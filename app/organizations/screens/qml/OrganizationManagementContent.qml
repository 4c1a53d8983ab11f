import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Platform
import Melodeck.Organizations

// The overview, members and locations of an organisation. Every control is inert while the
// screen is busy.
Column {
    id: managementContent
    objectName: "organizationManagementContent"

    property var organization: ({})
    property var frozenPolicy: null
    property string section: "overview"
    property bool busy: false
    property bool compact: false
    property var sectionHandler: null
    property var presentationHandler: null
    property var inviteHandler: null
    property var venueHandler: null
    property bool venueEditingAvailable: false
    property real horizontalInset: 0
    readonly property alias form: management

    readonly property real innerWidth: width - 2 * horizontalInset
    readonly property real textScale: AccessibilitySettings.textScaleFactor

    function confirm(properties) {
        return AppDialogs.showAppDialog(confirmation, Object.assign({ destructive: true }, properties))
    }
    function leave() {
        confirm({
            title: Tr.t("organization.leave_organization"),
            message: Tr.t("organization.leave_organization_desc_named", { organization: organization.name }),
            confirmLabel: Tr.t("organization.leave")
        }).then(answer => { if (answer === true) management.leave() })
    }
    function deleteOrganization() {
        AppDialogs.showAppDialog(deleteDialog, { organizationName: organization.name })
            .then(answer => { if (answer === true) management.deleteOrganization() })
    }
    function removeMember(userId) {
        const question = management.removeConfirmation(userId)
        if (!question.title) {
            management.removeMember(userId)
            return
        }
        confirm(question).then(answer => { if (answer === true) management.removeMember(userId) })
    }
    function showMemberMenu(userId, anchor) {
        const items = management.memberMenu(userId)
        const icons = { myPermissions: OrganizationGlyphs.permissions, message: OrganizationGlyphs.chat,
                        editPermissions: OrganizationGlyphs.edit, leave: OrganizationGlyphs.leave,
                        remove: OrganizationGlyphs.remove }
        AppMenus.showAppActionPopupMenu(anchor, items.map(item => ({
            value: item.value, label: item.label, icon: icons[item.value], destructive: item.destructive,
            dividerBefore: item.dividerAbove
        })), { width: 236, feedbackColor: Accent.primary }).then(choice => {
            const member = management.memberRow(userId)
            if (choice === "myPermissions")
                AppDialogs.showAppDialog(myPermissionsDialog, { member: member })
            else if (choice === "message")
                management.messageMember(userId)
            else if (choice === "editPermissions")
                AppDialogs.showAppDialog(editPermissionsDialog, { organizationId: organization.id, member: member })
            else if (choice === "leave")
                managementContent.leave()
            else if (choice === "remove")
                managementContent.removeMember(userId)
        })
    }
    function deleteVenue(venue) {
        confirm({
            title: Tr.t("organization.venues.delete_venue"),
            message: Tr.t("organization.venues.delete_venue_desc"),
            confirmLabel: Tr.t("common.remove")
        }).then(answer => { if (answer === true) management.deleteVenue(venue.id) })
    }

    width: parent ? parent.width : 400
    topPadding: 8
    bottomPadding: 40
    // Each section shows the members as they are now.
    onSectionChanged: management.reloadMembers()

    OrganizationManagementState {
        id: management
        organization: managementContent.organization
        frozenPolicy: managementContent.frozenPolicy
        onConversationRequested: conversation => {
            if (NavigatorKey.navigator)
                NavigatorKey.navigator.push(management.conversationScreen, conversation)
        }
    }
    Component { id: confirmation; ConfirmationDialog {} }
    Component { id: deleteDialog; DeleteOrganizationDialog {} }
    Component { id: editDialog; EditOrganizationDialog {} }
    Component { id: myPermissionsDialog; MyPermissionsDialog {} }
    Component { id: editPermissionsDialog; EditMemberPermissionsDialog {} }

    AppErrorState {
        objectName: "organizationNoAccess"
        visible: management.noAccess
        x: managementContent.horizontalInset
        width: managementContent.innerWidth
        message: Tr.t("organization.no_organization_found")
    }

    // Overview.
    Column {
        objectName: "organizationOverview"
        visible: managementContent.section === "overview" && !management.noAccess
        x: managementContent.horizontalInset
        width: managementContent.innerWidth
        spacing: 16
        enabled: !managementContent.busy

        AppSurfaceCard {
            width: parent.width
            margin: 0
            Column {
                width: parent.width
                spacing: 8
                Row {
                    width: parent.width
                    spacing: 14
                    OrganizationAvatar {
                        name: managementContent.organization.name || ""
                        imageUrl: managementContent.organization.imageUrl || ""
                        diameter: 52
                    }
                    Column {
                        width: parent.width - 52 - 14 - (editButton.visible ? editButton.width + 14 : 0)
                        anchors.verticalCenter: parent.verticalCenter
                        AppText {
                            objectName: "overviewName"
                            width: parent.width
                            text: managementContent.organization.name || ""
                            wrapMode: Text.Wrap
                            textStyle: AppTextStyles.titleMedium
                            color: AppTheme.textPrimary
                        }
                        AppText {
                            objectName: "overviewRole"
                            width: parent.width
                            text: OrganizationTypes.label(managementContent.organization.type || "")
                                  + (management.ownerView < 0 ? ""
                                     : "  ·  " + Tr.t(management.ownerView === 1 ? "dashboard.organization_owner"
                                                                          : "dashboard.organization_member"))
                            elide: Text.ElideRight
                            textStyle: AppTextStyles.bodySmall
                            color: AppTheme.textSecondary
                        }
                    }
                    SizeFadeVisibility {
                        id: editButton
                        vertical: false
                        shown: management.canEditAsOwner
                        duration: 320
                        anchors.verticalCenter: parent.verticalCenter
                        AppIconButton {
                            objectName: "overview-edit-organization"
                            size: 40
                            iconGlyph: OrganizationGlyphs.edit
                            Accessible.name: Tr.t("organization.actions.edit")
                            handler: () => AppDialogs.showAppDialog(editDialog, { organization: managementContent.organization })
                        }
                    }
                }
                SizeFadeVisibility {
                    shown: management.membership !== null
                    width: parent.width
                    duration: 320
                    AppTextButton {
                        objectName: "overview-my-permissions"
                        label: Tr.t("organization.my_permissions")
                        iconGlyph: OrganizationGlyphs.permissions
                        foregroundColor: Accent.primary
                        handler: () => AppDialogs.showAppDialog(myPermissionsDialog, { member: management.membership })
                    }
                }
            }
        }

        // Count cards.
        Grid {
            id: cards
            readonly property var labels: [Tr.t("organization.invite_member"), Tr.t("organization.venues.add_venue")]
            columns: OverviewLayout.columns(parent.width, managementContent.textScale, labels)
            width: parent.width
            spacing: 12
            readonly property real cardWidth: (width - (columns - 1) * 12) / columns
            // Side by side, both cards take the taller one's height.
            readonly property real rowHeight: columns === 2 ? Math.max(membersCard.implicitHeight, locationsCard.implicitHeight) : -1
            OrganizationOverviewCard {
                id: membersCard
                objectName: "overview-members:" + managementContent.organization?.id
                width: cards.cardWidth
                height: cards.rowHeight >= 0 ? cards.rowHeight : implicitHeight
                glyph: OrganizationGlyphs.members
                title: Tr.t("profile.sections.members")
                count: management.memberCount
                tapHandler: managementContent.busy ? null : () => { if (managementContent.sectionHandler) managementContent.sectionHandler("members") }
                showAction: management.canInviteMembers
                actionLabel: Tr.t("organization.invite_member")
                actionIcon: OrganizationGlyphs.add
                actionHandler: managementContent.busy ? null : () => { if (managementContent.inviteHandler) managementContent.inviteHandler() }
            }
            OrganizationOverviewCard {
                id: locationsCard
                objectName: "overview-locations:" + managementContent.organization?.id
                width: cards.cardWidth
                height: cards.rowHeight >= 0 ? cards.rowHeight : implicitHeight
                glyph: OrganizationGlyphs.location
                title: Tr.t("profile.sections.locations")
                count: management.venueCount
                tapHandler: managementContent.busy ? null : () => { if (managementContent.sectionHandler) managementContent.sectionHandler("locations") }
                showAction: management.canEditOrganization && managementContent.venueEditingAvailable
                actionLabel: Tr.t("organization.venues.add_venue")
                actionIcon: OrganizationGlyphs.add
                actionHandler: managementContent.busy ? null : () => { if (managementContent.venueHandler) managementContent.venueHandler(null) }
            }
        }

        // Further destinations.
        SizeFadeVisibility {
            shown: managementContent.compact || management.chatAvailable
            width: parent.width
            duration: 320
            Rectangle {
                width: managementContent.innerWidth
                height: menuList.height
                radius: 16
                color: AppTheme.card
                border.width: 1
                border.color: AppTheme.withOpacity(AppTheme.outline, 0.5)
                clip: true
                AnimatedItemList {
                    id: menuList
                    width: parent.width
                    height: contentHeight
                    interactive: false
                    duration: 320
                    items: (managementContent.compact ? [{ id: "overview-gallery:" + managementContent.organization?.id, kind: "presentation" }] : [])
                           .concat(management.chatAvailable ? [{ id: "overview-chat", kind: "chat" }] : [])
                    rowDelegate: Component {
                        Column {
                            required property var modelData
                            property int index: 0
                            width: menuList.width
                            ProfileActionDivider { visible: index > 0; indent: 62 }
                            ProfileActionRow {
                                objectName: modelData.id
                                dense: true
                                iconGlyph: modelData.kind === "chat" ? OrganizationGlyphs.chat : OrganizationGlyphs.presentation
                                title: modelData.kind === "chat" ? Tr.t("chat.title") : Tr.t("organization_workspace.presentation")
                                subtitle: modelData.kind === "chat" ? "" : Tr.t("organization_workspace.presentation_desc")
                                identity: modelData.id
                                topRadius: index === 0 ? 15 : 0
                                bottomRadius: index === menuList.count - 1 ? 15 : 0
                                handler: () => modelData.kind === "chat" ? management.openChat(managementContent.compact)
                                                                         : (managementContent.presentationHandler && managementContent.presentationHandler())
                            }
                        }
                    }
                }
            }
        }

        SizeFadeVisibility {
            shown: management.canLeave || (management.canEditAsOwner && management.userId >= 0)
            width: parent.width
            duration: 320
            ProfileActionButton {
                objectName: "overview-exit-organization"
                width: managementContent.innerWidth
                destructive: true
                iconGlyph: management.ownerView === 1 ? OrganizationGlyphs.remove : OrganizationGlyphs.leave
                label: Tr.t(management.ownerView === 1 ? "organization.actions.delete_organization" : "organization.actions.leave")
                handler: !managementContent.busy && management.userId >= 0 && (management.canLeave || management.canEditAsOwner)
                         ? () => management.canEditAsOwner ? managementContent.deleteOrganization() : managementContent.leave()
                         : null
            }
        }
        AppErrorState {
            visible: management.policyState === "error"
            width: parent.width
            message: management.policyError
        }
    }

    // Members.
    Column {
        objectName: "organizationMembers"
        visible: managementContent.section === "members" && !management.noAccess
        x: managementContent.horizontalInset
        width: managementContent.innerWidth
        AppLoadingState {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: management.userId < 0 || management.policyState === "loading" && !management.hasPolicy
                     || management.membersState === "loading"
        }
        AppErrorState {
            visible: management.membersState === "error" || management.policyState === "error" && !management.hasPolicy
            width: parent.width
            message: management.membersState === "error" ? management.membersError : management.policyError
        }
        EmptyStateWidget {
            visible: management.membersState === "loaded" && management.members.length === 0 && management.userId >= 0
            width: parent.width
            iconGlyph: OrganizationGlyphs.members
            title: Tr.t("organization_workspace.members_empty")
            message: Tr.t("organization_workspace.members_empty_desc")
            actionLabel: management.canInviteMembers ? Tr.t("organization.send_invite") : ""
            actionHandler: management.canInviteMembers ? () => { if (managementContent.inviteHandler) managementContent.inviteHandler() } : null
        }
        Rectangle {
            visible: management.members.length > 0
            width: parent.width
            height: memberList.height
            radius: 16
            color: AppTheme.card
            border.width: 1
            border.color: AppTheme.withOpacity(AppTheme.outline, 0.5)
            clip: true
            AnimatedItemList {
                id: memberList
                objectName: "organization-" + managementContent.organization?.id + "-members"
                width: parent.width
                height: contentHeight
                interactive: false
                duration: 320
                items: management.members
                itemId: member => member.userId
                rowDelegate: Component {
                    Column {
                        required property var modelData
                        property int index: 0
                        width: memberList.width
                        ProfileActionDivider { visible: index > 0; indent: 72 }
                        OrganizationMemberRow {
                            width: memberList.width
                            member: modelData
                            actionsHandler: anchor => managementContent.showMemberMenu(modelData.userId, anchor)
                        }
                    }
                }
            }
        }
    }

    // Locations.
    Column {
        objectName: "organizationLocations"
        visible: managementContent.section === "locations" && !management.noAccess
        x: managementContent.horizontalInset
        width: managementContent.innerWidth
        spacing: 12
        AppLoadingState {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: management.venuesState === "loading" || management.userId < 0
        }
        AppErrorState {
            visible: management.venuesState === "error"
            width: parent.width
            message: management.venuesError
        }
        Rectangle {
            objectName: "emptyLocationsPlaceholder"
            visible: management.venuesState === "loaded" && management.venues.length === 0
            width: parent.width
            height: 96
            radius: 16
            color: AppTheme.card
            border.width: 1
            border.color: AppTheme.withOpacity(AppTheme.outline, 0.5)
            Row {
                x: 16
                width: parent.width - 32
                anchors.verticalCenter: parent.verticalCenter
                spacing: 14
                Rectangle {
                    width: 44
                    height: 44
                    radius: 22
                    color: AppTheme.withOpacity(Accent.primary, 0.16)
                    AppIcon { anchors.centerIn: parent; glyph: OrganizationGlyphs.location; size: 20; color: Accent.primary }
                }
                Column {
                    width: parent.width - 58
                    anchors.verticalCenter: parent.verticalCenter
                    AppText {
                        width: parent.width
                        text: Tr.t("organization.venues.no_venues")
                        elide: Text.ElideRight
                        textStyle: AppTextStyles.with(AppTextStyles.bodyMedium, { weight: 700 })
                        color: AppTheme.textPrimary
                    }
                    AppText {
                        width: parent.width
                        text: Tr.t("organization.venues.no_venues_hint")
                        maximumLineCount: 2
                        wrapMode: Text.Wrap
                        elide: Text.ElideRight
                        textStyle: AppTextStyles.bodySmall
                        color: AppTheme.textSecondary
                    }
                }
            }
        }
        Repeater {
            model: management.venues
            OrganizationVenueCard {
                required property var modelData
                width: managementContent.innerWidth
                venue: modelData
                mayEdit: management.canEditOrganization && managementContent.venueEditingAvailable
                editHandler: () => { if (managementContent.venueHandler) managementContent.venueHandler(modelData) }
                removeHandler: () => managementContent.deleteVenue(modelData)
            }
        }
    }
}
