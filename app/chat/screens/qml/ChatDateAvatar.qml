import QtQuick
import Melodeck.Theme

// A set's date circle: the month above the day, or the upper-case "unscheduled" alone.
Rectangle {
    id: avatar
    objectName: "chatDateAvatar"

    property real size: 56
    property string month
    property string day
    // Of the circle's size: the month with and without a day, the day.
    property real monthRatio: 9 / 56
    property real undatedRatio: 8 / 56
    property real dayRatio: 20 / 56

    implicitWidth: size
    implicitHeight: size
    radius: size / 2
    color: Qt.rgba(1, 1, 1, 0.07)

    Column {
        anchors.centerIn: parent
        width: avatar.size - 8
        AppText {
            objectName: "chatDateAvatarMonth"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: avatar.month
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            textStyle: AppTextStyles.with(AppTextStyles.labelSmall, {
                size: Math.max(6, avatar.size * (avatar.day !== "" ? avatar.monthRatio : avatar.undatedRatio)),
                weight: 900, lineHeight: 1.0 })
            color: "#B0B0CC"
        }
        AppText {
            objectName: "chatDateAvatarDay"
            visible: avatar.day !== ""
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: avatar.day
            textFormat: Text.PlainText
            textStyle: AppTextStyles.with(AppTextStyles.titleMedium,
                                          { size: avatar.size * avatar.dayRatio, weight: 900, lineHeight: 1.05 })
            color: "#F0F0FF"
        }
    }
}
