import QtQuick
import Melodeck.Components
import Melodeck.Theme
import Melodeck.Shell

// The selection-mode switch of library workspaces: the pill (select, or cancel in selection
// mode) and, when the caller can select everything, the select-all button that grows in from
// the right while in selection mode.
Item {
    id: controls

    property bool selectionMode: false
    property var enterAction: null
    property var cancelAction: null
    property var selectAllAction: null
    property string selectLabel
    property string selectAllLabel
    property bool allSelected: false
    property bool selectingAll: false
    property string cancelLabel
    property bool fullWidthRow: false

    implicitWidth: fullWidthRow ? (parent ? parent.width : row.width) : row.width
    implicitHeight: fullWidthRow ? 48 : 44

    WorkspaceSelectionControlsState {
        id: controlsState
        objectName: "selectionControlsState"
        selectionMode: controls.selectionMode
        enterAction: controls.enterAction
        cancelAction: controls.cancelAction
    }

    // 0 collapsed, 1 expanded; eases out growing and in shrinking.
    property real progress: controlsState.expanded ? 1 : 0
    Behavior on progress {
        NumberAnimation {
            duration: Motion.ms(180)
            easing.type: Easing.BezierSpline
            easing.bezierCurve: controlsState.expanded ? Easings.easeOutCubic : Easings.easeInCubic
        }
    }

    Row {
        id: row
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter

        Item {
            objectName: "selectAllSlot"
            visible: controls.selectAllAction !== null
            height: 44
            width: (selectAll.implicitWidth + 8) * controls.progress
            clip: true
            opacity: Math.max(0, (controls.progress - 0.08) / 0.92)
            WorkspaceSelectAllButton {
                id: selectAll
                objectName: "selectAllButton"
                anchors.right: parent.right
                anchors.rightMargin: 8
                label: controls.selectAllLabel !== "" ? controls.selectAllLabel : controls.selectLabel
                active: controls.allSelected
                busy: controls.selectingAll
                handler: controls.selectAllAction
            }
        }
        // The two labels cross-fade while the pill's width follows the one on show.
        Item {
            id: pill
            objectName: "selectionPill"
            readonly property bool cancel: controlsState.showCancelLabel
            height: 44
            width: cancel ? cancelPill.implicitWidth : selectPill.implicitWidth
            Behavior on width { NumberAnimation { duration: Motion.ms(180); easing.type: Easing.OutCubic } }

            WorkspacePillButton {
                id: selectPill
                objectName: "selectPill"
                anchors.right: parent.right
                opacity: pill.cancel ? 0 : 1
                visible: opacity > 0
                label: controls.selectLabel
                iconGlyph: 0xE186
                backgroundColor: Qt.rgba(1, 1, 1, 0.06)
                borderColor: Qt.rgba(1, 1, 1, 0.09)
                foregroundColor: AppTheme.textSecondary
                tintColor: Accent.secondary
                handler: pill.cancel ? null : function() { controlsState.press() }
                Behavior on opacity { NumberAnimation { duration: Motion.ms(180); easing.type: pill.cancel ? Easing.InCubic : Easing.OutCubic } }
            }
            WorkspacePillButton {
                id: cancelPill
                objectName: "cancelPill"
                anchors.right: parent.right
                opacity: pill.cancel ? 1 : 0
                visible: opacity > 0
                label: controls.cancelLabel
                iconGlyph: 0xE4F6
                backgroundColor: Accent.secondary
                borderColor: Accent.secondary
                foregroundColor: AppTheme.maxContrast([Accent.secondary])
                tintColor: Accent.secondary
                handler: pill.cancel ? function() { controlsState.press() } : null
                Behavior on opacity { NumberAnimation { duration: Motion.ms(180); easing.type: pill.cancel ? Easing.OutCubic : Easing.InCubic } }
            }
        }
    }
}
