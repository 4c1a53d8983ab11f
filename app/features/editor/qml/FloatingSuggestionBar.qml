import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Localization
import Melodeck.Editor

// The suggestions of the bracket being typed, floating above its line (or below it near
// the field's top), with the key hints on wide screens.
Item {
    id: bar
    objectName: "floatingSuggestionBar"

    required property CreateEditSongMobileScreenState editorState
    // The chord's place in the stack: {startX, endX, lineTop, lineHeight}.
    property var geometry: null
    property real availableWidth: 0
    readonly property bool wide: Window.width > 600
    readonly property var placement: geometry
        ? EditorMetrics.suggestionBar(availableWidth, wide, geometry.startX, geometry.endX,
                                      geometry.lineTop, geometry.lineHeight)
        : ({ left: 0, top: 0, width: 240, below: false })
    readonly property var entries: editorState.inlineEntries
    readonly property var gaps: EditorMetrics.chipGaps(entries, wide)

    x: placement.left
    y: placement.top
    width: placement.width
    height: wide ? 62 : 48
    z: 20

    function scrollTo(index, policy) {
        const chip = chipRepeater.itemAt(index)
        if (!chip)
            return
        const left = chip.x
        const right = chip.x + chip.width
        let target = strip.contentX
        if (policy === "start")
            target = left
        else if (policy === "end")
            target = right - strip.width
        else
            target = left + chip.width / 2 - strip.width / 2
        strip.contentX = Math.max(0, Math.min(target, strip.contentWidth - strip.width))
    }

    Rectangle {
        anchors.fill: parent
        radius: 16
        color: Qt.rgba(0.08, 0.08, 0.13, 0.97)
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.1)
    }

    Column {
        anchors.fill: parent
        anchors.margins: 6
        spacing: 2

        Row {
            id: hints
            visible: bar.wide && bar.placement.below === false
            height: visible ? 16 : 0
            spacing: 6
            KeyHint { glyph: 0xE782 }
            AppText { text: Tr.t("editor.select_hint"); color: AppTheme.textMuted; font.pixelSize: 11 }
            KeyHint { glyph: 0xE064 }
            AppText { text: Tr.t("editor.cycle_hint"); color: AppTheme.textMuted; font.pixelSize: 11 }
        }

        Flickable {
            id: strip
            width: parent.width
            height: bar.wide ? 32 : 36
            contentWidth: chips.width
            contentHeight: height
            clip: true
            flickableDirection: Flickable.HorizontalFlick
            Behavior on contentX { NumberAnimation { duration: Motion.ms(160); easing.type: Easing.OutCubic } }

            Row {
                id: chips
                Repeater {
                    id: chipRepeater
                    model: bar.entries
                    delegate: Item {
                        required property var modelData
                        required property int index
                        width: chip.width + (bar.gaps[index] || 0)
                        height: chip.height
                        EditorSuggestionChip {
                            id: chip
                            objectName: "inlineChip-" + modelData.id
                            label: modelData.label
                            wide: bar.wide
                            selected: index === bar.editorState.selectedSuggestionIndex
                            handler: () => {
                                bar.editorState.selectInlineSuggestion(index)
                                bar.editorState.acceptInlineSuggestion(index)
                            }
                        }
                    }
                }
            }
        }

        Row {
            visible: bar.wide && bar.placement.below === true
            height: visible ? 16 : 0
            spacing: 6
            KeyHint { glyph: 0xE782 }
            AppText { text: Tr.t("editor.select_hint"); color: AppTheme.textMuted; font.pixelSize: 11 }
            KeyHint { glyph: 0xE064 }
            AppText { text: Tr.t("editor.cycle_hint"); color: AppTheme.textMuted; font.pixelSize: 11 }
        }
    }

    // Taps on the bar keep the lyrics field focused.
    TapHandler { gesturePolicy: TapHandler.WithinBounds }

    component KeyHint: Rectangle {
        property int glyph
        width: 18
        height: 16
        radius: 4
        color: Qt.rgba(1, 1, 1, 0.08)
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.16)
        AppIcon { anchors.centerIn: parent; glyph: parent.glyph; size: 11; color: AppTheme.textSecondary }
    }
}
