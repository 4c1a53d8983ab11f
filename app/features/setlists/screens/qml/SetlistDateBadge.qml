import QtQuick
import Melodeck.Theme

// A set's day: the month line above the day in large type and, for a set with a time of day,
// a pill with the time. An undated set reads "--" under the language's word for a date, which
// the badge widens for.
Column {
    id: badge

    property string monthText
    property string dayText
    property string timeText

    spacing: 2
    width: Math.max(56, timePill.visible ? timePill.width : 0, Math.ceil(month.implicitWidth))

    AppText {
        id: month
        objectName: "dateBadgeMonth"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: badge.monthText
        textFormat: Text.PlainText
        elide: Text.ElideRight
        maximumLineCount: 1
        textStyle: AppTextStyles.with(AppTextStyles.labelSmall, { weight: 800, letterSpacing: 0.8 })
        color: Accent.primary
    }
    AppText {
        objectName: "dateBadgeDay"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: badge.dayText
        textFormat: Text.PlainText
        textStyle: AppTextStyles.with(AppTextStyles.displayLarge, { size: 28, weight: 800, lineHeight: 1.0 })
        color: "white"
    }
    Rectangle {
        id: timePill
        objectName: "dateBadgeTime"
        visible: badge.timeText.length > 0
        anchors.horizontalCenter: parent.horizontalCenter
        width: timeLabel.implicitWidth + 14
        height: 20
        radius: 10
        color: AppTheme.withOpacity(Accent.primary, 0.18)
        AppText {
            id: timeLabel
            anchors.centerIn: parent
            text: badge.timeText
            textFormat: Text.PlainText
            textStyle: AppTextStyles.with(AppTextStyles.labelSmall, { weight: 700 })
            color: "white"
        }
    }
}
