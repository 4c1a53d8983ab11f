import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Admin

// One announcement of the list: title, status, facts, jobs and push line; a tap edits it and
// the options button opens its menu. A newer copy reported by the job status is shown until
// the list hands a new announcement.
AppSurfaceCard {
    id: card

    property var announcement
    property bool busy: false
    property AdminScreenState screenState
    property var newer: undefined

    readonly property var shown: newer !== undefined ? newer : announcement
    readonly property bool narrow: width < 560 || AdminFormat.textScale(fontProbe.font.pixelSize) > 1.3
    readonly property color statusColor: shown.status === "published" ? AppTheme.teal
                                       : shown.status === "scheduled" ? AppTheme.amber
                                       : shown.status === "test" ? Accent.secondary : AppTheme.textMuted

    readonly property var menuIcons: ({ preview: 0xE220, test: 0xE79E, stop_test: 0xE46C,
                                        toggle: 0xE184, send_push: 0xE398, resend_push: 0xE094,
                                        delete: 0xE4A6 })

    function menu() {
        if (card.busy)
            return
        const items = card.screenState.menu(card.shown).map(entry => ({
            value: entry.value, icon: card.menuIcons[entry.value], label: entry.label,
            description: entry.description,
            descriptionMaxLines: 2, destructive: entry.destructive, dividerBefore: entry.dividerAbove
        }))
        const width = Math.max(0, Math.min(360, card.Window.width - 16))
        // Named as the console's own route, so that losing admin access closes it too.
        AppMenus.showAppActionPopupMenu(options, items,
                                        { width: width, routeName: "admin/dialog/announcement-menu" })
            .then(action => {
                if (action !== undefined && card && !card.busy)
                    card.screenState.act(card.shown, action)
            })
    }

    onAnnouncementChanged: newer = undefined
    objectName: "adminAnnouncementCard"
    margin: 0
    handler: card.busy ? null : () => card.screenState.edit(card.announcement)

    Column {
        width: card.availableWidth
        AppText { id: fontProbe; visible: false; text: "0"; font.pixelSize: 14 }
        spacing: 10
        Row {
            width: parent.width
            spacing: 10
            AppText {
                width: parent.width - options.width - 10 - (card.narrow ? 0 : statusChip.width + 10)
                anchors.verticalCenter: parent.verticalCenter
                text: card.shown.title
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                textStyle: AppTextStyles.titleMedium
            }
            AppMetadataChip {
                id: statusChip
                visible: !card.narrow
                anchors.verticalCenter: parent.verticalCenter
                iconGlyph: card.shown.status === "published" ? 0xE184
                         : card.shown.status === "scheduled" ? 0xE19A
                         : card.shown.status === "ended" ? 0xE46C
                         : card.shown.status === "test" ? 0xE79E : 0xE3B4
                label: card.shown.statusLabel
                foregroundColor: card.statusColor
                backgroundColor: AppTheme.withOpacity(card.statusColor, 0.08)
                borderColor: AppTheme.withOpacity(card.statusColor, 0.14)
            }
            AppActionPopupMenuIconButton {
                id: options
                objectName: "adminAnnouncementOptions"
                anchors.verticalCenter: parent.verticalCenter
                size: 36
                iconSize: 18
                Accessible.name: Tr.t("admin.announcement_options")
                handler: card.busy ? null : () => card.menu()
            }
        }
        AppMetadataChip {
            visible: card.narrow
            width: Math.min(implicitWidth, parent.width)
            iconGlyph: statusChip.iconGlyph
            label: card.shown.statusLabel
            foregroundColor: card.statusColor
            backgroundColor: AppTheme.withOpacity(card.statusColor, 0.08)
            borderColor: AppTheme.withOpacity(card.statusColor, 0.14)
        }
        Flow {
            width: parent.width
            spacing: 12
            Repeater {
                model: card.shown.facts
                AppText {
                    required property var modelData
                    text: modelData
                    textFormat: Text.PlainText
                    textStyle: AppTextStyles.bodySmall
                    color: AppTheme.textSecondary
                }
            }
        }
        AdminAnnouncementJobStatus {
            width: parent.width
            announcement: card.announcement
            allowRequests: !card.busy
            onReported: copy => card.newer = copy
        }
        AdminNote {
            visible: text !== ""
            width: parent.width
            text: card.shown.pushLine
        }
    }
}
