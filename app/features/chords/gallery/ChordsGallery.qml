import QtQuick
import Melodeck.Chords
import Melodeck.Theme
import Melodeck.Localization
import Melodeck.Components

// The chord editing field and the musical pickers on sample data, until the song
// editor, the song viewer and the settings screens host them. Also the root navigator
// of its window, so that its dialogs and panels open.
Rectangle {
    id: page

    width: 1000
    height: 760
    color: AppTheme.pageBackground

    property var lastResult: "none"
    property string songKey: "Eb"
    property string rangeLow: "A3"
    property string rangeHigh: "E5"
    property string shownKey: "D"
    property string transposeReport: ""
    property string notationStyle: "shorthand"
    property string notationSystem: "standard"
    readonly property alias editor: editor
    readonly property alias transposePicker: transposePicker

    function record(promise) {
        lastResult = "pending"
        promise.then(value => lastResult = value === undefined ? "dismissed" : value)
    }
    function openKeyPicker() {
        record(MusicPickers.showSongKeyPicker(keyButton, songKey, notationStyle, notationSystem)
               .then(key => { if (key !== undefined) page.songKey = key; return key }))
    }
    function openRangePicker() {
        record(MusicPickers.showSongRangePicker(rangeButton, rangeLow, rangeHigh, notationSystem)
               .then(range => {
                   if (range === undefined)
                       return undefined
                   page.rangeLow = range.low
                   page.rangeHigh = range.high
                   return range.low + "-" + range.high
               }))
    }
    // As the viewer's tools panel would show it: anchored on wide screens, a sheet on narrow.
    function openTransposePanel() {
        record(MusicPickers.showMusicPickerPanel(transposeButton, transposePanel, {}))
    }
    function openAdvancedPicker() {
        record(MusicPickers.showAdvancedChordPicker(notationSystem, notationStyle,
                                                    token => editor.insert(editor.cursorPosition, token)))
    }
    function openNotationPicker(isStyle, view) {
        record(MusicPickers.showChordNotationPicker(view, isStyle ? notationStyle : notationSystem, isStyle)
               .then(id => {
                   if (id !== undefined) {
                       if (isStyle)
                           page.notationStyle = id
                       else
                           page.notationSystem = id
                   }
                   return id
               }))
    }

    Component {
        id: transposePanel
        Item {
            property var closeHandler: null
            implicitHeight: panelPicker.implicitHeight + 32
            SongTransposePicker {
                id: panelPicker
                objectName: "panelTransposePicker"
                x: 16
                y: 16
                width: parent.width - 32
                originalKey: "D"
                shownKey: page.shownKey
                notationSystem: page.notationSystem
                handler: (steps, preferFlats, key) => {
                    page.transposeReport = steps + "," + preferFlats + "," + key
                    page.shownKey = key
                }
            }
        }
    }

    Component.onCompleted: NavigatorKey.navigator = page
    Component.onDestruction: NavigatorKey.navigator = null

    Flickable {
        anchors.fill: parent
        contentHeight: content.implicitHeight + 48
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: content
            x: 24
            y: 24
            width: page.width - 48
            spacing: 16

            AppText {
                text: Tr.t("chords_gallery.title")
                textStyle: AppTextStyles.titleLarge
                color: AppTheme.textPrimary
            }

            AppText { text: Tr.t("chords_gallery.editor_field"); textStyle: AppTextStyles.formLabel }
            Row {
                width: parent.width
                spacing: 12
                ChordHighlightedTextArea {
                    id: editor
                    objectName: "chordEditor"
                    width: parent.width - 52
                    notationSystem: page.notationSystem
                    Component.onCompleted: controller.replaceDocument(
                        "[Verse]\n[G]Amazing [D/F#]grace, how [Em]sweet [Bb7]the [Xq]sound\n"
                        + "[Chorus]\nThat [C]saved a [G]wretch [Hm7] like me")
                }
                Column {
                    spacing: 12
                    AppIconButton {
                        objectName: "moveChordLeft"
                        iconGlyph: ChordIcons.arrowLeft
                        handler: () => editor.controller.moveChord(true)
                    }
                    AppIconButton {
                        objectName: "moveChordRight"
                        iconGlyph: ChordIcons.arrowRight
                        handler: () => editor.controller.moveChord(false)
                    }
                }
            }

            Flow {
                width: parent.width
                spacing: 12
                AppSecondaryButton {
                    id: keyButton
                    objectName: "keyButton"
                    label: Tr.t("common.label_value", { label: Tr.t("chords_gallery.song_key"), value: page.songKey })
                    handler: () => page.openKeyPicker()
                }
                AppSecondaryButton {
                    id: rangeButton
                    objectName: "rangeButton"
                    label: Tr.t("common.label_value", { label: Tr.t("chords_gallery.tone_range"), value: page.rangeLow + " – " + page.rangeHigh })
                    handler: () => page.openRangePicker()
                }
                AppSecondaryButton {
                    id: transposeButton
                    objectName: "transposeButton"
                    label: Tr.t("common.label_value", { label: Tr.t("chords_gallery.transpose"), value: page.shownKey })
                    handler: () => page.openTransposePanel()
                }
                AppSecondaryButton {
                    objectName: "advancedButton"
                    label: Tr.t("chords_gallery.build_chord")
                    handler: () => page.openAdvancedPicker()
                }
                AppSecondaryButton {
                    id: styleButton
                    objectName: "styleButton"
                    label: Tr.t("common.label_value", { label: Tr.t("chords_gallery.notation_style"), value: styleLabel.text })
                    handler: () => page.openNotationPicker(true, styleButton)
                    ChordNotationLabel { id: styleLabel; choiceId: page.notationStyle; isStyle: true }
                }
                AppSecondaryButton {
                    id: systemButton
                    objectName: "systemButton"
                    label: Tr.t("common.label_value", { label: Tr.t("chords_gallery.notation_system"), value: systemLabel.text })
                    handler: () => page.openNotationPicker(false, systemButton)
                    ChordNotationLabel { id: systemLabel; choiceId: page.notationSystem }
                }
            }

            AppText { text: Tr.t("chords_gallery.transpose"); textStyle: AppTextStyles.formLabel }
            AppSurfaceCard {
                width: Math.min(parent.width, 380)
                SongTransposePicker {
                    id: transposePicker
                    objectName: "transposePicker"
                    width: 348
                    originalKey: "D"
                    shownKey: page.shownKey
                    notationSystem: page.notationSystem
                    handler: (steps, preferFlats, key) => {
                        page.transposeReport = steps + "," + preferFlats + "," + key
                        page.shownKey = key
                    }
                }
            }
            AppText {
                objectName: "transposeReport"
                visible: page.transposeReport !== ""
                text: Tr.plural("chords_gallery.transposed_to",
                                Number(page.transposeReport.split(",")[0]),
                                { key: page.shownKey, steps: page.transposeReport.split(",")[0] })
                textStyle: AppTextStyles.bodySmall
                color: AppTheme.textSecondary
            }
        }
    }
}
