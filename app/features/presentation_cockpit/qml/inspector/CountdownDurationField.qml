import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.PresentationCockpit

// The countdown's duration: typed segment by segment (the field's state takes every key while
// editing), committed on Enter, the check button or a click elsewhere, or picked on wheels.
AppTextField {
    id: field

    property alias notifier: editor.notifier
    property alias slideIndex: editor.slideIndex
    property alias durationMs: editor.durationMs
    readonly property alias editor: editor

    objectName: "countdownDurationField"
    hintText: "00:30:00"
    text: editor.text
    contentPadding: Qt.point(20, 12)
    unfocusOnTapOutside: true
    keyHandler: (event, isPress) => editor.handleKey(event.key, event.text, isPress, event.isAutoRepeat)
    suffix: editor.inlineEditing ? checkSuffix : clockSuffix
    onSubmitted: editor.commitTextOrReset(true)

    CountdownDurationFieldState {
        id: editor
        onUnfocusRequested: field.input.focus = false
        onSelectionChanged: Qt.callLater(field.selectSegment)
        onTextChanged: Qt.callLater(field.selectSegment)
    }

    function selectSegment() {
        if (field.input.activeFocus && editor.inlineEditing)
            field.input.select(editor.selectionStart, editor.selectionEnd)
    }

    Connections {
        target: field.input
        function onActiveFocusChanged() { editor.focusChanged(field.input.activeFocus) }
    }
    TapHandler {
        target: field.input
        parent: field.input
        onTapped: editor.tap()
    }

    Component {
        id: checkSuffix
        Item {
            implicitWidth: 40
            implicitHeight: 36
            AppIconButton {
                objectName: "countdownDurationAccept"
                anchors.right: parent.right
                anchors.rightMargin: 4
                anchors.verticalCenter: parent.verticalCenter
                plain: true
                size: 32
                iconGlyph: InspectorGlyphs.check
                iconColor: Qt.rgba(1, 1, 1, 0.85)
                handler: () => editor.acceptInline()
            }
        }
    }
    Component {
        id: clockSuffix
        Item {
            implicitWidth: 44
            implicitHeight: 36
            AppIconButton {
                objectName: "countdownDurationPicker"
                anchors.centerIn: parent
                plain: true
                size: 32
                iconGlyph: InspectorGlyphs.clock
                iconColor: Qt.rgba(1, 1, 1, 0.65)
                handler: () => field.openPicker()
            }
            // A press on the button must not start inline editing on its way.
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton
                onPressed: mouse => { editor.suppressInlineFocusForPickerButton(); mouse.accepted = false }
                onReleased: mouse => mouse.accepted = false
            }
        }
    }

    // By address, so that the dialog still closes when the field goes while it is open (the
    // countdown left the selection); its answer then changes nothing.
    readonly property string dialog: "qrc:/Melodeck/PresentationCockpit/CountdownDurationDialog.qml"

    function openPicker() {
        editor.suppressInlineFocusForPickerButton()
        const initial = editor.pickerInitialMs()
        const state = editor
        AppDialogs.showAppDialog(dialog, { initialSeconds: Math.round(initial / 1000) }).then(seconds => {
            if (!state)
                return
            state.pickerClosed(seconds === undefined || seconds === null ? -1 : seconds * 1000)
            Qt.callLater(state.endPickerDialog)
        })
    }
}
