import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Setlists

// When and where a set happens: a date medallion beside the relative day, the time and the
// song count, then the venue with its address.
Column {
    id: schedule
    objectName: "setEventSchedule"

    property var date
    property var venueId
    property int songCount: -1

    spacing: 12

    SetEventScheduleState {
        id: facts
        date: schedule.date
        venueId: schedule.venueId
        songCount: schedule.songCount
    }

    Row {
        spacing: 14
        Rectangle {
            width: 58
            height: 64
            radius: 14
            color: AppTheme.withOpacity(Accent.primary, 0.16)
            border.width: 1
            border.color: AppTheme.withOpacity(Accent.primary, 0.35)
            AppIcon {
                anchors.centerIn: parent
                visible: !facts.hasDate
                glyph: 0xE10A
                size: 24
                color: Accent.primary
            }
            Column {
                anchors.centerIn: parent
                visible: facts.hasDate
                AppText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: facts.monthText
                    textStyle: AppTextStyles.labelSmall
                    color: Accent.primary
                }
                AppText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: facts.dayText
                    textStyle: AppTextStyles.titleLarge
                }
                AppText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: facts.yearText
                    textStyle: AppTextStyles.labelSmall
                    color: AppTheme.textSecondary
                }
            }
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            AppText {
                objectName: "scheduleRelativeDay"
                text: facts.relativeLabel
                textStyle: AppTextStyles.with(AppTextStyles.titleSmall, { weight: 700 })
            }
            AppText {
                objectName: "scheduleTime"
                visible: text.length > 0
                text: facts.timeText
                textStyle: AppTextStyles.titleLarge
                color: Accent.secondary
            }
            AppText {
                visible: text.length > 0
                text: facts.songCountText
                textStyle: AppTextStyles.bodySmall
                color: AppTheme.textSecondary
            }
        }
    }
    Row {
        spacing: 10
        AppIcon {
            glyph: 0xE316
            size: 18
            color: AppTheme.textSecondary
        }
        Column {
            spacing: 2
            AppText {
                objectName: "scheduleVenue"
                text: facts.venueLine
                textFormat: Text.PlainText
                textStyle: AppTextStyles.bodyMedium
            }
            AppText {
                objectName: "scheduleAddress"
                visible: text.length > 0
                text: facts.address
                textFormat: Text.PlainText
                textStyle: AppTextStyles.bodySmall
                color: AppTheme.textSecondary
            }
        }
    }
}
