import QtQuick
import Melodeck.Components
import Melodeck.Live
import Melodeck.Localization
import Melodeck.Theme

// The follower's sync button: a tap opens a panel whose switch reports the new value through
// changeHandler; the owner passes the applied value back as `syncEnabled`.
LiveStripIconButton {
    id: sync

    property bool syncEnabled: true
    property bool showLabel: false
    property var changeHandler: null
    // What the open panel shows: the applied value, taken after the current frame.
    property bool shownEnabled: syncEnabled
    property bool panelOpen: false

    onSyncEnabledChanged: Qt.callLater(() => sync.shownEnabled = sync.syncEnabled)

    icon: syncEnabled ? LiveGlyphs.syncOn : LiveGlyphs.syncOff
    iconColor: syncEnabled ? undefined : AppTheme.liveRed
    label: showLabel ? Tr.t("sets.live_sync_button_label") : ""
    semanticLabel: syncEnabled ? Tr.t("sets.live_sync_on") : Tr.t("sets.live_sync_off")
    borderColor: panelOpen ? Accent.secondary : undefined
    handler: showPanel
    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: syncEnabled
    Accessible.name: semanticLabel

    function showPanel() {
        if (panelOpen)
            return
        panelOpen = true
        AppMenus.showAppActionPopupMenu(sync, [], {
            width: 280, centerOnAnchor: true, placement: "above", panelContent: panel
        }).then(() => sync.panelOpen = false, () => sync.panelOpen = false)
    }

    Component {
        id: panel
        AppActionPopupMenuPanel {
            cardSectionTitle: Tr.t("sets.live_sync_button_label")
            items: [{
                value: "sync",
                readOnly: true,
                icon: sync.shownEnabled ? LiveGlyphs.syncOn : LiveGlyphs.syncOff,
                label: Tr.t("sets.live_sync_label"),
                description: sync.shownEnabled ? Tr.t("sets.live_sync_panel_on")
                                               : Tr.t("sets.live_sync_panel_off"),
                trailing: syncSwitch
            }]
        }
    }
    Component {
        id: syncSwitch
        AppSwitch {
            objectName: "liveSyncSwitch"
            value: sync.shownEnabled
            toggleHandler: value => { if (sync.changeHandler) sync.changeHandler(value) }
        }
    }
}
