import QtQuick
import Melodeck.Theme

// A centred error message; `blockHeight` (when set) is the height of the whole block.
Item {
    id: root
    property string message
    property real blockHeight: 0

    implicitWidth: text.implicitWidth + 48
    implicitHeight: blockHeight > 0 ? blockHeight : text.implicitHeight + 48

    AppText {
        id: text
        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.width - 48)
        text: root.message
        // Messages often come from the service.
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        textStyle: AppTextStyles.with(AppTextStyles.bodySmall, { weight: 600 })
        color: Qt.rgba(1, 1, 1, 0.62)
    }
}
