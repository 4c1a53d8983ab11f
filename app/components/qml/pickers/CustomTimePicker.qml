import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components

// Hour and minute wheels (minutes in steps of 5) with an AM/PM switch where the interface
// language writes times with one; every change reports the time through
// `timeHandler(hour, minute)`.
Column {
    id: picker

    property int initialHour: 0
    property int initialMinute: 0
    property var timeHandler: null
    readonly property bool use24Hour: PickerMetrics.uses24Hour(TranslatorBackend.intlLocaleName)
    readonly property TimePickerModel model: TimePickerModel {
        use24Hour: picker.use24Hour
        initialHour: picker.initialHour
        initialMinute: picker.initialMinute
        onChanged: (hour, minute) => { if (picker.timeHandler) picker.timeHandler(hour, minute) }
    }

    spacing: 8

    component HeaderLabel: AppText {
        width: 72
        horizontalAlignment: Text.AlignHCenter
        textStyle: AppTextStyles.with(AppTextStyles.labelSmall, { size: 12, weight: 600, letterSpacing: 1.0 })
        color: Qt.rgba(1, 1, 1, 0.4)
    }

    Row {
        spacing: 16
        HeaderLabel { text: Tr.upper(Tr.t("common.hour")) }
        HeaderLabel { text: Tr.upper(Tr.t("common.minute")) }
        Item { visible: !picker.use24Hour; width: 24 + 60 - 16; height: 1 }
    }
    Row {
        CustomPickerWheel {
            objectName: "hourWheel"
            itemCount: picker.model.hourCount
            selectedIndex: picker.model.hourIndex
            looping: true
            labelFor: index => picker.model.hourLabel(index)
            selectHandler: index => picker.model.setHourIndex(index)
        }
        Item { width: 4; height: 1 }
        AppText {
            text: ":"
            anchors.verticalCenter: parent.verticalCenter
            textStyle: AppTextStyles.with(AppTextStyles.titleLarge, { size: 28, weight: 600 })
            color: Qt.rgba(1, 1, 1, 0.54)
        }
        Item { width: 4; height: 1 }
        CustomPickerWheel {
            objectName: "minuteWheel"
            itemCount: 12
            selectedIndex: picker.model.minuteIndex
            looping: true
            labelFor: index => picker.model.minuteLabel(index)
            selectHandler: index => picker.model.setMinuteIndex(index)
        }
        Item { visible: !picker.use24Hour; width: 24; height: 1 }
        Rectangle {
            visible: !picker.use24Hour
            width: 56
            height: 100
            radius: 24
            anchors.verticalCenter: parent.verticalCenter
            color: Qt.rgba(1, 1, 1, 0.05)
            border.width: 1
            border.color: Qt.rgba(1, 1, 1, 0.05)
            Rectangle {
                x: 2
                y: 2 + (picker.model.pm ? 48 : 0)
                width: 52
                height: 48
                radius: 20
                color: Accent.secondary
                Behavior on y { NumberAnimation { duration: Motion.ms(200); easing.type: Easing.InOutQuad } }
            }
            Repeater {
                model: [false, true]
                Item {
                    required property bool modelData
                    x: 2
                    y: 2 + (modelData ? 48 : 0)
                    width: 52
                    height: 48
                    AppText {
                        anchors.centerIn: parent
                        text: parent.modelData ? PickerMetrics.pmText(TranslatorBackend.intlLocaleName)
                                               : PickerMetrics.amText(TranslatorBackend.intlLocaleName)
                        textStyle: AppTextStyles.with(AppTextStyles.labelLarge, { size: 13, weight: 700 })
                        color: picker.model.pm === parent.modelData ? PickerMetrics.textOn(Accent.secondary)
                                                                     : Qt.rgba(1, 1, 1, 0.7)
                        Behavior on color { ColorAnimation { duration: Motion.ms(200) } }
                    }
                    MouseArea { anchors.fill: parent; onClicked: picker.model.setPm(parent.modelData) }
                }
            }
        }
    }
}
