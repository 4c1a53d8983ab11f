import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Setlists

// How long before a set its reminder comes, on an hours and a minutes wheel; Save closes with
// the minutes (5 minutes to 48 hours).
PremiumDialog {
    id: dialog

    property int initialMinutes: 60

    objectName: "customReminderMinutesDialog"
    title: Tr.t("sets.reminder")
    primaryLabel: Tr.t("common.save")
    primaryHandler: () => dialog.close(wheels.selectedMinutes)
    maxWidth: 400

    CustomReminderMinutesState {
        id: wheels
        initialMinutes: dialog.initialMinutes
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 28
            AppText {
                width: 72
                horizontalAlignment: Text.AlignHCenter
                text: Tr.upper(Tr.t("common.hour"))
                textStyle: AppTextStyles.with(AppTextStyles.labelSmall, { weight: 800, letterSpacing: 0.8 })
                color: Accent.primary
            }
            AppText {
                width: 72
                horizontalAlignment: Text.AlignHCenter
                text: Tr.upper(Tr.t("common.minute"))
                textStyle: AppTextStyles.with(AppTextStyles.labelSmall, { weight: 800, letterSpacing: 0.8 })
                color: Accent.secondary
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8
            CustomPickerWheel {
                objectName: "reminderHoursWheel"
                itemCount: 49
                selectedIndex: wheels.selectedHours
                labelFor: index => wheels.twoDigits(index)
                selectHandler: index => wheels.selectHours(index)
            }
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                width: 12
                horizontalAlignment: Text.AlignHCenter
                text: ":"
                textStyle: AppTextStyles.with(AppTextStyles.titleLarge, { size: 24, weight: 700 })
                color: "white"
            }
            CustomPickerWheel {
                objectName: "reminderMinutesWheel"
                itemCount: 12
                selectedIndex: wheels.minuteIndex
                labelFor: index => wheels.twoDigits(index * 5)
                canSelectPrevious: wheels.minutesCanStepBack
                canSelectNext: wheels.minutesCanStepForward
                selectHandler: index => wheels.selectMinuteIndex(index)
            }
        }
    }
}
