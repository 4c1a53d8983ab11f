import QtQuick
import Melodeck.Theme
import Melodeck.Components

// The set page's overflow: edit, share in chat, the session log and delete, each dimmed where
// it cannot be done and answered by the state's notice when tapped anyway.
AppIconButton {
    id: button
    objectName: "setWorkspaceOverflow"

    property var state: null
    property var editHandler: null
    property var shareHandler: null
    property var historyHandler: null
    property var deleteHandler: null

    size: 44
    iconGlyph: 0xE1FE
    backgroundColor: Qt.rgba(1, 1, 1, 0.06)
    borderColor: Qt.rgba(1, 1, 1, 0.08)
    handler: () => button.openMenu()

    function openMenu() {
        const items = button.state.overflowItems().map(item => Object.assign(item, {
            disabledTapHandler: () => button.state.overflowBlocked(item.value)
        }))
        AppMenus.showAppActionPopupMenu(button, items, { feedbackColor: Accent.secondary }).then(value => {
            if (!button || value === undefined)
                return
            const enabled = items.some(item => item.value === value && item.enabled)
            if (!enabled)
                return
            if (value === "edit" && button.editHandler)
                button.editHandler()
            else if (value === "share" && button.shareHandler)
                button.shareHandler()
            else if (value === "history" && button.historyHandler)
                button.historyHandler()
            else if (value === "delete" && button.deleteHandler)
                button.deleteHandler()
        })
    }
}
