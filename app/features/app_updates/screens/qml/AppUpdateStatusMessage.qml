import QtQuick
import Melodeck.Theme

// The settings row's status line in a box as tall as the tallest message it may show, so
// the row keeps its height as the message changes; announced as a live region.
Item {
    id: statusMessage
    objectName: "appUpdateStatusMessage"

    property string message
    property var candidates: []
    property var textStyle: AppTextStyles.bodySmall
    property color color: "#8585A5"

    readonly property real reservedHeight: {
        let tallest = shown.implicitHeight
        for (let i = 0; i < measures.count; ++i) {
            const item = measures.itemAt(i)
            if (item)
                tallest = Math.max(tallest, item.implicitHeight)
        }
        return Math.ceil(tallest)
    }

    implicitHeight: reservedHeight

    // Each candidate measured once, at the width given, never drawn.
    Repeater {
        id: measures
        model: statusMessage.candidates
        AppText {
            required property string modelData
            visible: false
            width: statusMessage.width
            wrapMode: Text.Wrap
            textStyle: statusMessage.textStyle
            lineHeightMode: Text.ProportionalHeight
            lineHeight: 1.3
            text: modelData
        }
    }

    AppText {
        id: shown
        objectName: "appUpdateStatusText"
        width: parent.width
        wrapMode: Text.Wrap
        textStyle: statusMessage.textStyle
        lineHeightMode: Text.ProportionalHeight
        lineHeight: 1.3
        color: statusMessage.color
        text: statusMessage.message
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        Accessible.description: "live"
    }
}
