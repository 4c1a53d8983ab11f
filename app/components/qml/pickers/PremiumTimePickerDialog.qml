import QtQuick
import Melodeck.Localization
import Melodeck.Components

// The time dialog: the hour and minute wheels in the dialog frame; Save closes with
// { hour, minute } (the initial time unchanged when nothing was touched).
PremiumDialog {
    id: dialog

    property int initialHour: 0
    property int initialMinute: 0
    property var selected: ({ hour: initialHour, minute: initialMinute })

    title: Tr.t("common.time")
    primaryLabel: Tr.t("common.save")
    primaryHandler: () => close(dialog.selected)
    topPadding: 20
    horizontalPadding: 24
    bottomPadding: 18
    contentTopPadding: 12
    contentBottomPadding: 8
    maxWidth: 440

    CustomTimePicker {
        anchors.horizontalCenter: parent.horizontalCenter
        initialHour: dialog.initialHour
        initialMinute: dialog.initialMinute
        timeHandler: (hour, minute) => dialog.selected = { hour: hour, minute: minute }
    }
}
