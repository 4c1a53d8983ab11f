import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Localization
import Melodeck.Chords
import Melodeck.Editor

// Under the editor in every layout: Build and "[ ]" in inline mode; in bottom mode the
// suggestions, note and symbol keys, and inside a bracket the row that moves the chord
// and offers section names. It lines up with the lyrics as the details pane animates.
Column {
    id: shell
    objectName: "chordToolbarShell"

    required property CreateEditSongMobileScreenState editorState
    property bool wideLayout: false
    property real expansion: 1
    readonly property bool inlineMode: editorState.inlineMode
    readonly property bool desktop: Window.width > 1024
    readonly property real sideInset: wideLayout ? 20 : 12
    readonly property bool showsChordChips: !inlineMode && editorState.bottomToolbarItems.length > 0
                                            && editorState.bottomToolbarItems[0].kind === "chord"

    function insets(editorWidthOnly) {
        return EditorMetrics.toolbarInsets(width - 2 * sideInset, wideLayout, editorWidthOnly, expansion)
    }
    function showBuilder() {
        MusicPickers.showAdvancedChordPicker(editorState.inputProfileId, editorState.inputStyleId,
                                             token => editorState.insertTextAtCursor(token, 0))
    }

    // Moves the chord at the cursor, and names sections, in bottom mode.
    Rectangle {
        objectName: "chordMovementRow"
        visible: !shell.inlineMode && shell.editorState.insideBracket
        width: parent.width
        height: visible ? movement.height + 8 : 0
        color: AppTheme.pageBackground
        readonly property var box: shell.insets(!shell.desktop)

        Row {
            id: movement
            y: 8
            x: shell.sideInset + (parent.box.centred ? Math.max(0, (shell.width - 2 * shell.sideInset - width) / 2) : parent.box.left)
            spacing: 0
            width: Math.min(shell.width - 2 * shell.sideInset - (parent.box.centred ? 0 : parent.box.left + parent.box.right),
                            shell.width - 2 * shell.sideInset)
            EditorToolbarButton {
                objectName: "moveChordLeft"
                label: "←"
                iconGlyph: 0xE058
                preferredHeight: 44
                handler: () => shell.editorState.moveChord(true)
            }
            AppText {
                visible: shell.desktop
                leftPadding: 10
                rightPadding: 10
                anchors.verticalCenter: parent.verticalCenter
                text: Tr.t("editor.move_chord")
                color: AppTheme.textMuted
                font.pixelSize: 12
            }
            EditorToolbarButton {
                visible: shell.desktop
                label: "→"
                iconGlyph: 0xE06C
                handler: () => shell.editorState.moveChord(false)
            }
            Item {
                width: Math.max(0, movement.width - x - (shell.desktop ? 0 : 44))
                height: 44
                Flickable {
                    anchors.fill: parent
                    anchors.leftMargin: 8
                    anchors.rightMargin: 8
                    visible: shell.editorState.legacyIsSectionBracket
                             && shell.editorState.legacySectionSuggestions.length > 0
                    contentWidth: sectionChips.width
                    clip: true
                    Row {
                        id: sectionChips
                        spacing: 8
                        anchors.verticalCenter: parent.verticalCenter
                        Repeater {
                            model: shell.editorState.legacySectionSuggestions
                            EditorSuggestionChip {
                                required property var modelData
                                label: modelData
                                handler: () => shell.editorState.insertInlineSectionTag(modelData)
                            }
                        }
                    }
                }
            }
            EditorToolbarButton {
                objectName: "moveChordRight"
                visible: !shell.desktop
                label: "→"
                iconGlyph: 0xE06C
                handler: () => shell.editorState.moveChord(false)
            }
        }
    }

    Rectangle {
        width: parent.width
        height: strip.height + 20
        color: AppTheme.pageBackground
        readonly property var box: shell.insets(false)

        Rectangle {
            width: parent.width
            height: 1
            color: Qt.rgba(1, 1, 1, 0.06)
        }

        Flickable {
            id: strip
            objectName: "toolbarStrip"
            y: 10
            x: shell.sideInset + (parent.box.centred ? Math.max(0, (shell.width - 2 * shell.sideInset - items.width) / 2) : parent.box.left)
            width: Math.min(items.width, shell.width - x - shell.sideInset)
            height: 44
            contentWidth: items.width
            clip: true
            flickableDirection: Flickable.HorizontalFlick

            Connections {
                target: shell.editorState
                function onFieldsChanged() { strip.contentX = 0 }
            }

            Row {
                id: items
                spacing: 8
                anchors.verticalCenter: parent.verticalCenter

                EditorToolbarButton {
                    objectName: "buildChordButton"
                    visible: !shell.showsChordChips
                    iconGlyph: 0xE80E
                    label: Tr.t("editor.build_chord")
                    preferredWidth: 50
                    handler: () => shell.showBuilder()
                }
                EditorToolbarButton {
                    objectName: "bracketsButton"
                    visible: !shell.showsChordChips
                    label: "[ ]"
                    preferredWidth: 50
                    handler: () => shell.editorState.insertTextAtCursor("[]", -1)
                }
                Repeater {
                    model: shell.inlineMode ? [] : shell.editorState.bottomToolbarItems
                    delegate: Loader {
                        required property var modelData
                        active: modelData.kind !== "build" && modelData.kind !== "brackets"
                        visible: active
                        sourceComponent: modelData.kind === "chord" ? chordChip : keyButton
                        Component {
                            id: chordChip
                            EditorSuggestionChip {
                                objectName: "bottomChip-" + modelData.id
                                label: modelData.label
                                handler: () => shell.editorState.insertSuggestionAt(modelData.index)
                            }
                        }
                        Component {
                            id: keyButton
                            EditorToolbarButton {
                                objectName: "toolbarKey-" + modelData.id
                                label: modelData.label
                                handler: () => modelData.kind === "note"
                                                ? shell.editorState.insertNote(modelData.noteId)
                                                : shell.editorState.insertTextAtCursor(modelData.label, 0)
                            }
                        }
                    }
                }
            }
        }
    }
}
