import QtQuick
import Melodeck.Localization
import Melodeck.Components

// The date dialog: the calendar in the dialog frame; Save closes with the chosen date.
PremiumDialog {
    id: dialog

    property date initialDate: new Date()
    property date firstDate: new Date(2000, 0, 1)
    property date lastDate: new Date(2100, 11, 31)
    property date selectedDate: initialDate

    title: Tr.t("common.date")
    primaryLabel: Tr.t("common.save")
    primaryHandler: () => close(dialog.selectedDate)
    topPadding: 24
    horizontalPadding: 24
    bottomPadding: 4
    maxWidth: 440

    CustomCalendar {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, 7 * 52)
        initialDate: dialog.initialDate
        firstDate: dialog.firstDate
        lastDate: dialog.lastDate
        dateHandler: date => dialog.selectedDate = date
    }
}
