import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components

// A month grid in the interface language: the month title between month arrows, the
// weekday row from the locale's first day of the week and six weeks of days. Days outside
// first…last cannot be chosen; a tapped day is reported through `dateHandler(date)`.
Column {
    id: calendar

    property date initialDate: new Date()
    property date firstDate: new Date(2000, 0, 1)
    property date lastDate: new Date(2100, 11, 31)
    property var dateHandler: null
    property date selectedDate: initialDate
    property date currentMonth: PickerMetrics.firstOfMonth(initialDate)
    property int direction: 1
    // The month change: the old month slides and fades out while the new one comes in.
    property date previousMonth: currentMonth
    property date shownMonth: currentMonth
    property real slide: 1

    onCurrentMonthChanged: {
        previousMonth = shownMonth
        shownMonth = currentMonth
        monthChange.restart()
    }
    NumberAnimation { id: monthChange; target: calendar; property: "slide"; from: 0; to: 1; duration: Motion.ms(300) }

    readonly property string locale: TranslatorBackend.intlLocaleName
    readonly property int firstDayIndex: PickerMetrics.firstDayIndex(locale)

    width: 7 * 52
    spacing: 0

    Item {
        width: parent.width
        height: 40
        AppIconButton {
            objectName: "previousMonth"
            plain: true
            size: 40
            iconSize: 18
            iconGlyph: Glyphs.caretLeft
            iconColor: Accent.primary
            handler: PickerMetrics.canGoPrevious(calendar.currentMonth, calendar.firstDate)
                     ? () => { calendar.direction = -1; calendar.currentMonth = PickerMetrics.previousMonth(calendar.currentMonth) }
                     : null
        }
        Item {
            id: titleBox
            anchors.fill: parent
            anchors.leftMargin: 40
            anchors.rightMargin: 40
            clip: true
            Repeater {
                // The month leaving and the month shown, while the change runs.
                model: [{ month: calendar.previousMonth, leaving: true }, { month: calendar.currentMonth, leaving: false }]
                AppText {
                    required property var modelData
                    objectName: modelData.leaving ? "" : "monthTitle"
                    visible: !modelData.leaving || calendar.slide < 1
                    // By id: a title the new model replaces has no parent while it goes.
                    anchors.horizontalCenter: titleBox.horizontalCenter
                    y: (titleBox.height - height) / 2 + 0.3 * height * calendar.direction
                       * (modelData.leaving ? -calendar.slide : 1 - calendar.slide)
                    opacity: modelData.leaving ? 1 - calendar.slide : calendar.slide
                    text: PickerMetrics.monthTitle(modelData.month, calendar.locale)
                    textStyle: AppTextStyles.with(AppTextStyles.titleMedium, { size: 18, weight: 700 })
                    color: "white"
                }
            }
        }
        AppIconButton {
            objectName: "nextMonth"
            anchors.right: parent.right
            plain: true
            size: 40
            iconSize: 18
            iconGlyph: Glyphs.caretRight
            iconColor: Accent.primary
            handler: PickerMetrics.canGoNext(calendar.currentMonth, calendar.lastDate)
                     ? () => { calendar.direction = 1; calendar.currentMonth = PickerMetrics.nextMonth(calendar.currentMonth) }
                     : null
        }
    }
    Item { width: 1; height: 16 }
    Row {
        Repeater {
            model: PickerMetrics.weekdayLabels(calendar.locale)
            AppText {
                required property string modelData
                width: calendar.width / 7
                horizontalAlignment: Text.AlignHCenter
                text: modelData
                textStyle: AppTextStyles.with(AppTextStyles.labelSmall, { size: 12, weight: 600, letterSpacing: 1.0 })
                color: Qt.rgba(1, 1, 1, 0.4)
            }
        }
    }
    Item { width: 1; height: 12 }
    Item {
        width: calendar.width
        height: 6 * calendar.width / 7 / 1.15 + 5 * 8
        clip: true
        Repeater {
            model: [{ month: calendar.previousMonth, leaving: true }, { month: calendar.currentMonth, leaving: false }]
            Grid {
                id: grid
                required property var modelData
                columns: 7
                rowSpacing: 8
                visible: !modelData.leaving || calendar.slide < 1
                x: 0.15 * calendar.width * calendar.direction * (modelData.leaving ? -calendar.slide : 1 - calendar.slide)
                opacity: modelData.leaving ? 1 - calendar.slide : calendar.slide
                enabled: !modelData.leaving
                property real cellWidth: calendar.width / 7
                Repeater {
                    model: PickerMetrics.calendarCells(grid.modelData.month, calendar.firstDayIndex,
                                                       calendar.selectedDate, calendar.firstDate, calendar.lastDate)
                    Item {
                        id: cell
                        required property var modelData
                        objectName: modelData.day > 0 ? "calendarDay-" + modelData.day : ""
                        width: grid.cellWidth
                        height: grid.cellWidth / 1.15
                        Rectangle {
                            visible: cell.modelData.day > 0 && (cell.modelData.selected || cell.modelData.today)
                            anchors.centerIn: parent
                            width: Math.min(parent.width, parent.height)
                            height: width
                            radius: width / 2
                            color: cell.modelData.selected ? Accent.secondary : "transparent"
                            border.width: cell.modelData.selected ? 0 : 1.5
                            border.color: Accent.secondary
                        }
                        AppText {
                            anchors.centerIn: parent
                            visible: cell.modelData.day > 0
                            text: cell.modelData.day
                            textStyle: AppTextStyles.with(AppTextStyles.bodyMedium,
                                                          { size: 15, weight: cell.modelData.selected || cell.modelData.today ? 700 : 500 })
                            color: !cell.modelData.enabled ? Qt.rgba(1, 1, 1, 0.2)
                                   : cell.modelData.selected ? PickerMetrics.textOn(Accent.secondary)
                                   : Qt.rgba(1, 1, 1, 0.8)
                        }
                        MouseArea {
                            anchors.fill: parent
                            enabled: cell.modelData.day > 0 && cell.modelData.enabled
                            onClicked: {
                                const day = new Date(grid.modelData.month.getFullYear(), grid.modelData.month.getMonth(),
                                                     cell.modelData.day)
                                // The new selection rebuilds the cells, this one too: report the day
                                // first and touch nothing of the cell after selecting.
                                const owner = calendar
                                if (owner.dateHandler)
                                    owner.dateHandler(day)
                                owner.selectedDate = day
                            }
                        }
                    }
                }
            }
        }
    }
}
