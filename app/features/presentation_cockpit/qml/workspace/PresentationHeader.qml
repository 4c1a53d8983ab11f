import QtQuick
import Melodeck.Components
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.PresentationCockpit

// The control screen's top row: close, what is presented, the workspace tabs (an
// organisation's set list), the settings and the output's actions. Holds no state: every
// action goes to the control screen's state.
Item {
    id: header

    required property LyricsPresentationControlScreenState control
    // The window's width decides between the labelled and the icon settings button.
    property real windowWidth: 1440

    readonly property bool applying: control.isApplyingDraft
    // "presentation-stopped-action", "presentation-live-actions" or
    // "presentation-editing-actions".
    readonly property string actionsKey: !control.isOutputOpen ? "presentation-stopped-action"
        : control.isEditMode ? "presentation-editing-actions" : "presentation-live-actions"

    objectName: "presentationHeader"
    implicitHeight: 48
    height: implicitHeight

    AppIconButton {
        id: closeButton
        objectName: "presentationCloseButton"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        size: 40
        iconSize: 18
        iconGlyph: WorkspaceGlyphs.close
        handler: header.applying ? null : () => header.control.leaveWorkspace()
        Accessible.name: Tr.t("common.close")
    }

    Row {
        id: titleRow
        anchors.left: closeButton.right
        anchors.leftMargin: 14
        anchors.right: settingsButton.left
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        spacing: 20

        // As wide as its texts, shrinking (with an ellipsis) only when the row is short; the
        // workspace tabs follow it, clear of the moving settings button.
        Column {
            width: Math.min(Math.max(title.implicitWidth, subtitle.implicitWidth),
                            titleRow.width - (tabs.visible ? tabs.width + titleRow.spacing : 0))
            spacing: 2
            AppText {
                id: title
                objectName: "presentationTitle"
                width: parent.width
                text: Tr.t("presentation.title")
                textStyle: AppTextStyles.with(AppTextStyles.titleLarge, { letterSpacing: 0 })
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            AppText {
                id: subtitle
                objectName: "presentationSubtitle"
                width: parent.width
                text: header.control.subtitle
                textStyle: AppTextStyles.metadata("#8585A5", true)
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }

        PresentationWorkspaceTabs {
            id: tabs
            width: 190
            visible: header.control.hasOrganization
            anchors.verticalCenter: parent.verticalCenter
            currentTab: header.control.workspaceTab
            changeHandler: tab => { header.control.workspaceTab = tab }
        }
    }

    Loader {
        id: settingsButton
        anchors.right: actions.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        sourceComponent: header.windowWidth >= 1100 ? labelledSettings : iconSettings
    }

    Component {
        id: labelledSettings
        AppTextButton {
            objectName: "presentationSettingsButton"
            label: Tr.t("presentation.open_settings")
            iconGlyph: WorkspaceGlyphs.settings
            iconSize: 18
            minimumHeight: 44
            foregroundColor: header.control.settingsActive ? "#F0F0FF" : "#B0B0CC"
            handler: () => header.control.openSettings()
        }
    }

    Component {
        id: iconSettings
        AppIconButton {
            objectName: "presentationSettingsButton"
            size: 40
            iconSize: 18
            iconGlyph: WorkspaceGlyphs.settings
            handler: () => header.control.openSettings()
            Accessible.role: Accessible.Button
            Accessible.name: Tr.t("presentation.open_settings")
        }
    }

    // The output's actions, right aligned. A change of set cross-fades in 180 ms while the
    // incoming set grows from its right edge, and the area's width follows in 220 ms, so the
    // settings button beside it moves with it. On the screen's clock, at once under reduced
    // motion.
    Item {
        id: actions
        objectName: "presentationOutputActions"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        height: 44
        width: resize.from + (resize.to - resize.from) * NumberMetrics.curve("easeOutCubic", resize.value)
        clip: true

        property bool firstIsCurrent: true
        readonly property Loader current: firstIsCurrent ? first : second
        readonly property Loader leaving: firstIsCurrent ? second : first
        readonly property real currentWidth: current.item ? current.item.implicitWidth : 0

        ClockAnimation {
            id: resize
            property real from: 0
            property real to: 0
            duration: Motion.ms(220)
            value: 1
        }
        ClockAnimation {
            id: fade
            duration: Motion.ms(180)
            value: 1
            onCompleted: actions.leaving.setKey = ""
        }

        // The area follows the width of the set on show, from where it is now.
        property bool placed: false
        onCurrentWidthChanged: {
            if (resize.to === currentWidth)
                return
            resize.from = placed ? width : currentWidth
            resize.to = currentWidth
            placed = true
            resize.value = 0
            resize.forward()
        }

        Loader {
            id: first
            property string setKey: ""
            Component.onCompleted: setKey = header.actionsKey
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            active: setKey !== ""
            enabled: actions.firstIsCurrent
            opacity: actions.firstIsCurrent ? NumberMetrics.curve("easeOutCubic", fade.value)
                                            : NumberMetrics.curve("easeInCubic", 1 - fade.value)
            sourceComponent: actionSet
        }
        Loader {
            id: second
            property string setKey: ""
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            active: setKey !== ""
            enabled: !actions.firstIsCurrent
            opacity: actions.firstIsCurrent ? NumberMetrics.curve("easeInCubic", 1 - fade.value)
                                            : NumberMetrics.curve("easeOutCubic", fade.value)
            sourceComponent: actionSet
        }

        Connections {
            target: header
            function onActionsKeyChanged() {
                // A set still leaving from an earlier change goes at once.
                actions.leaving.setKey = header.actionsKey
                actions.firstIsCurrent = !actions.firstIsCurrent
                fade.value = 0
                fade.forward()
            }
        }
    }

    // One set of the output's actions, grown from its right edge as it fades in.
    Component {
        id: actionSet

        Item {
            id: set
            readonly property string key: parent ? parent.setKey : ""
            readonly property bool incoming: parent === actions.current
            readonly property real grown: incoming ? NumberMetrics.curve("easeOutCubic", fade.value) : 1

            objectName: key
            implicitWidth: row.implicitWidth
            width: row.implicitWidth * grown
            height: 44
            clip: grown < 1

            Row {
                id: row
                anchors.right: parent.right
                spacing: 8

                AppTextButton {
                    objectName: "presentationCancelEditButton"
                    visible: set.key === "presentation-editing-actions"
                    label: Tr.t("common.cancel")
                    iconGlyph: WorkspaceGlyphs.close
                    iconSize: 18
                    minimumHeight: 44
                    foregroundColor: "#B0B0CC"
                    handler: header.applying ? null : () => header.control.cancelEditMode()
                }
                AppTextButton {
                    objectName: "presentationUpdateButton"
                    visible: set.key === "presentation-editing-actions"
                    label: Tr.t("presentation.update")
                    iconGlyph: WorkspaceGlyphs.update
                    iconSize: 18
                    minimumHeight: 44
                    foregroundColor: "#FFB649"
                    handler: header.applying ? null : () => header.control.applyDraft()
                }
                AppTextButton {
                    objectName: "presentationEditLiveButton"
                    visible: set.key === "presentation-live-actions"
                    label: Tr.t("presentation.edit_live")
                    iconGlyph: WorkspaceGlyphs.edit
                    iconSize: 18
                    minimumHeight: 44
                    foregroundColor: "#4ADE80"
                    handler: header.applying ? null : () => header.control.toggleEditMode()
                }
                AppTextButton {
                    objectName: "presentationCloseOutputButton"
                    visible: set.key !== "presentation-stopped-action"
                    label: Tr.t("presentation.close_output")
                    iconGlyph: WorkspaceGlyphs.closeOutput
                    iconSize: 18
                    minimumHeight: 44
                    foregroundColor: "#FFFFFF"
                    backgroundColor: Qt.rgba(1, 0.333, 0.333, 0.9)
                    borderColor: Qt.rgba(1, 0.333, 0.333, 0.42)
                    outlined: true
                    handler: header.applying ? null : () => header.control.toggleOutput()
                }
                AppButton {
                    objectName: "presentationOpenOutputButton"
                    visible: set.key === "presentation-stopped-action"
                    label: Tr.t("presentation.open_output")
                    iconGlyph: WorkspaceGlyphs.openOutput
                    iconSize: 18
                    buttonHeight: 44
                    handler: header.control.isOutputBusy ? null : () => header.control.toggleOutput()
                }
            }
        }
    }
}
