import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components

// One notification preference group: its title and description over a push and an inbox
// row, each with a switch. While not `tileEnabled` the switches are dimmed and take no input.
Rectangle {
    id: tile
    objectName: "notificationPreferenceTile"

    property var preference: ({})
    property bool tileEnabled: false
    property var pushHandler: null
    property var inboxHandler: null

    width: parent ? parent.width : 360
    implicitHeight: column.implicitHeight + 28
    radius: 14
    color: Qt.rgba(1, 1, 1, 0.035)
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.09)

    Column {
        id: column
        x: 14
        y: 14
        width: tile.width - 28
        spacing: 8
        Row {
            width: parent.width
            spacing: 12
            SettingsIcon {
                glyph: ({ ASYNC_RESULTS: 0xE712, ORG_COLLABORATION: 0xE68E, SETLIST_AND_LIVE: 0xE340,
                          MESSAGES: 0xE168, MARKETING: 0xE324 })[tile.preference.group] || 0xE0CE
            }
            Column {
                width: parent.width - 50
                spacing: 2
                AppText {
                    objectName: "notificationPreferenceTitle"
                    width: parent.width
                    text: tile.preference.titleKey ? Tr.t(tile.preference.titleKey) : ""
                    wrapMode: Text.Wrap
                    textStyle: AppTextStyles.with(AppTextStyles.bodyMedium, { size: 14, weight: 600 })
                    color: "white"
                }
                AppText {
                    width: parent.width
                    text: tile.preference.descriptionKey ? Tr.t(tile.preference.descriptionKey) : ""
                    wrapMode: Text.Wrap
                    textStyle: AppTextStyles.settingsTileDescription
                }
            }
        }
        Repeater {
            model: [
                { key: "push", label: "notification_preferences.push", glyph: 0xE1E0 },
                { key: "inbox", label: "notification_preferences.inbox", glyph: 0xE0CE }
            ]
            Item {
                required property var modelData
                width: column.width
                height: 48
                AppIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    glyph: modelData.glyph
                    size: 18
                    color: Qt.rgba(1, 1, 1, 0.6)
                }
                AppText {
                    x: 30
                    width: parent.width - 30 - toggle.width - 12
                    anchors.verticalCenter: parent.verticalCenter
                    text: Tr.t(modelData.label)
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    textStyle: AppTextStyles.bodyMedium
                    color: "#E0E0F0"
                }
                AppSwitch {
                    id: toggle
                    objectName: modelData.key === "push" ? "notificationPushSwitch" : "notificationInboxSwitch"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    value: modelData.key === "push" ? !!tile.preference.pushEnabled : !!tile.preference.inboxEnabled
                    opacity: tile.tileEnabled ? 1 : 0.55
                    toggleHandler: tile.tileEnabled
                                   ? (next => { const handler = modelData.key === "push" ? tile.pushHandler : tile.inboxHandler
                                                if (handler) handler(next) })
                                   : null
                }
            }
        }
    }
}
