import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Setlists

// A chat's unread count on a rounded pink pill: none for 0, "99+" from 100.
Rectangle {
    id: badge
    objectName: "chatUnreadBadge"

    property int count: 0
    readonly property string text: SetlistTexts.unreadBadge(count)

    visible: text !== ""
    implicitWidth: Math.max(18, label.implicitWidth + 10)
    implicitHeight: 18
    width: implicitWidth
    height: implicitHeight
    radius: height / 2
    color: "#EC4899"

    AppText {
        id: label
        objectName: "chatUnreadBadgeText"
        anchors.centerIn: parent
        text: badge.text
        textStyle: AppTextStyles.with(AppTextStyles.labelSmall, { size: 10, weight: 800 })
        color: "white"
    }
}
