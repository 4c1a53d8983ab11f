import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Admin

// One user for an administrator: who the user is, what the user made, recent activity, the
// organisations, the installations, the sign-ins and the devices. The directory row shows at
// once while the detail loads; what is not known yet shimmers in its place.
AdminPageFrame {
    id: screen
    objectName: "adminUserDetailScreen"

    property var userId
    property var initialUser

    title: detail.title
    subtitle: AdminFormat.label("user_detail_description")

    AdminUserDetailScreenState {
        id: detail
        userId: screen.userId
        initialUser: screen.initialUser
    }

    // A shimmering block in place of a text not known yet.
    component FieldSkeleton: SkeletonAnimation {
        property real radius: 4
        Accessible.ignored: true
        SkeletonBox { anchors.fill: parent; radius: parent.radius }
    }
    // The text, or a placeholder of `placeholderWidth` while it is undefined; the two
    // cross-fade over 400 ms, both left-aligned.
    component LoadingText: Item {
        id: loading
        property var value
        property var textStyle: AppTextStyles.bodyMedium
        property color color: AppTheme.textPrimary
        property real placeholderWidth: 90
        readonly property bool known: value !== undefined && value !== null
        readonly property real lineHeight: textStyle.size * (textStyle.lineHeight > 0 ? textStyle.lineHeight : 1.4)
        implicitWidth: known ? shownText.implicitWidth : placeholderWidth
        implicitHeight: known ? shownText.implicitHeight : lineHeight
        AppText {
            id: shownText
            width: Math.min(implicitWidth, loading.width > 0 ? loading.width : implicitWidth)
            text: loading.known ? String(loading.value) : ""
            textFormat: Text.PlainText
            textStyle: loading.textStyle
            color: loading.color
            elide: Text.ElideRight
            opacity: loading.known ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: Motion.ms(400) } }
        }
        FieldSkeleton {
            width: loading.placeholderWidth
            height: loading.lineHeight
            opacity: loading.known ? 0 : 1
            visible: opacity > 0
            Behavior on opacity { NumberAnimation { duration: Motion.ms(400) } }
        }
    }
    // A label and its value on one line, joined as the language writes it.
    component InlineFact: Row {
        property string label
        property var value
        spacing: 0
        AppText { text: Tr.t("common.label_value", { label: parent.label, value: "" }); textStyle: AppTextStyles.bodySmall; color: AppTheme.textMuted }
        LoadingText { value: parent.value; textStyle: AppTextStyles.bodySmall; color: AppTheme.textSecondary }
    }
    // A small label above its value.
    component DetailFact: Column {
        property string label
        property var value
        spacing: 2
        AdminNote { width: parent.width; text: parent.label }
        LoadingText { width: parent.width; value: parent.value; placeholderWidth: 140 }
    }
    // A label with an animated count at its right end.
    component CountRow: Item {
        property string label
        property real count: 0
        implicitHeight: Math.max(countLabel.implicitHeight, countValue.implicitHeight)
        AppText {
            id: countLabel
            width: parent.width - countValue.width - 8
            text: parent.label
            textStyle: AppTextStyles.bodyMedium
            color: AppTheme.textSecondary
            elide: Text.ElideRight
            anchors.verticalCenter: parent.verticalCenter
        }
        AdminAnimatedNumber {
            id: countValue
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            value: parent.count
        }
    }

    body: Component {
        AppPullToRefresh {
            id: scroller
            objectName: "adminUserScroller"
            readonly property real inset: screen.workspaceLayout ? 0 : 24
            refreshAction: () => new Promise(resolve => {
                detail.refresh()
                resolve()
            })
            Column {
                id: column
                x: scroller.inset
                width: scroller.width - 2 * scroller.inset
                spacing: 28
                Row {
                    objectName: "adminUserIdentity"
                    width: parent.width
                    spacing: 16
                    AdminAvatar {
                        size: 60
                        name: detail.identity.name || ""
                        imageUrl: detail.identity.photo || ""
                        visible: detail.hasUser
                    }
                    FieldSkeleton {
                        objectName: "adminUserAvatarPlaceholder"
                        visible: !detail.hasUser
                        width: 60
                        height: 60
                        radius: 30
                    }
                    Column {
                        width: parent.width - 76
                        spacing: 6
                        LoadingText {
                            width: parent.width
                            value: detail.hasUser ? detail.identity.name : undefined
                            textStyle: AppTextStyles.displayMedium
                            placeholderWidth: 140
                            Accessible.role: Accessible.Heading
                            Accessible.name: detail.title
                        }
                        Flow {
                            width: parent.width
                            spacing: 6
                            AppMetadataChip { visible: !!detail.identity.admin; label: AdminFormat.label("admin"); iconGlyph: 0xE40C }
                            AdminBadge { visible: !!detail.identity.deleted; label: AdminFormat.label("deleted_account"); tint: AppTheme.error }
                        }
                        LoadingText {
                            visible: !detail.hasUser || (detail.identity.email || "") !== ""
                            width: parent.width
                            value: detail.hasUser ? detail.identity.email : undefined
                            color: AppTheme.textSecondary
                            placeholderWidth: 180
                        }
                        Flow {
                            width: parent.width
                            spacing: 16
                            InlineFact { label: AdminFormat.label("user_id"); value: "#" + screen.userId }
                            InlineFact {
                                visible: !detail.hasUser || (detail.identity.language || "") !== ""
                                label: AdminFormat.label("language")
                                value: detail.hasUser ? detail.identity.language : undefined
                            }
                        }
                        Flow {
                            objectName: "adminUserInlineDates"
                            visible: screen.workspaceLayout
                            width: parent.width
                            spacing: 16
                            InlineFact { label: AdminFormat.label("created_at"); value: detail.hasUser ? detail.identity.createdAt : undefined }
                            InlineFact { label: AdminFormat.label("last_active"); value: detail.hasUser ? detail.identity.lastActive : undefined }
                        }
                    }
                }
                // The compact page gives the dates a line of their own, in two columns.
                AdminSectionColumns {
                    objectName: "adminUserDates"
                    visible: !screen.workspaceLayout
                    width: parent.width
                    minColumnWidth: 150
                    spacing: 20
                    runSpacing: 12
                    DetailFact { objectName: "adminUserCreatedAt"; label: AdminFormat.label("created_at"); value: detail.hasUser ? detail.identity.createdAt : undefined }
                    DetailFact { objectName: "adminUserLastActive"; label: AdminFormat.label("last_active"); value: detail.hasUser ? detail.identity.lastActive : undefined }
                }
                EmptyStateWidget {
                    objectName: "adminUserNotFound"
                    visible: detail.notFound
                    width: parent.width
                    height: visible ? implicitHeight : 0
                    iconGlyph: 0xE4CE
                    title: AdminFormat.label("user_not_found")
                    message: AdminFormat.label("user_not_found_description")
                }
                AdminLoadError {
                    visible: detail.failed && !detail.notFound
                    width: parent.width
                    message: detail.errorMessage
                    onRetry: () => detail.refresh()
                }
                Column {
                    objectName: "adminUserContent"
                    visible: !detail.notFound && (!detail.failed || detail.hasDetail)
                    width: parent.width
                    spacing: 0
                    AdminDashboardSection {
                        width: parent.width
                        title: AdminFormat.label("content")
                        AdminSummaryGrid {
                            width: parent.width
                            minItemWidth: 150
                            runSpacing: 24
                            AdminOverviewMetric {
                                objectName: "admin-user-count-songs"
                                label: AdminFormat.label("songs"); twoLineLabel: true
                                value: Component { CountFigure { key: "songs" } }
                            }
                            AdminOverviewMetric {
                                objectName: "admin-user-count-setlists"
                                label: AdminFormat.label("setlists"); twoLineLabel: true
                                value: Component { CountFigure { key: "setlists" } }
                            }
                            AdminOverviewMetric {
                                objectName: "admin-user-count-songbooks"
                                label: AdminFormat.label("songbooks"); twoLineLabel: true
                                value: Component { CountFigure { key: "songbooks" } }
                            }
                            AdminOverviewMetric {
                                objectName: "admin-user-count-recordings_uploaded"
                                label: AdminFormat.label("recordings_uploaded"); twoLineLabel: true
                                value: Component { CountFigure { key: "recordings_uploaded" } }
                                detail: Component { StorageMetric {} }
                            }
                        }
                    }
                    AdminDashboardSection {
                        width: parent.width
                        title: AdminFormat.label("user_activity_section")
                        AdminSectionColumns {
                            width: parent.width
                            minColumnWidth: 300
                            spacing: 32
                            runSpacing: 28
                            AdminPanelSection {
                                objectName: "adminUserActivity"
                                title: AdminFormat.label("recent_30d")
                                Repeater {
                                    model: detail.activityBars
                                    Column {
                                        required property var modelData
                                        required property int index
                                        width: parent.width
                                        spacing: 6
                                        CountRow { width: parent.width; label: modelData.label; count: modelData.count }
                                        AdminAnimatedBar {
                                            objectName: "admin-user-activity-bar-" + modelData.key
                                            width: parent.width
                                            value: modelData.fraction
                                            color: index === 0 ? Accent.primary : (index === 1 ? Accent.secondary : Accent.specular)
                                            Accessible.ignored: true
                                        }
                                    }
                                }
                                Rectangle { width: parent.width; height: 1; color: AppTheme.divider }
                                Repeater {
                                    model: ["imports_total", "imports_30d", "ai_imports_this_month"]
                                    CountRow {
                                        required property string modelData
                                        width: parent.width
                                        label: AdminFormat.label(modelData)
                                        count: detail.counts[modelData] || 0
                                    }
                                }
                            }
                            AdminPanelSection {
                                objectName: "adminUserLatestActivity"
                                title: AdminFormat.label("latest_activity")
                                Repeater {
                                    model: detail.latestActivity
                                    Row {
                                        required property var modelData
                                        required property int index
                                        width: parent.width
                                        spacing: 12
                                        Column {
                                            Rectangle {
                                                width: 28
                                                height: 28
                                                radius: 14
                                                color: Qt.rgba(1, 1, 1, 0.05)
                                                AppIcon {
                                                    anchors.centerIn: parent
                                                    glyph: modelData.key === "last_live" ? 0xE0F2 : (modelData.key === "last_setlist" ? 0xE2F2 : 0xE340)
                                                    size: 16
                                                    color: modelData.dated ? Accent.primary : AppTheme.textMuted
                                                }
                                            }
                                            Rectangle {
                                                visible: index < 2
                                                x: 13.5
                                                width: 1
                                                height: 18
                                                color: AppTheme.divider
                                            }
                                        }
                                        DetailFact {
                                            objectName: "admin-user-event-" + index
                                            width: parent.width - 40
                                            label: modelData.label
                                            value: modelData.value
                                        }
                                    }
                                }
                            }
                        }
                    }
                    AdminDashboardSection {
                        width: parent.width
                        title: AdminFormat.label("organizations")
                        Column {
                            width: parent.width
                            spacing: 12
                            Flow {
                                width: parent.width
                                spacing: 20
                                AdminAnimatedMetricText {
                                    value: detail.counts.orgs_owned || 0
                                    trailing: " · " + AdminFormat.label("orgs_owned")
                                }
                                AdminAnimatedMetricText {
                                    value: detail.counts.orgs_member || 0
                                    trailing: " · " + AdminFormat.label("orgs_member")
                                }
                            }
                            AdminNote { visible: detail.hasDetail && detail.organizations.length === 0; width: parent.width; text: AdminFormat.label("no_data") }
                            Grid {
                                width: parent.width
                                columns: AdminFormat.sectionColumns(width, 300, 2, 32, 1)
                                columnSpacing: 32
                                rowSpacing: 4
                                // Two placeholder rows until the detail names the organisations.
                                Repeater {
                                    model: detail.hasDetail ? detail.organizations : [null, null]
                                    AppSurfaceCard {
                                        id: organizationCard
                                        required property var modelData
                                        required property int index
                                        readonly property bool known: modelData !== null && modelData !== undefined
                                        objectName: known ? "admin-user-organization-" + index
                                                          : "admin-user-organization-placeholder"
                                        width: (column.width - 32 * (parent.columns - 1)) / parent.columns
                                        fillColor: "transparent"
                                        handler: known ? () => detail.openOrganization(screen, index, screen.workspaceLayout) : null
                                        Row {
                                            width: organizationCard.availableWidth
                                            spacing: 12
                                            AppIcon {
                                                anchors.verticalCenter: parent.verticalCenter
                                                glyph: 0xE102
                                                size: 20
                                                color: AppTheme.textSecondary
                                            }
                                            Column {
                                                width: parent.width - 64
                                                spacing: 2
                                                LoadingText {
                                                    width: parent.width
                                                    value: organizationCard.known ? organizationCard.modelData.name : undefined
                                                    textStyle: AppTextStyles.titleSmall
                                                    placeholderWidth: 140
                                                }
                                                LoadingText {
                                                    width: parent.width
                                                    value: organizationCard.known ? organizationCard.modelData.line : undefined
                                                    textStyle: AppTextStyles.bodySmall
                                                    color: AppTheme.textMuted
                                                    placeholderWidth: 140
                                                }
                                                AdminBadge {
                                                    visible: organizationCard.known && organizationCard.modelData.status !== "active"
                                                    label: organizationCard.known ? organizationCard.modelData.statusLabel : ""
                                                    tint: organizationCard.known && organizationCard.modelData.status === "deleted" ? AppTheme.error : "transparent"
                                                }
                                            }
                                            AppIcon {
                                                anchors.verticalCenter: parent.verticalCenter
                                                glyph: Glyphs.caretRight
                                                size: 16
                                                color: AppTheme.textMuted
                                            }
                                        }
                                    }
                                }
                            }
                        }
                    }
                    AdminDashboardSection {
                        width: parent.width
                        title: AdminFormat.label("application")
                        Column {
                            objectName: "adminUserApplication"
                            width: parent.width
                            spacing: 10
                            AdminNote { width: parent.width; text: AdminFormat.label("app_clients_note") }
                            AdminNote {
                                visible: detail.appClients !== undefined && detail.appClients !== null && detail.appClients.length === 0
                                width: parent.width
                                text: AdminFormat.label("no_version_data")
                            }
                            Repeater {
                                model: detail.appClients === undefined || detail.appClients === null ? [null] : detail.appClients
                                AppClientRow { width: parent.width }
                            }
                        }
                    }
                    AdminDashboardSection {
                        width: parent.width
                        title: AdminFormat.label("signins_devices")
                        Column {
                            width: parent.width
                            spacing: 20
                            DetailFact {
                                width: parent.width
                                label: AdminFormat.label("last_login_at")
                                value: detail.hasUser ? detail.identity.lastLogin : undefined
                            }
                            AdminPanelSection {
                                objectName: "adminUserIdentities"
                                width: parent.width
                                title: AdminFormat.label("identities")
                                AdminNote {
                                    visible: detail.identities !== undefined && detail.identities !== null && detail.identities.length === 0
                                    width: parent.width
                                    text: AdminFormat.label("otp_only")
                                }
                                AdminSectionColumns {
                                    objectName: "adminUserIdentityGrid"
                                    width: parent.width
                                    model: detail.identities === undefined || detail.identities === null ? [null] : detail.identities
                                    delegate: Column {
                                        id: identityCell
                                        required property var modelData
                                        required property int index
                                        objectName: "admin-user-identity-" + index
                                        spacing: 6
                                        Row {
                                            spacing: 8
                                            AppIcon { glyph: 0xE2D6; size: 18; color: AppTheme.textSecondary }
                                            LoadingText { value: identityCell.modelData ? identityCell.modelData.provider : undefined; placeholderWidth: 140 }
                                        }
                                        LoadingText {
                                            value: identityCell.modelData ? identityCell.modelData.email : undefined
                                            color: AppTheme.textSecondary
                                            placeholderWidth: 180
                                        }
                                        AdminSectionColumns {
                                            width: parent.width
                                            minColumnWidth: 180
                                            spacing: 20
                                            runSpacing: 28
                                            DetailFact { label: AdminFormat.label("created_at"); value: identityCell.modelData ? identityCell.modelData.createdAt : undefined }
                                            DetailFact { label: AdminFormat.label("last_login_at"); value: identityCell.modelData ? identityCell.modelData.lastLogin : undefined }
                                        }
                                    }
                                }
                            }
                            Column {
                                objectName: "adminUserDevices"
                                width: parent.width
                                spacing: 10
                                AdminAnimatedMetricText {
                                    leading: AdminFormat.label("device_registrations") + " · "
                                    value: detail.devices.length
                                    textStyle: AppTextStyles.labelMedium
                                    textColor: AppTheme.textPrimary
                                }
                                AdminNote { width: parent.width; text: AdminFormat.label("device_registrations_note") }
                                AdminNote { visible: detail.hasDetail && detail.devices.length === 0; width: parent.width; text: AdminFormat.label("no_data") }
                                Repeater {
                                    model: detail.hasDetail ? detail.devices.slice(0, 3) : [null, null, null]
                                    DeviceRow { width: parent.width }
                                }
                                Item {
                                    objectName: "adminUserOlderDevices"
                                    visible: detail.olderDevices > 0
                                    width: parent.width
                                    height: visible ? olderColumn.height : 0
                                    Column {
                                        id: olderColumn
                                        width: parent.width
                                        spacing: 10
                                        AppSurfaceCard {
                                            objectName: "adminUserOlderDevicesToggle"
                                            width: parent.width
                                            margin: 0
                                            padding: 8
                                            handler: () => detail.olderDevicesOpen = !detail.olderDevicesOpen
                                            Accessible.role: Accessible.Button
                                            Accessible.name: olderTitle.text
                                            Row {
                                                spacing: 8
                                                AppText {
                                                    id: olderTitle
                                                    objectName: "adminUserOlderDevicesTitle"
                                                    text: AdminFormat.label("older_registrations") + " (" + AdminFormat.count(detail.olderDevices) + ")"
                                                    textStyle: AppTextStyles.labelMedium
                                                }
                                                AppIcon {
                                                    glyph: 0xE136
                                                    size: 16
                                                    color: AppTheme.textMuted
                                                    rotation: detail.olderDevicesOpen ? 180 : 0
                                                    Behavior on rotation { NumberAnimation { duration: Motion.ms(220) } }
                                                }
                                            }
                                        }
                                        Repeater {
                                            model: detail.olderDevicesOpen ? detail.devices.slice(3) : []
                                            DeviceRow { width: olderColumn.width }
                                        }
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

    // A headline count of the content summary.
    component CountFigure: AdminAnimatedNumber {
        property string key
        value: detail.counts[key] || 0
        textStyle: AppTextStyles.with(AppTextStyles.displayMedium, { size: 28, weight: 900 })
    }
    // "Storage: " and the scaled bytes, the unit letter fading when it changes; read aloud as
    // one line.
    component StorageMetric: Row {
        objectName: "adminUserStorage"
        spacing: 0
        Accessible.role: Accessible.StaticText
        Accessible.name: detail.storage.accessible
        AppText {
            text: Tr.t("common.label_value", { label: AdminFormat.label("storage_bytes"), value: "" })
            textStyle: AppTextStyles.bodySmall
            color: AppTheme.textMuted
            Accessible.ignored: true
        }
        AdminAnimatedNumber {
            value: detail.storage.value
            fractionDigits: detail.storage.fractionDigits
            Accessible.ignored: true
        }
        AppText {
            text: " "
            textStyle: AppTextStyles.bodySmall
            Accessible.ignored: true
        }
        StorageUnit { letter: detail.storage.letter }
        AppText {
            text: "B"
            textStyle: AppTextStyles.bodySmall
            color: AppTheme.textMuted
            Accessible.ignored: true
        }
    }
    // The unit letter before "B": a new letter fades in as the old one fades out, while the
    // room between the figure and "B" turns from the old letter's width to the new one's.
    component StorageUnit: Item {
        id: unit
        property string letter
        property string arriving
        property string leaving
        property real fromWidth: 0
        readonly property real progress: unitChange.value
        objectName: "adminUserStorageUnit"
        implicitWidth: fromWidth + (arrivingText.implicitWidth - fromWidth) * progress
        implicitHeight: arrivingText.implicitHeight
        clip: true
        Accessible.ignored: true
        Component.onCompleted: arriving = letter
        onLetterChanged: {
            if (letter === arriving)
                return
            fromWidth = width
            leaving = arriving
            arriving = letter
            unitChange.value = 0
            unitChange.forward()
        }
        ClockAnimation { id: unitChange; duration: Motion.ms(240); value: 1 }
        AppText {
            text: unit.leaving
            textStyle: AppTextStyles.bodySmall
            color: AppTheme.textMuted
            opacity: 1 - unit.progress
        }
        AppText {
            id: arrivingText
            objectName: "adminUserStorageLetter"
            text: unit.arriving
            textStyle: AppTextStyles.bodySmall
            color: AppTheme.textMuted
            opacity: unit.progress
        }
    }
    // One installation: platform and version, last use, and on tap its first sight and
    // version change; every installation of the expanded platform is open.
    component AppClientRow: Column {
        id: clientRow
        required property var modelData
        required property int index
        readonly property bool known: modelData !== null && modelData !== undefined
        readonly property bool expanded: known && detail.expandedPlatform === modelData.platform
        objectName: "admin-user-app-client-" + index
        spacing: 0
        Item {
            width: parent.width
            height: clientHeader.height + 16
            Rectangle {
                anchors.fill: parent
                radius: 10
                color: Qt.rgba(1, 1, 1, clientTap.pressed ? 0.08 : (clientHover.hovered ? 0.04 : 0))
            }
            Row {
                id: clientHeader
                x: 8
                y: 8
                width: parent.width - 16
                spacing: 12
                AppIcon { glyph: 0xEBA4; size: 20; color: AppTheme.textSecondary }
                Column {
                    width: parent.width - 64
                    spacing: 2
                    Row {
                        spacing: 0
                        LoadingText { value: clientRow.known ? clientRow.modelData.platformLabel : undefined; placeholderWidth: 48; textStyle: AppTextStyles.titleSmall }
                        AppText { visible: clientRow.known; text: " · "; textStyle: AppTextStyles.titleSmall; color: AppTheme.textMuted }
                        LoadingText { value: clientRow.known ? clientRow.modelData.version : undefined; placeholderWidth: 110; textStyle: AppTextStyles.titleSmall }
                    }
                    Row {
                        AppText { text: Tr.t("common.label_value", { label: AdminFormat.label("app_last_used_at"), value: "" }); textStyle: AppTextStyles.bodySmall; color: AppTheme.textMuted }
                        LoadingText { value: clientRow.known ? clientRow.modelData.lastUsed : undefined; placeholderWidth: 130; textStyle: AppTextStyles.bodySmall; color: AppTheme.textMuted }
                    }
                }
                AppIcon {
                    visible: clientRow.known
                    glyph: 0xE136
                    size: 16
                    color: AppTheme.textMuted
                    rotation: clientRow.expanded ? 180 : 0
                    Behavior on rotation { NumberAnimation { duration: Motion.ms(220) } }
                }
            }
            TapHandler { id: clientTap; enabled: clientRow.known; onTapped: detail.toggleClient(clientRow.modelData.platform) }
            HoverHandler { id: clientHover; enabled: clientRow.known; cursorShape: Qt.PointingHandCursor }
            Accessible.role: clientRow.known ? Accessible.Button : Accessible.NoRole
            Accessible.name: clientRow.known ? clientRow.modelData.platformLabel + " · " + clientRow.modelData.version : ""
        }
        Item {
            width: parent.width
            height: clientRow.expanded ? clientFacts.height + 12 : 0
            clip: true
            Behavior on height { NumberAnimation { duration: Motion.ms(220); easing.type: Easing.InOutCubic } }
            AdminSectionColumns {
                id: clientFacts
                objectName: "admin-user-app-client-facts-" + clientRow.index
                visible: clientRow.expanded
                x: 40
                y: 4
                width: parent.width - 48
                minColumnWidth: 180
                spacing: 20
                runSpacing: 16
                DetailFact { label: AdminFormat.label("first_seen_at"); value: clientRow.known ? clientRow.modelData.firstSeen : undefined }
                DetailFact { label: AdminFormat.label("version_changed_at"); value: clientRow.known ? clientRow.modelData.versionChanged : undefined }
            }
        }
    }
    // One device registration: its kind's icon, its label and when it came and was last seen.
    component DeviceRow: Item {
        id: deviceRow
        required property var modelData
        readonly property bool known: modelData !== null && modelData !== undefined
        objectName: "admin-user-device"
        readonly property bool sideBySide: width >= 720 * AdminFormat.textScale(fontProbe.font.pixelSize)
        implicitHeight: deviceLayout.height
        AppText { id: fontProbe; visible: false; text: "0"; font.pixelSize: 14 }
        Row {
            id: deviceIcon
            spacing: 12
            AppIcon {
                glyph: !deviceRow.known || deviceRow.modelData.kind === "device" ? 0xEBA4
                       : (deviceRow.modelData.kind === "phone" ? 0xE1E0 : 0xE560)
                size: 20
                color: AppTheme.textSecondary
            }
        }
        Grid {
            id: deviceLayout
            x: 32
            width: parent.width - 32
            columns: deviceRow.sideBySide ? 2 : 1
            columnSpacing: 24
            rowSpacing: 10
            DetailFact {
                width: deviceRow.sideBySide ? (deviceLayout.width - 24) / 3 : deviceLayout.width
                label: deviceRow.known ? deviceRow.modelData.title : AdminFormat.label("platforms")
                value: deviceRow.known ? deviceRow.modelData.value : undefined
            }
            AdminSectionColumns {
                width: deviceRow.sideBySide ? (deviceLayout.width - 24) * 2 / 3 : deviceLayout.width
                minColumnWidth: 150
                spacing: 20
                runSpacing: 28
                DetailFact { label: AdminFormat.label("created_at"); value: deviceRow.known ? deviceRow.modelData.createdAt : undefined }
                DetailFact { label: AdminFormat.label("last_seen_at"); value: deviceRow.known ? deviceRow.modelData.lastSeenAt : undefined }
            }
        }
    }
}
