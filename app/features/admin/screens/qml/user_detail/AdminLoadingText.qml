import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Admin

// The text, or a placeholder of `placeholderWidth` while it is undefined; the two
// cross-fade over 400 ms, both left-aligned.
Item {
    id: loading
    property var value
    property var textStyle: AppTextStyles.bodyMedium
    property color color: AppTheme.textPrimary
    property real placeholderWidth: 90
    readonly property bool known: value !== undefined && value !== null
    readonly property real lineHeight: textStyle.size * (textStyle.lineHeight > 0 ? textStyle.lineHeight : 1.4)
    implicitWidth: known ? shownText.implicitWidth : placeholderWidth
    implicitHeight: known ? shownText.implicitHeight : lineHeight
    AppText {
        id: shownText
        width: Math.min(implicitWidth, loading.width > 0 ? loading.width : implicitWidth)
        text: loading.known ? String(loading.value) : ""
        textFormat: Text.PlainText
        textStyle: loading.textStyle
        color: loading.color
        elide: Text.ElideRight
        opacity: loading.known ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: Motion.ms(400) } }
    }
    AdminFieldSkeleton {
        width: loading.placeholderWidth
        height: loading.lineHeight
        opacity: loading.known ? 0 : 1
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: Motion.ms(400) } }
    }
}
