import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Admin

// A labelled local date and time: a date button, a time button that reacts only once there
// is a value, and for optional values a clear button. The owner holds `value` (a date or
// undefined) and hears of changes through `changed`.
Column {
    id: field

    property string label
    property var value: undefined
    property bool clearable: false
    property var nowProvider: () => new Date()
    signal changed(var value)

    readonly property bool hasValue: AdminAnnouncementFormat.hasValue(value)
    readonly property bool phone: ResponsiveContext.isMobile(Window.width)

    function pickDate() {
        const bounds = AdminAnnouncementFormat.dateBounds(field.hasValue ? field.value : undefined, field.nowProvider())
        AppDialogs.showPremiumDatePicker(bounds.first, bounds.initial, bounds.last,
                                         { routeName: "admin/dialog/date" }).then(day => {
            if (day !== undefined && field)
                field.changed(AdminAnnouncementFormat.pickedDate(field.hasValue ? field.value : undefined,
                                                                 day, field.nowProvider()))
        })
    }
    function pickTime() {
        if (!field.hasValue)
            return
        const current = new Date(field.value)
        AppDialogs.showPremiumTimePicker(current.getHours(), current.getMinutes(),
                                         { routeName: "admin/dialog/time" }).then(time => {
            if (time !== undefined && field && field.hasValue)
                field.changed(AdminAnnouncementFormat.pickedTime(field.value, time.hour, time.minute))
        })
    }

    spacing: 8

    Item {
        width: parent.width
        height: Math.max(title.implicitHeight, 28)
        TextFieldFormTitle {
            id: title
            width: parent.width - 32
            anchors.verticalCenter: parent.verticalCenter
            label: field.label
        }
        AppIconButton {
            objectName: "admin-date-clear"
            visible: field.clearable && field.hasValue
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            plain: true
            size: 28
            iconSize: 16
            iconGlyph: 0xE4F6
            Accessible.role: Accessible.Button
            Accessible.name: Tr.t("common.label_value", { label: Tr.t("common.clear"), value: field.label })
            handler: () => field.changed(undefined)
        }
    }
    Grid {
        width: parent.width
        columns: field.phone ? 1 : 2
        columnSpacing: 12
        rowSpacing: 12
        readonly property real cellWidth: field.phone ? width : (width - 12) / 2
        AdminPickerButton {
            objectName: "admin-date-input"
            width: parent.cellWidth
            text: AdminAnnouncementFormat.dayText(field.value)
            iconGlyph: 0xE10A
            hasValue: field.hasValue
            tapHandler: () => field.pickDate()
        }
        AdminPickerButton {
            objectName: "admin-time-input"
            width: parent.cellWidth
            text: AdminAnnouncementFormat.timeText(field.value)
            iconGlyph: 0xE19A
            hasValue: field.hasValue
            tapHandler: field.hasValue ? () => field.pickTime() : null
        }
    }
}
