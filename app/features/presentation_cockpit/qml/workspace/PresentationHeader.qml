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

        Column {
            width: titleRow.width - (tabs.visible ? tabs.width + titleRow.spacing : 0)
            spacing: 2
            AppText {
                objectName: "presentationTitle"
                width: parent.width
                text: Tr.t("presentation.title")
                textStyle: AppTextStyles.with(AppTextStyles.titleLarge, { letterSpacing: 0 })
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            AppText {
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

    // The output's actions, right aligned; a change of set cross-fades. The area keeps the
    // room of its widest set, so the settings button and the workspace tabs beside it stay
    // where they are when the output opens or edits.
    Item {
        id: actions
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        height: 44
        width: Math.max(cancelEdit.implicitWidth + update.implicitWidth + closeOutput.implicitWidth + 2 * current.spacing,
                        editLive.implicitWidth + closeOutput.implicitWidth + current.spacing,
                        openOutput.implicitWidth)
        clip: true

        Row {
            id: current
            objectName: header.actionsKey
            anchors.right: parent.right
            spacing: 8
            opacity: 1

            AppTextButton {
                id: cancelEdit
                objectName: "presentationCancelEditButton"
                visible: header.actionsKey === "presentation-editing-actions"
                label: Tr.t("common.cancel")
                iconGlyph: WorkspaceGlyphs.close
                iconSize: 18
                minimumHeight: 44
                foregroundColor: "#B0B0CC"
                handler: header.applying ? null : () => header.control.cancelEditMode()
            }
            AppTextButton {
                id: update
                objectName: "presentationUpdateButton"
                visible: header.actionsKey === "presentation-editing-actions"
                label: Tr.t("presentation.update")
                iconGlyph: WorkspaceGlyphs.update
                iconSize: 18
                minimumHeight: 44
                foregroundColor: "#FFB649"
                handler: header.applying ? null : () => header.control.applyDraft()
            }
            AppTextButton {
                id: editLive
                objectName: "presentationEditLiveButton"
                visible: header.actionsKey === "presentation-live-actions"
                label: Tr.t("presentation.edit_live")
                iconGlyph: WorkspaceGlyphs.edit
                iconSize: 18
                minimumHeight: 44
                foregroundColor: "#4ADE80"
                handler: header.applying ? null : () => header.control.toggleEditMode()
            }
            AppTextButton {
                id: closeOutput
                objectName: "presentationCloseOutputButton"
                visible: header.control.isOutputOpen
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
                id: openOutput
                objectName: "presentationOpenOutputButton"
                visible: !header.control.isOutputOpen
                label: Tr.t("presentation.open_output")
                iconGlyph: WorkspaceGlyphs.openOutput
                iconSize: 18
                buttonHeight: 44
                handler: header.control.isOutputBusy ? null : () => header.control.toggleOutput()
            }
        }

        // Each change of set fades the new set in.
        Connections {
            target: header
            function onActionsKeyChanged() {
                current.opacity = 0
                fadeIn.restart()
            }
        }
        NumberAnimation {
            id: fadeIn
            target: current
            property: "opacity"
            to: 1
            duration: Motion.ms(180)
            easing.type: Easing.OutCubic
        }
    }
}
