import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Admin

// The phone's sort or filter menu: the sections as chips around a working selection, the
// version field for the user filters, a reset, and Apply, which closes with the selection.
PremiumDialog {
    id: dialog
    objectName: "directoryFiltersDialog"

    property AdminDirectoryScreenState directory
    property var initialSelection: ({})
    property var resetSelection: ({})
    property var sections: []
    property bool showVersion: false
    property var selection: initialSelection

    maxWidth: showVersion ? 680 : 440
    primaryLabel: Tr.t("common.apply")
    primaryHandler: () => dialog.apply()

    function apply() {
        const chosen = Object.assign({}, dialog.selection)
        chosen.appVersion = versionInput.text.trim()
        dialog.close(chosen)
    }

    Column {
        width: parent.width
        spacing: 22
        Column {
            visible: dialog.showVersion
            width: parent.width
            spacing: 8
            AppTextField {
                id: versionInput
                objectName: "admin-directory-version"
                width: parent.width
                label: Tr.t("admin_dashboard.app_version")
                hintText: Tr.t("admin_dashboard.all_versions")
                text: dialog.initialSelection.appVersion || ""
                onSubmitted: dialog.apply()
            }
            AdminNote { width: parent.width; text: Tr.t("admin_dashboard.app_version_filter_note") }
        }
        Grid {
            id: sectionGrid
            width: parent.width
            columns: dialog.showVersion && width >= 2 * 240 + 32 ? 2 : 1
            columnSpacing: 32
            rowSpacing: 22
            Repeater {
                model: dialog.sections
                Column {
                    required property var modelData
                    width: (sectionGrid.width - (sectionGrid.columns - 1) * 32) / sectionGrid.columns
                    spacing: 10
                    SectionTitle { label: modelData.title }
                    Flow {
                        width: parent.width
                        spacing: 8
                        Repeater {
                            model: modelData.options
                            AppFilterChip {
                                required property var modelData
                                label: modelData.labelFor(dialog.selection)
                                selected: modelData.isSelected(dialog.selection)
                                showSortDirection: modelData.sortChip
                                ascending: modelData.ascending
                                handler: () => dialog.selection = modelData.valueFor(dialog.selection)
                            }
                        }
                    }
                }
            }
        }
        AppTextButton {
            objectName: "directoryFiltersReset"
            label: Tr.t("common.reset")
            iconGlyph: Glyphs.reset
            handler: () => {
                dialog.selection = dialog.resetSelection
                versionInput.text = dialog.resetSelection.appVersion || ""
            }
        }
    }
}
