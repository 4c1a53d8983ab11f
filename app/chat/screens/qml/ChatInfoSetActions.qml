import QtQuick
import Melodeck.Localization
import Melodeck.Platform
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Chat

// The set's open and leave buttons: side by side when both fit, leave on the left, else
// stacked with leave on top.
Column {
    id: actions
    objectName: "chatInfoSetActions"

    property ChatInfoState info
    property bool showOpenSet: false
    property var openHandler: null
    property var leaveHandler: null

    readonly property bool shown: showOpenSet || info.mayLeave
    readonly property bool oneRow: showOpenSet && info.mayLeave
                                   && info.actionsShareRow(width, AccessibilitySettings.textScaleFactor)

    visible: shown
    spacing: 16

    Rectangle { width: parent.width; height: 1; color: Qt.rgba(1, 1, 1, 0.08) }
    Grid {
        objectName: actions.oneRow ? "chatInfoActionsRow" : "chatInfoActionsStack"
        width: parent.width
        columns: actions.oneRow ? 2 : 1
        columnSpacing: 12
        rowSpacing: 12
        readonly property real cell: actions.oneRow ? (width - 12) / 2 : width
        AppSecondaryButton {
            objectName: "chatInfoLeave"
            visible: actions.info.mayLeave
            width: parent.cell
            label: Tr.t("chat.info_unassign_from_set")
            iconGlyph: ChatScreenGlyphs.leave
            color: AppTheme.liveRed
            buttonHeight: 44
            handler: actions.leaveHandler
        }
        AppButton {
            objectName: "chatInfoOpenSet"
            visible: actions.showOpenSet
            width: parent.cell
            label: Tr.t("chat.open_set")
            iconGlyph: ChatScreenGlyphs.openSet
            handler: actions.openHandler
        }
    }
}
