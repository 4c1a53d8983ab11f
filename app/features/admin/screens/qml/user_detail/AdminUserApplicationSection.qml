import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Admin

// The installations of the app, one row per platform, opened to their first sight and version change.
AdminDashboardSection {
    id: section

    property AdminUserDetailScreenState detail

    title: Tr.t("admin_dashboard.application")
    Column {
        objectName: "adminUserApplication"
        width: parent.width
        spacing: 10
        AdminNote { width: parent.width; text: Tr.t("admin_dashboard.app_clients_note") }
        AdminNote {
            visible: section.detail.appClients !== undefined && section.detail.appClients !== null && section.detail.appClients.length === 0
            width: parent.width
            text: Tr.t("admin_dashboard.no_version_data")
        }
        Repeater {
            model: section.detail.appClients === undefined || section.detail.appClients === null ? [null] : section.detail.appClients
            AppClientRow { width: parent.width }
        }
    }

    // One installation: platform and version, last use, and on tap its first sight and
    // version change; every installation of the expanded platform is open.
    component AppClientRow: Column {
        id: clientRow
        required property var modelData
        required property int index
        readonly property bool known: modelData !== null && modelData !== undefined
        readonly property bool expanded: known && section.detail.expandedPlatform === modelData.platform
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
                AppIcon { glyph: Glyphs.devices; size: 20; color: AppTheme.textSecondary }
                Column {
                    width: parent.width - 64
                    spacing: 2
                    Row {
                        spacing: 0
                        AdminLoadingText { value: clientRow.known ? clientRow.modelData.platformLabel : undefined; placeholderWidth: 48; textStyle: AppTextStyles.titleSmall }
                        AppText { visible: clientRow.known; text: " · "; textStyle: AppTextStyles.titleSmall; color: AppTheme.textMuted }
                        AdminLoadingText { value: clientRow.known ? clientRow.modelData.version : undefined; placeholderWidth: 110; textStyle: AppTextStyles.titleSmall }
                    }
                    Row {
                        AppText { text: Tr.t("common.label_value", { label: Tr.t("admin_dashboard.app_last_used_at"), value: "" }); textStyle: AppTextStyles.bodySmall; color: AppTheme.textMuted }
                        AdminLoadingText { value: clientRow.known ? clientRow.modelData.lastUsed : undefined; placeholderWidth: 130; textStyle: AppTextStyles.bodySmall; color: AppTheme.textMuted }
                    }
                }
                AppIcon {
                    visible: clientRow.known
                    glyph: Glyphs.caretDown
                    size: 16
                    color: AppTheme.textMuted
                    rotation: clientRow.expanded ? 180 : 0
                    Behavior on rotation { NumberAnimation { duration: Motion.ms(220) } }
                }
            }
            TapHandler { id: clientTap; enabled: clientRow.known; onTapped: section.detail.toggleClient(clientRow.modelData.platform) }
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
                AdminDetailFact { label: Tr.t("admin_dashboard.first_seen_at"); value: clientRow.known ? clientRow.modelData.firstSeen : undefined }
                AdminDetailFact { label: Tr.t("admin_dashboard.version_changed_at"); value: clientRow.known ? clientRow.modelData.versionChanged : undefined }
            }
        }
    }
}
