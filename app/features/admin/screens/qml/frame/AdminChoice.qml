import QtQuick
import Melodeck.Components
import Melodeck.Shell
import Melodeck.Admin

// A labelled choice: a filter chip (`chip`) or the workspace filter button; a tap calls
// `tapHandler` when given, else opens the checklist of `options` ([{value, label}], the first
// the neutral one) as the route "admin/dialog/choice".
Item {
    id: choice

    property string title
    property string value
    property var options: []
    property bool chip: false
    property var tapHandler: null
    signal changed(string value)

    readonly property string shownLabel: {
        for (const option of options) {
            if (option.value === value)
                return option.label
        }
        return value
    }
    readonly property bool active: value.length > 0 && options.length > 0 && value !== options[0].value

    implicitWidth: loader.item ? loader.item.implicitWidth : 0
    implicitHeight: loader.item ? loader.item.implicitHeight : 0

    function openPicker() {
        AppDialogs.showAppDialog(Qt.createComponent("qrc:/Melodeck/Components/PremiumChecklistDialog.qml"), {
            title: choice.title,
            maxWidth: 400,
            options: choice.options.map(option => ({ value: option.value, title: option.label,
                                                     selected: option.value === choice.value }))
        }, { routeName: "admin/dialog/choice" }).then(picked => {
            if (picked !== undefined && choice)
                choice.changed(picked)
        })
    }
    function tap() {
        if (tapHandler)
            tapHandler()
        else
            openPicker()
    }

    Loader {
        id: loader
        width: choice.chip ? implicitWidth : choice.width
        sourceComponent: choice.chip ? chipForm : buttonForm
    }
    Component {
        id: chipForm
        AppFilterChip {
            objectName: "adminChoiceChip"
            label: choice.shownLabel
            showDropdownCaret: true
            handler: () => choice.tap()
        }
    }
    Component {
        id: buttonForm
        WorkspaceHeaderFilterButton {
            objectName: "adminChoiceButton"
            label: choice.shownLabel
            iconGlyph: 0xE266
            active: choice.active
            expanded: true
            handler: () => choice.tap()
        }
    }
}
