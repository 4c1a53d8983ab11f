import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Viewer

// The text settings in three tabs (lyrics, chords, diagrams), shared by every form: the
// inline panel, the dialog, the popover and the tools panel surface. `form` says what is
// shown and where changes go.
Column {
    id: content

    property TextSettingsForm form
    property bool compactRows: false
    property bool showResetAction: true
    // Offers the switch that applies the settings to the whole set list (when they belong
    // to one).
    property bool offersApplyToSetlist: false
    readonly property int tab: form ? form.textSettingsTab : 0
    readonly property Item shownSection: tab === 0 ? lyrics : (tab === 1 ? chords : diagrams)

    objectName: "text-settings-content"
    spacing: compactRows ? 0 : 4

    AppTopNavigationTabs {
        objectName: "text-settings-tabs"
        width: content.width
        tabHeight: content.compactRows ? 38 : 44
        animationDuration: 150
        items: [
            { label: Tr.t("preview.lyrics"), value: 0 },
            { label: Tr.t("preview.chords"), value: 1 },
            { label: Tr.t("chord_diagrams.tab"), value: 2 }
        ]
        selectedValue: content.tab
        onSelected: value => content.form.textSettingsTab = value
    }
    Item { width: 1; height: content.compactRows ? 4 : 10 }

    // The sections cross-fade at the top while the height follows the shown one.
    Item {
        id: sections
        objectName: "text-settings-tab-" + content.tab
        width: content.width
        height: content.shownSection.implicitHeight
        clip: true
        Behavior on height {
            NumberAnimation { duration: Motion.ms(150); easing.type: Easing.InOutQuad }
        }
        LyricsTextSettingsPanel {
            id: lyrics
            width: parent.width - 22
            form: content.form
            compactRows: content.compactRows
            opacity: content.tab === 0 ? 1 : 0
            visible: opacity > 0
            Behavior on opacity { NumberAnimation { duration: Motion.ms(150); easing.type: Easing.InOutQuad } }
        }
        ChordsTextSettingsPanel {
            id: chords
            width: parent.width - 22
            form: content.form
            compactRows: content.compactRows
            opacity: content.tab === 1 ? 1 : 0
            visible: opacity > 0
            Behavior on opacity { NumberAnimation { duration: Motion.ms(150); easing.type: Easing.InOutQuad } }
        }
        DiagramsTextSettingsPanel {
            id: diagrams
            width: parent.width - 22
            form: content.form
            compactRows: content.compactRows
            opacity: content.tab !== 0 && content.tab !== 1 ? 1 : 0
            visible: opacity > 0
            Behavior on opacity { NumberAnimation { duration: Motion.ms(150); easing.type: Easing.InOutQuad } }
        }
    }

    TextPanelActionRow {
        visible: content.showResetAction
        label: Tr.t("preview.reset_style")
        handler: () => content.form.reset()
    }
    SetlistDisplaySettingsAction {
        visible: content.offersApplyToSetlist && content.form !== null
                 && content.form.settingsBelongToSetlist
        width: content.width
        applyToSetlist: content.form ? content.form.applyToSetlist : false
        applyToSetlistHandler: value => content.form.applyToSetlist = value
        compactRows: content.compactRows
    }
}
