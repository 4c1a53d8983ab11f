import QtQuick
import Melodeck.Components
import Melodeck.Admin

// A labelled choice among fixed texts, picked in a checklist dialog; the current value is
// always offered, last when it is not among the options.
AdminPickerButton {
    id: field

    property string value
    property var options: []
    property var labelFor: option => option
    signal picked(string value)

    function pick() {
        const choices = AdminAnnouncementFormat.choices(field.options, field.value)
        AppDialogs.showAppDialog(Qt.createComponent("qrc:/Melodeck/Components/PremiumChecklistDialog.qml"), {
            title: field.label,
            maxWidth: 360,
            options: choices.map(choice => ({ value: choice, title: field.labelFor(choice),
                                              selected: choice === field.value }))
        }, { routeName: "admin/dialog/choice" }).then(choice => {
            if (choice !== undefined && field && choice !== field.value)
                field.picked(choice)
        })
    }

    text: labelFor(value)
    iconGlyph: 0xE136
    hasValue: true
    tapHandler: () => field.pick()
}
