import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.PresentationCockpit

// Whether the output opens full screen on an external display, and on which; dimmed while
// an output window is open or on its way.
Column {
    id: settings

    property bool enabled: true

    objectName: "outputDisplaySettings"
    spacing: 8

    OutputDisplaySettingsState {
        id: state
        enabled: settings.enabled
        onDisplaysOffered: (options, selectedId) => settings.offer(options, selectedId)
    }

    PresentationSwitchRow {
        objectName: "automaticOutputSwitch"
        width: settings.width
        title: Tr.t("presentation.auto_external_output")
        subtitle: Tr.t("presentation.auto_external_output_desc")
        value: state.automatic
        changeHandler: state.interactive ? (on => state.setAutomatic(on)) : null
    }
    AnimatedSettingsReveal {
        width: settings.width
        shown: state.automatic
        PresentationControlRow {
            width: settings.width
            label: Tr.t("presentation.output_display")
            Rectangle {
                id: picker
                objectName: "outputDisplayPicker"
                implicitHeight: 38
                radius: 12
                opacity: state.interactive ? 1 : 0.4
                color: Qt.rgba(1, 1, 1, 0.05)
                border.width: 1
                border.color: Qt.rgba(1, 1, 1, 0.08)
                AppText {
                    anchors.left: parent.left
                    anchors.leftMargin: 12
                    anchors.right: chevron.left
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    text: state.displayLabel
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    textStyle: AppTextStyles.with(AppTextStyles.bodySmall, { weight: 800, color: "#F0F0FF" })
                }
                AppIcon {
                    id: chevron
                    anchors.right: parent.right
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    glyph: InspectorGlyphs.chevron
                    size: 18
                    color: Qt.rgba(1, 1, 1, 0.7)
                }
                TapHandler { onTapped: state.chooseDisplay() }
            }
        }
    }

    function offer(options, selectedId) {
        const entries = options.map(o => ({ value: o.value, label: o.label, icon: InspectorGlyphs.monitor,
                                           checkboxColor: Accent.primary }))
        const route = AppMenus.showAppSelectionPopupMenu(picker, selectedId, [{ title: "", options: entries }],
                                                         { width: 300, anchorAlignment: "start",
                                                           applyOnOptionPressed: true })
        // The panel may have gone while the menu was open: then nothing is chosen.
        const settings = state
        route.then(chosen => {
            if (!settings)
                return
            if (chosen === undefined || chosen === selectedId)
                settings.pickCancelled()
            else
                settings.pickDisplay(chosen)
        })
    }
}
