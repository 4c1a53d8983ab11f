import QtQuick
import QtQuick.Templates as T
import Melodeck.Auth
import Melodeck.Theme

// Six code boxes driven by one hidden field, so that typing and pasting go to it alike.
Item {
    id: boxes

    required property OtpScreenState otpState
    property int length: 6
    property bool hasError: false
    property int clearCounter: 0
    signal codeEdited(string code)
    signal completed(string code)

    readonly property string code: hidden.text

    implicitHeight: 52
    onClearCounterChanged: {
        hidden.text = ""
        hidden.forceActiveFocus()
    }
    Component.onCompleted: Qt.callLater(() => hidden.forceActiveFocus())

    function focusCode() { hidden.forceActiveFocus() }

    Row {
        id: row
        anchors.fill: parent
        spacing: 8
        Repeater {
            model: boxes.length
            Rectangle {
                required property int index
                readonly property bool active: index === hidden.text.length && hidden.text.length < boxes.length
                                               && hidden.activeFocus
                width: (row.width - (boxes.length - 1) * row.spacing) / boxes.length
                height: 52
                radius: 10
                color: Qt.rgba(1, 1, 1, 0.04)
                border.width: boxes.hasError || active ? 1.5 : 1
                border.color: boxes.hasError ? AppTheme.withOpacity("#FF5555", 0.8)
                              : active ? Accent.primary : Qt.rgba(1, 1, 1, 0.08)
                Behavior on border.color { ColorAnimation { duration: 40 } }
                AppText {
                    anchors.centerIn: parent
                    textStyle: AppTextStyles.titleLarge
                    text: hidden.text.charAt(parent.index)
                }
            }
        }
    }

    T.TextField {
        id: hidden
        objectName: "otpHiddenField"
        anchors.fill: parent
        opacity: 0.01
        color: "transparent"
        cursorVisible: false
        maximumLength: 64
        inputMethodHints: Qt.ImhDigitsOnly | Qt.ImhNoPredictiveText
        focus: true
        selectByMouse: false
        // Digits go on at the end and Backspace takes the last one, wherever the pointer was.
        onCursorPositionChanged: if (cursorPosition !== text.length) cursorPosition = text.length
        onTextChanged: {
            const cleaned = boxes.otpState.cleanCode(text)
            if (cleaned !== text) {
                text = cleaned
                cursorPosition = cleaned.length
                return
            }
            boxes.codeEdited(cleaned)
        }
        onAccepted: if (text.length === boxes.length) boxes.completed(text)
    }

    // A click anywhere on the boxes gives the field the focus, its caret at the end.
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.IBeamCursor
        onPressed: {
            hidden.forceActiveFocus()
            hidden.cursorPosition = hidden.text.length
        }
    }
}
