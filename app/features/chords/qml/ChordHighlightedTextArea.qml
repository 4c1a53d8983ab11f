import QtQuick
import Melodeck.Chords
import QtQuick.Templates as T
import Melodeck.Theme
import Melodeck.Components

// The song editor's text field: bracket tokens coloured by kind, single-character
// deletions guarded and "[" closed at once. Every change goes through `controller`,
// which hands a refused or rewritten change back with its caret.
T.TextArea {
    id: field

    property alias controller: controller
    property string notationSystem: "standard"

    color: AppTheme.textPrimary
    selectionColor: AppTheme.withOpacity(Accent.primary, 0.4)
    selectedTextColor: AppTheme.textPrimary
    font.family: AppTheme.fontFamily
    font.pixelSize: 15
    wrapMode: TextEdit.Wrap
    selectByMouse: true
    padding: 16
    implicitWidth: 400
    implicitHeight: Math.max(120, contentHeight + topPadding + bottomPadding)

    background: Rectangle {
        radius: 16
        color: Qt.rgba(1, 1, 1, 0.05)
        border.width: 1
        border.color: field.activeFocus ? AppTheme.withOpacity(Accent.primary, 0.72) : Qt.rgba(1, 1, 1, 0.08)
    }

    ChordHighlightController {
        id: controller
        document: field.textDocument
        notationSystem: field.notationSystem
        accentColor: Accent.primary
        errorColor: AppTheme.error
        onValueReset: (text, selectionStart, selectionEnd, afterKey) => {
            field.resetPending = true
            if (afterKey)
                Qt.callLater(field.showControllerValue)
            else
                field.showControllerValue()
        }
    }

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
    Keys.priority: Keys.BeforeItem
    Keys.onPressed: event => {
        field.showControllerValue()
        event.accepted = false
    }

    onTextChanged: controller.edit(text, selectionStart, selectionEnd, preeditText)
    onCursorPositionChanged: controller.select(text, selectionStart, selectionEnd)
    onSelectionStartChanged: controller.select(text, selectionStart, selectionEnd)
    onSelectionEndChanged: controller.select(text, selectionStart, selectionEnd)
}
