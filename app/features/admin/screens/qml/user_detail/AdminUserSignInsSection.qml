import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Admin

// The last sign-in, the sign-in identities and the device registrations, older ones folded.
AdminDashboardSection {
    id: section

    property AdminUserDetailScreenState detail

    title: Tr.t("admin_dashboard.signins_devices")
    Column {
        width: parent.width
        spacing: 20
        AdminDetailFact {
            width: parent.width
            label: Tr.t("admin_dashboard.last_login_at")
            value: section.detail.hasUser ? section.detail.identity.lastLogin : undefined
        }
        AdminPanelSection {
            objectName: "adminUserIdentities"
            width: parent.width
            title: Tr.t("admin_dashboard.identities")
            AdminNote {
                visible: section.detail.identities !== undefined && section.detail.identities !== null && section.detail.identities.length === 0
                width: parent.width
                text: Tr.t("admin_dashboard.otp_only")
            }
            AdminSectionColumns {
                objectName: "adminUserIdentityGrid"
                width: parent.width
                model: section.detail.identities === undefined || section.detail.identities === null ? [null] : section.detail.identities
                delegate: Column {
                    id: identityCell
                    required property var modelData
                    required property int index
                    objectName: "admin-user-identity-" + index
                    spacing: 6
                    Row {
                        spacing: 8
                        AppIcon { glyph: Glyphs.key; size: 18; color: AppTheme.textSecondary }
                        AdminLoadingText { value: identityCell.modelData ? identityCell.modelData.provider : undefined; placeholderWidth: 140 }
                    }
                    AdminLoadingText {
                        value: identityCell.modelData ? identityCell.modelData.email : undefined
                        color: AppTheme.textSecondary
                        placeholderWidth: 180
                    }
                    AdminSectionColumns {
                        width: parent.width
                        minColumnWidth: 180
                        spacing: 20
                        runSpacing: 28
                        AdminDetailFact { label: Tr.t("admin_dashboard.created_at"); value: identityCell.modelData ? identityCell.modelData.createdAt : undefined }
                        AdminDetailFact { label: Tr.t("admin_dashboard.last_login_at"); value: identityCell.modelData ? identityCell.modelData.lastLogin : undefined }
                    }
                }
            }
        }
        Column {
            objectName: "adminUserDevices"
            width: parent.width
            spacing: 10
            AdminAnimatedMetricText {
                leading: Tr.t("admin_dashboard.device_registrations") + " · "
                value: section.detail.devices.length
                textStyle: AppTextStyles.labelMedium
                textColor: AppTheme.textPrimary
            }
            AdminNote { width: parent.width; text: Tr.t("admin_dashboard.device_registrations_note") }
            AdminNote { visible: section.detail.hasDetail && section.detail.devices.length === 0; width: parent.width; text: Tr.t("admin_dashboard.no_data") }
            Repeater {
                model: section.detail.hasDetail ? section.detail.devices.slice(0, 3) : [null, null, null]
                DeviceRow { width: parent.width }
            }
            Item {
                objectName: "adminUserOlderDevices"
                visible: section.detail.olderDevices > 0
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
                        handler: () => section.detail.olderDevicesOpen = !section.detail.olderDevicesOpen
                        Accessible.role: Accessible.Button
                        Accessible.name: olderTitle.text
                        Row {
                            spacing: 8
                            AppText {
                                id: olderTitle
                                objectName: "adminUserOlderDevicesTitle"
                                text: Tr.plural("admin_dashboard.older_registrations", section.detail.olderDevices)
                                textStyle: AppTextStyles.labelMedium
                            }
                            AppIcon {
                                glyph: Glyphs.caretDown
                                size: 16
                                color: AppTheme.textMuted
                                rotation: section.detail.olderDevicesOpen ? 180 : 0
                                Behavior on rotation { NumberAnimation { duration: Motion.ms(220) } }
                            }
                        }
                    }
                    Repeater {
                        model: section.detail.olderDevicesOpen ? section.detail.devices.slice(3) : []
                        DeviceRow { width: olderColumn.width }
                    }
                }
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
                glyph: !deviceRow.known || deviceRow.modelData.kind === "device" ? Glyphs.devices
                       : (deviceRow.modelData.kind === "phone" ? Glyphs.deviceMobile : Glyphs.desktop)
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
            AdminDetailFact {
                width: deviceRow.sideBySide ? (deviceLayout.width - 24) / 3 : deviceLayout.width
                label: deviceRow.known ? deviceRow.modelData.title : Tr.t("admin_dashboard.platforms")
                value: deviceRow.known ? deviceRow.modelData.value : undefined
            }
            AdminSectionColumns {
                width: deviceRow.sideBySide ? (deviceLayout.width - 24) * 2 / 3 : deviceLayout.width
                minColumnWidth: 150
                spacing: 20
                runSpacing: 28
                AdminDetailFact { label: Tr.t("admin_dashboard.created_at"); value: deviceRow.known ? deviceRow.modelData.createdAt : undefined }
                AdminDetailFact { label: Tr.t("admin_dashboard.last_seen_at"); value: deviceRow.known ? deviceRow.modelData.lastSeenAt : undefined }
            }
        }
    }
}
