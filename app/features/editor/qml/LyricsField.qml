import QtQuick
import QtQuick.Templates as T
import Melodeck.Theme
import Melodeck.Localization
import Melodeck.Chords
import Melodeck.Editor

// The lyrics field: the editor state's controller owns text and caret, colours the
// tokens and closes a typed "[" at once; Enter, Tab and Shift+Tab drive the inline
// suggestions before the field sees them, never while an input method composes.
T.TextArea {
    id: field
    objectName: "lyricsField"

    required property CreateEditSongMobileScreenState editorState
    readonly property ChordHighlightController controller: editorState.contentController
    property int minLines: 12
    // Reports to the controller only between completion and destruction: a field that
    // goes away with a layout must not clear the text.
    property bool live: false

    color: Qt.rgba(1, 1, 1, 0.9)
    placeholderText: Tr.t("editor.content_hint")
    placeholderTextColor: Qt.rgba(1, 1, 1, 0.3)
    selectionColor: AppTheme.withOpacity(Accent.primary, 0.4)
    selectedTextColor: AppTheme.textPrimary
    font.family: AppTheme.fontFamily
    font.pixelSize: 16
    wrapMode: TextEdit.Wrap
    selectByMouse: true
    padding: 0
    leftPadding: 0
    rightPadding: 0
    readonly property real lineHeight: font.pixelSize * 1.8
    implicitHeight: Math.max(minLines * lineHeight, contentHeight)

    Component.onCompleted: {
        controller.accentColor = Accent.primary
        controller.errorColor = AppTheme.error
        controller.lineHeight = field.lineHeight
        controller.document = field.textDocument
        field.text = controller.text
        field.select(controller.selectionStart, controller.selectionEnd)
        live = true
    }
    Component.onDestruction: live = false

    // The controller's value, when it handed one back. After a key it waits until the
    // field has fully handled that key (or the field would move the caret again), but
    // never past the next key, which the field would otherwise apply to its stale text.
    property bool resetPending: false
    function showControllerValue() {
        if (!resetPending)
            return
        resetPending = false
        // Read before the text changes: the field reports its caret as it takes the text.
        const text = controller.text
        const start = controller.selectionStart
        const end = controller.selectionEnd
        if (field.text !== text)
            field.text = text
        field.select(start, end)
    }
    Connections {
        target: field.controller
        function onValueReset(text, selectionStart, selectionEnd, afterKey) {
            field.resetPending = true
            if (afterKey)
                Qt.callLater(field.showControllerValue)
            else
                field.showControllerValue()
        }
    }

    onTextChanged: if (live) controller.edit(text, selectionStart, selectionEnd, preeditText)
    onCursorPositionChanged: if (live) controller.select(text, selectionStart, selectionEnd)
    onSelectionStartChanged: if (live) controller.select(text, selectionStart, selectionEnd)
    onSelectionEndChanged: if (live) controller.select(text, selectionStart, selectionEnd)
    onActiveFocusChanged: editorState.setLyricsFocused(activeFocus)

    Keys.priority: Keys.BeforeItem
    Keys.onPressed: event => {
        field.showControllerValue()
        if (field.inputMethodComposing)
            return
        if (field.editorState.handleContentKey(event.key, event.modifiers, event.isAutoRepeat,
                                               field.inputMethodComposing))
            event.accepted = true
    }

    // The hint: the template control keeps the text but does not draw it.
    Text {
        objectName: "lyricsHint"
        x: field.leftPadding
        y: field.topPadding
        width: field.width - field.leftPadding - field.rightPadding
        visible: field.length === 0 && field.preeditText.length === 0
        text: field.placeholderText
        color: field.placeholderTextColor
        font: field.font
        lineHeightMode: Text.FixedHeight
        lineHeight: field.lineHeight
        wrapMode: Text.Wrap
    }

    background: null
}
