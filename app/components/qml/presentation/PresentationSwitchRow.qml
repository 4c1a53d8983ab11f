import QtQuick
import Melodeck.Theme
import Melodeck.Components

// A titled switch row. The caller owns `value`; `changeHandler(next)` receives a toggle.
// Without a handler the row is dimmed and ignores taps.
Item {
    id: row

    property string title
    property string subtitle
    property bool value: false
    property var changeHandler: null
    property bool compact: false

    readonly property bool interactive: changeHandler !== null && changeHandler !== undefined

    implicitWidth: 320
    implicitHeight: Math.max(compact ? 40 : 52, texts.implicitHeight + (compact ? 8 : 16))
    opacity: interactive ? 1 : 0.4

    Column {
        id: texts
        anchors.left: parent.left
        anchors.right: toggle.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        AppText {
            objectName: "switchRowTitle"
            width: parent.width
            textStyle: PresentationStyles.presentationOptionTitleStyle
            text: row.title
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        AppText {
            width: parent.width
            visible: row.subtitle.length > 0
            textStyle: PresentationStyles.presentationOptionSubtitleStyle
            text: row.subtitle
            wrapMode: Text.Wrap
        }
    }

    SwitchRowToggleArea { control: toggle }

    AppSwitch {
        id: toggle
        objectName: "switchRowToggle"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        scale: row.compact ? 0.86 : 1
        value: row.value
        toggleHandler: row.interactive ? (next => row.changeHandler(next)) : null
    }
}
