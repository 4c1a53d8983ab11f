import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Admin

// One user for an administrator: who the user is, what the user made, recent activity, the
// organisations and the devices. The directory row shows at once while the detail loads.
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

    component Fact: Column {
        property string label
        property string value
        spacing: 2
        AppText { text: parent.label; textStyle: AppTextStyles.labelSmall; color: AppTheme.textMuted }
        AppText { text: parent.value; textFormat: Text.PlainText; textStyle: AppTextStyles.bodyMedium }
    }
    component CountLine: Item {
        property string label
        property int count: 0
        width: parent ? parent.width : 200
        height: 26
        AppText { text: parent.label; textStyle: AppTextStyles.bodyMedium; color: AppTheme.textSecondary; anchors.verticalCenter: parent.verticalCenter }
        AppText { anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; text: AdminFormat.count(parent.count); textStyle: AppTextStyles.titleSmall }
    }

    body: Component {
        Flickable {
            id: scroller
            readonly property real inset: screen.workspaceLayout ? 0 : 24
            contentHeight: column.implicitHeight + 40
            clip: true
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
                    SkeletonAnimation {
                        visible: !detail.hasUser
                        width: 60
                        height: 60
                        SkeletonBox { anchors.fill: parent; radius: 30 }
                    }
                    Column {
                        width: parent.width - 76
                        spacing: 6
                        AppText {
                            width: parent.width
                            text: detail.hasUser ? detail.identity.name : ""
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            textStyle: AppTextStyles.displayMedium
                            Accessible.role: Accessible.Heading
                        }
                        Flow {
                            width: parent.width
                            spacing: 6
                            AppMetadataChip { visible: !!detail.identity.admin; label: AdminFormat.label("admin"); iconGlyph: 0xE40C }
                            AdminBadge { visible: !!detail.identity.deleted; label: AdminFormat.label("deleted_account"); tint: AppTheme.error }
                        }
                        AppText {
                            visible: (detail.identity.email || "") !== ""
                            text: detail.identity.email || ""
                            textFormat: Text.PlainText
                            textStyle: AppTextStyles.bodyMedium
                            color: AppTheme.textSecondary
                        }
                        AppText {
                            text: AdminFormat.label("user_id") + ": " + "#" + screen.userId
                                  + ((detail.identity.language || "") !== "" ? "  ·  " + AdminFormat.label("language") + ": " + detail.identity.language : "")
                            textStyle: AppTextStyles.bodySmall
                            color: AppTheme.textMuted
                        }
                        Flow {
                            visible: detail.hasUser
                            width: parent.width
                            spacing: 24
                            Fact { label: AdminFormat.label("created_at"); value: detail.identity.createdAt || "" }
                            Fact { label: AdminFormat.label("last_active"); value: detail.identity.lastActive || "" }
                        }
                    }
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
                    spacing: 28
                    Column {
                        width: parent.width
                        spacing: 12
                        SectionTitle { label: AdminFormat.label("content") }
                        Flow {
                            width: parent.width
                            spacing: 32
                            Repeater {
                                model: ["songs", "setlists", "songbooks", "recordings_uploaded"]
                                Column {
                                    required property string modelData
                                    objectName: "admin-user-count-" + modelData
                                    spacing: 4
                                    AppText { text: AdminFormat.label(modelData); textStyle: AppTextStyles.labelMedium; color: AppTheme.textSecondary }
                                    AppText {
                                        text: AdminFormat.count(detail.counts[modelData] || 0)
                                        textStyle: AppTextStyles.with(AppTextStyles.displayMedium, { size: 28, weight: 900 })
                                    }
                                    AppText {
                                        objectName: "adminUserStorage"
                                        visible: modelData === "recordings_uploaded"
                                        text: AdminFormat.label("storage_bytes") + ": "
                                              + AdminFormat.decimal(detail.storage.value, detail.storage.fractionDigits)
                                              + " " + detail.storage.unit
                                        textStyle: AppTextStyles.bodySmall
                                        color: AppTheme.textMuted
                                        Accessible.name: detail.storage.accessible
                                    }
                                }
                            }
                        }
                    }
                    Column {
                        width: Math.min(parent.width, 560)
                        spacing: 6
                        SectionTitle { label: AdminFormat.label("user_activity_section") }
                        CountLine { label: AdminFormat.label("live_participations_short"); count: detail.counts.live_sessions_30d || 0 }
                        CountLine { label: AdminFormat.label("sessions_led_short"); count: detail.counts.live_sessions_led_30d || 0 }
                        CountLine { label: AdminFormat.label("messages"); count: detail.counts.messages_30d || 0 }
                        CountLine { label: AdminFormat.label("imports_total"); count: detail.counts.imports_total || 0 }
                        CountLine { label: AdminFormat.label("imports_30d"); count: detail.counts.imports_30d || 0 }
                        CountLine { label: AdminFormat.label("ai_imports_this_month"); count: detail.counts.ai_imports_this_month || 0 }
                        Repeater {
                            model: detail.latestActivity
                            Fact {
                                required property var modelData
                                label: modelData.label
                                value: modelData.value
                                opacity: modelData.dated ? 1 : 0.6
                            }
                        }
                    }
                    Column {
                        width: parent.width
                        spacing: 8
                        SectionTitle { label: AdminFormat.label("organizations") }
                        AppText {
                            text: AdminFormat.count(detail.counts.orgs_owned || 0) + " · " + AdminFormat.label("orgs_owned")
                                  + "    " + AdminFormat.count(detail.counts.orgs_member || 0) + " · " + AdminFormat.label("orgs_member")
                            textStyle: AppTextStyles.bodySmall
                            color: AppTheme.textSecondary
                        }
                        AdminNote { visible: detail.hasDetail && detail.organizations.length === 0; width: parent.width; text: AdminFormat.label("no_data") }
                        Repeater {
                            model: detail.organizations
                            AppSurfaceCard {
                                required property var modelData
                                required property int index
                                objectName: "admin-user-organization-" + index
                                width: Math.min(column.width, 560)
                                handler: () => detail.openOrganization(screen, index, screen.workspaceLayout)
                                Column {
                                    spacing: 2
                                    AppText { text: modelData.name; textFormat: Text.PlainText; textStyle: AppTextStyles.titleSmall }
                                    AppText { text: modelData.line; textStyle: AppTextStyles.bodySmall; color: AppTheme.textMuted }
                                    AdminBadge {
                                        visible: modelData.status !== "active"
                                        label: modelData.statusLabel
                                        tint: modelData.status === "deleted" ? AppTheme.error : "transparent"
                                    }
                                }
                            }
                        }
                    }
                    Column {
                        width: parent.width
                        spacing: 8
                        SectionTitle { label: AdminFormat.label("signins_devices") }
                        Fact { label: AdminFormat.label("last_login_at"); value: detail.identity.lastLogin || "" }
                        AppText {
                            text: AdminFormat.label("device_registrations") + " · " + AdminFormat.count(detail.devices.length)
                            textStyle: AppTextStyles.labelMedium
                        }
                        Repeater {
                            model: detail.devices.slice(0, 3)
                            Row {
                                required property var modelData
                                spacing: 12
                                AppIcon { glyph: modelData.phone ? 0xE1E0 : 0xE560; size: 20; color: AppTheme.textSecondary }
                                Fact { label: modelData.title; value: modelData.value }
                                Fact { label: AdminFormat.label("created_at"); value: modelData.createdAt }
                                Fact { label: AdminFormat.label("last_seen_at"); value: modelData.lastSeenAt }
                            }
                        }
                        AppText {
                            objectName: "adminUserOlderDevices"
                            visible: detail.olderDevices > 0
                            text: AdminFormat.label("older_registrations") + " (" + detail.olderDevices + ")"
                            textStyle: AppTextStyles.labelMedium
                            color: AppTheme.textSecondary
                        }
                    }
                }
            }
        }
    }
}
