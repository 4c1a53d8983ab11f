import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components

// Hour (0–24), minute and second wheels; 24 hours keeps minutes and seconds at 0. Every
// change reports the total seconds through `durationHandler(seconds)`.
Column {
    id: picker

    property real initialSeconds: 0
    property var durationHandler: null
    readonly property DurationPickerModel model: DurationPickerModel {
        initialSeconds: picker.initialSeconds
        onChanged: total => { if (picker.durationHandler) picker.durationHandler(total) }
    }

    spacing: 8

    component HeaderLabel: AppText {
        width: 72
        horizontalAlignment: Text.AlignHCenter
        textStyle: AppTextStyles.with(AppTextStyles.labelSmall, { size: 12, weight: 600, letterSpacing: 1.0 })
        color: Qt.rgba(1, 1, 1, 0.4)
    }
    component Colon: AppText {
        text: ":"
        leftPadding: 4
        rightPadding: 4
        textStyle: AppTextStyles.with(AppTextStyles.titleLarge, { size: 28, weight: 600 })
        color: Qt.rgba(1, 1, 1, 0.54)
    }

    Row {
        spacing: 16
        HeaderLabel { text: Tr.upper(Tr.t("common.hour")) }
        HeaderLabel { text: Tr.upper(Tr.t("common.minute")) }
        HeaderLabel { text: Tr.upper(Tr.t("common.second")) }
    }
    Row {
        CustomPickerWheel {
            itemCount: 25
            selectedIndex: picker.model.hours
            labelFor: index => PickerMetrics.twoDigits(index)
            selectHandler: index => picker.model.setHours(index)
        }
        Colon { anchors.verticalCenter: parent.verticalCenter }
        CustomPickerWheel {
            itemCount: 60
            selectedIndex: picker.model.minutes
            labelFor: index => PickerMetrics.twoDigits(index)
            selectHandler: index => picker.model.setMinutes(index)
        }
        Colon { anchors.verticalCenter: parent.verticalCenter }
        CustomPickerWheel {
            itemCount: 60
            selectedIndex: picker.model.seconds
            labelFor: index => PickerMetrics.twoDigits(index)
            selectHandler: index => picker.model.setSeconds(index)
        }
    }
}
