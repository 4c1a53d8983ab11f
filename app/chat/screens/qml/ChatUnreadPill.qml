import QtQuick
import Melodeck.Theme

// A thread's unread count on a red pill: the count up to 99, "99+" from 100.
Rectangle {
    id: pill
    objectName: "chatUnreadPill"

    property string text

    visible: text !== ""
    implicitWidth: Math.max(18, label.implicitWidth + 12)
    implicitHeight: 18
    radius: height / 2
    color: "#FF5555"

    AppText {
        id: label
        objectName: "chatUnreadPillText"
        anchors.centerIn: parent
        text: pill.text
        textFormat: Text.PlainText
        textStyle: AppTextStyles.with(AppTextStyles.labelSmall, { size: 9, weight: 900, lineHeight: 1.0 })
        color: "white"
    }
}
