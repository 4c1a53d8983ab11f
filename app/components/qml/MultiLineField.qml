import QtQuick
import QtQuick.Templates as T
import Melodeck.Theme
import Melodeck.Components

// A labelled multi-line text field that grows from `minLines` to `maxLines` and then scrolls.
Column {
    id: root

    property string label
    property string hintText
    property string text
    property int minLines: 1
    property int maxLines: 3
    property int maximumLength: 32767
    signal edited(string text)

    // The text area itself, which takes the keys.
    readonly property alias input: area
    function forceInputFocus() { area.forceActiveFocus() }

    spacing: 8

    TextFieldFormTitle { label: root.label; visible: root.label.length > 0 }

    Rectangle {
        width: parent.width
        height: Math.min(Math.max(area.contentHeight, root.minLines * lineHeight), root.maxLines * lineHeight) + 24
        readonly property real lineHeight: area.font.pixelSize * 1.4
        radius: 16
        color: Qt.rgba(1, 1, 1, 0.05)
        border.width: 1
        border.color: area.activeFocus ? AppTheme.withOpacity(Accent.primary, 0.72) : Qt.rgba(1, 1, 1, 0.08)

        Flickable {
            anchors.fill: parent
            anchors.margins: 12
            clip: true
            // Attached, the area sizes the flickable's content and keeps the caret in view;
            // a plain child draws only its first line once the text wraps onto another.
            T.TextArea.flickable: T.TextArea {
                id: area
                text: root.text
                color: AppTheme.textPrimary
                placeholderText: root.hintText
                placeholderTextColor: AppTheme.textMuted
                font.family: AppTheme.fontFamily
                font.pixelSize: 15
                wrapMode: TextEdit.Wrap
                selectByMouse: true
                // The hint: the template control keeps the text but does not draw it.
                Text {
                    width: area.width
                    visible: area.length === 0 && area.preeditText.length === 0
                    text: area.placeholderText
                    color: area.placeholderTextColor
                    font: area.font
                    wrapMode: Text.Wrap
                }
                onTextChanged: {
                    if (text.length > root.maximumLength)
                        text = text.substring(0, root.maximumLength)
                    else if (text !== root.text)
                        root.edited(text)
                }
            }
        }
    }
}
