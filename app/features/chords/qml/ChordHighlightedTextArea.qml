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
        // After a key, only once the field has fully handled it, or it would move the
        // caret again.
        onValueReset: (text, selectionStart, selectionEnd, afterKey) => {
            const show = () => {
                if (field.text !== text)
                    field.text = text
                field.select(selectionStart, selectionEnd)
            }
            if (afterKey)
                Qt.callLater(show)
            else
                show()
        }
    }

    onTextChanged: controller.edit(text, selectionStart, selectionEnd, preeditText)
    onCursorPositionChanged: controller.select(text, selectionStart, selectionEnd)
    onSelectionStartChanged: controller.select(text, selectionStart, selectionEnd)
    onSelectionEndChanged: controller.select(text, selectionStart, selectionEnd)
}
