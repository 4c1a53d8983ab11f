import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.PresentationCockpit

// The saved-settings section: where the settings come from, saving them as the
// organisation's defaults and restoring the defaults, each after a confirmation.
PresentationStyleSection {
    id: section

    required property int setlistId
    property int organizationId: 0

    objectName: "presentationSettingsControls"

    PresentationSettingsActions {
        id: actions
        setlistId: section.setlistId
        organizationId: section.organizationId
    }

    AppText {
        objectName: "settingsScopeText"
        wrapMode: Text.Wrap
        text: actions.isEditMode ? Tr.t("presentation.settings_backstage_short")
                                 : Tr.t("presentation.settings_scope")
        textStyle: AppTextStyles.with(AppTextStyles.bodySmall, { color: AppTheme.textMuted })
    }
    Item { visible: actions.showsSave; implicitHeight: 4 }
    PresentationHelpText {
        visible: actions.showsSave
        text: Tr.t("presentation.settings_defaults_help")
    }
    Item {
        visible: actions.showsSave
        implicitHeight: save.implicitHeight
        AppTextButton {
            id: save
            objectName: "saveOrgDefaultsButton"
            label: Tr.t("presentation.save_org_defaults")
            iconGlyph: InspectorGlyphs.check
            handler: actions.canSave ? (() => section.confirmSave()) : null
        }
    }
    Item {
        visible: actions.showsRestore
        implicitHeight: restore.implicitHeight
        AppTextButton {
            id: restore
            objectName: "restoreDefaultsButton"
            label: Tr.t(actions.restoreLabelKey)
            iconGlyph: InspectorGlyphs.reset
            handler: actions.canRestore ? (() => section.confirmRestore()) : null
        }
    }

    // By address, so that the question still answers when this section goes while it is open;
    // the answer then does nothing.
    readonly property string confirmation: "qrc:/Melodeck/Components/ConfirmationDialog.qml"

    function confirmSave() {
        const self = section
        const state = actions
        AppDialogs.showAppDialog(confirmation, {
            title: Tr.t("presentation.save_org_defaults"),
            message: Tr.t("presentation.save_org_defaults_desc"),
            confirmLabel: Tr.t("common.save")
        }).then(ok => { if (ok === true && self && self.visible && state) state.saveOrganizationDefaults() })
    }
    function confirmRestore() {
        const self = section
        const state = actions
        AppDialogs.showAppDialog(confirmation, {
            title: Tr.t("presentation.restore_defaults"),
            message: Tr.t("presentation.restore_defaults_desc"),
            confirmLabel: Tr.t("presentation.restore_defaults")
        }).then(ok => { if (ok === true && self && self.visible && state) state.restoreDefaults() })
    }
}
