import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components

// A checklist for long lists: a search field over a list half the window high. The caller
// filters `options` and owns the search text; taps go to `selectHandler` and never close
// the dialog. Loading wins over an error, an error over the empty state.
PremiumDialog {
    id: dialog

    property var options: []
    property string searchText
    property string searchHint
    property bool showClearButton: searchText !== ""
    property var searchChangedHandler: null
    property var searchClearedHandler: null
    property var selectHandler: null
    property Component emptyState: null
    // The leading view of every option without its own; it reads `parent.leadingData`.
    property Component optionLeading: null
    property bool isLoading: false
    property bool hasError: false

    maxWidth: 440

    AppSearchField {
        width: parent.width
        text: dialog.searchText
        hintText: dialog.searchHint
        showClear: dialog.showClearButton
        clearHandler: dialog.searchClearedHandler
        onEdited: value => { if (dialog.searchChangedHandler) dialog.searchChangedHandler(value) }
    }
    Item { width: 1; height: 12 }
    Item {
        width: parent.width
        height: Math.max(120, (dialog.route && dialog.route.parent ? dialog.route.parent.height : 600) / 2)
        AppLoadingState { anchors.fill: parent; visible: dialog.isLoading; size: 28 }
        AppErrorState {
            anchors.centerIn: parent
            width: parent.width
            visible: !dialog.isLoading && dialog.hasError
            message: Tr.t("common.generic_error")
        }
        Loader {
            anchors.fill: parent
            active: !dialog.isLoading && !dialog.hasError && dialog.options.length === 0
            sourceComponent: dialog.emptyState
        }
        ListView {
            anchors.fill: parent
            visible: !dialog.isLoading && !dialog.hasError && dialog.options.length > 0
            clip: true
            model: dialog.options
            boundsBehavior: Flickable.StopAtBounds
            delegate: PremiumChecklistTile {
                required property var modelData
                objectName: "checklistOption_" + modelData.value
                width: ListView.view.width
                title: modelData.title || ""
                subtitle: modelData.subtitle || ""
                leading: modelData.leading || dialog.optionLeading
                leadingData: modelData.leadingData || null
                selected: !!modelData.selected
                tileEnabled: modelData.enabled !== false
                showCheckbox: modelData.showCheckbox !== false
                trailingIcon: modelData.trailingIcon || 0
                tapHandler: () => { if (dialog.selectHandler) dialog.selectHandler(modelData.value) }
            }
        }
    }
}
