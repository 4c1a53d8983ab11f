import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components

// One notification preference group: its title and description over a push and an inbox
// row, each with a switch, or beside them (218 px, 16 px apart) when `allowSideBySide` and
// the content is at least 560 px wide. While not `tileEnabled` the switches are dimmed and
// take no input.
Rectangle {
    id: tile
    objectName: "notificationPreferenceTile"

    property var preference: ({})
    property bool tileEnabled: false
    property var pushHandler: null
    property var inboxHandler: null
    // The account workspace's variant; the compact settings screen always stacks.
    property bool allowSideBySide: false
    readonly property bool sideBySide: allowSideBySide && width - 28 >= 560

    width: parent ? parent.width : 360
    radius: 14
    color: Qt.rgba(1, 1, 1, 0.035)
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.09)

    implicitHeight: (sideBySide ? Math.max(heading.implicitHeight, controls.implicitHeight)
                                : heading.implicitHeight + 8 + controls.implicitHeight) + 28

    Item {
        id: column
        x: 14
        y: 14
        width: tile.width - 28
        height: tile.implicitHeight - 28
        Row {
            id: heading
            width: tile.sideBySide ? parent.width - 218 - 16 : parent.width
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
        Column {
            id: controls
            objectName: "notificationPreferenceControls"
            x: tile.sideBySide ? parent.width - width : 0
            y: tile.sideBySide ? 0 : heading.implicitHeight + 8
            width: tile.sideBySide ? 218 : parent.width
            spacing: 8
            Repeater {
                model: [
                    { key: "push", label: "notification_preferences.push", glyph: 0xE1E0 },
                    { key: "inbox", label: "notification_preferences.inbox", glyph: 0xE0CE }
                ]
                Item {
                    required property var modelData
                    width: controls.width
                    height: 48
                    AppIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        glyph: modelData.glyph
                        size: 18
                        color: Qt.rgba(1, 1, 1, 0.6)
                    }
                    // Tight gaps: "Push notifications" has to read whole in the 218 px column;
                    // a language's longer words take a second line of the row.
                    AppText {
                        x: 26
                        width: parent.width - 26 - toggle.width - 8
                        anchors.verticalCenter: parent.verticalCenter
                        text: Tr.t(modelData.label)
                        wrapMode: Text.Wrap
                        elide: Text.ElideRight
                        maximumLineCount: 2
                        textStyle: AppTextStyles.bodyMedium
                        color: "#E0E0F0"
                    }
                    SwitchRowToggleArea { control: toggle }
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
}
