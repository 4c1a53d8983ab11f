import QtQuick
import Melodeck.Platform
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Chords
import Melodeck.Account

// The settings groups of the settings screen (general, songs and chords, permissions) and
// of the account workspace's sections (permissions first), with the dialogs behind their
// tiles. `screenState` says which groups and tiles the section shows.
Column {
    id: content
    objectName: "settingsContent"

    property SettingsScreenState screenState
    property bool permissionsFirst: false
    // The account workspace lays a preference's switches beside its title when there is room.
    property bool workspaceLayout: false

    readonly property QtObject settings: settingsHolder.object

    width: parent ? parent.width : 600

    Holder { id: settingsHolder; provider: "settingsNotifierProvider" }
    ChordNotationLabel { id: styleLabel; choiceId: content.settings ? content.settings.notationStyle : ""; isStyle: true }
    ChordNotationLabel { id: systemLabel; choiceId: content.settings ? content.settings.notationSystem : "" }
    Component { id: confirmation; ConfirmationDialog {} }
    Component { id: inputDevices; InputDeviceDialog {} }
    Component { id: languages; LanguageDialog {} }

    function showLanguageDialog() {
        AppDialogs.showAppDialog(languages, { options: content.screenState.languageOptions }).then(tag => {
            if (tag !== undefined && tag !== null && content.visible)
                content.screenState.chooseLanguage(tag)
        })
    }
    function showAccentDialog() {
        AppDialogs.showAppDialog("qrc:/Melodeck/Account/AccentColorDialog.qml", {})
    }
    function showNotationDialog(isStyle) {
        if (!content.settings)
            return
        MusicPickers.showChordNotationPicker(content, isStyle ? content.settings.notationStyle
                                                              : content.settings.notationSystem, isStyle)
            .then(id => {
                if (id === undefined || id === null || !content.settings)
                    return
                if (isStyle)
                    content.settings.chooseNotationStyle(id)
                else
                    content.settings.chooseNotationSystem(id)
            })
    }
    function changeInbox(index, enabled) {
        if (!content.screenState.asksBeforeInbox(index, enabled)) {
            content.screenState.setInbox(index, enabled)
            return
        }
        AppDialogs.showAppDialog(confirmation, {
            title: Tr.t("notification_preferences.disable_inbox_title"),
            message: Tr.t("notification_preferences.disable_inbox_message"),
            confirmLabel: Tr.t("notification_preferences.disable_inbox_confirm"),
            destructive: true
        }).then(answer => { if (answer === true) content.screenState.setInbox(index, enabled) })
    }
    Connections {
        target: content.screenState
        function onInputDialogReady(dialog) {
            if (!content.visible)
                return
            AppDialogs.showAppDialog(inputDevices, {
                title: dialog.title,
                description: dialog.description,
                options: dialog.options
            }).then(id => { if (id !== undefined && id !== null) content.screenState.chooseInputDevice(id) })
        }
    }
    // Permissions (first in the workspace).
    Loader {
        width: parent.width
        active: content.permissionsFirst && content.screenState.showsPermissions
        visible: active
        sourceComponent: permissionsGroup
    }
    Item { width: 1; height: 24; visible: content.permissionsFirst && content.screenState.gapAfterPermissions }

    // General.
    Column {
        objectName: "settingsGeneralGroup"
        width: parent.width
        visible: content.screenState.showsGeneral
        SectionTitle { label: Tr.t("settings.general") }
        Item { width: 1; height: 12 }
        SettingsCard {
            spacing: 8
            SettingsTile {
                objectName: "languageTile"
                visible: content.screenState.showsLanguageTile
                leading: Component { SettingsIcon { glyph: 0xE4A2 } }
                title: Tr.t("settings.app_language")
                description: content.screenState.languageName
                handler: () => content.showLanguageDialog()
            }
            SettingsTile {
                objectName: "accentTile"
                visible: content.screenState.showsAccentTile
                leading: Component { ThemeCirclePreview {} }
                title: Tr.t("profile.theme")
                description: Tr.t("profile.theme_desc")
                handler: () => content.showAccentDialog()
            }
        }
    }
    Item { width: 1; height: 24; visible: content.permissionsFirst ? content.screenState.gapAfterGeneral
                                                                   : content.screenState.showsGeneral }

    // Songs and chords.
    Column {
        objectName: "settingsSongsGroup"
        width: parent.width
        visible: content.screenState.showsSongsAndChords
        SectionTitle { label: Tr.t("settings.songs_and_chords") }
        Item { width: 1; height: 12 }
        SettingsCard {
            spacing: 8
            SettingsTile {
                objectName: "unifiedScopeTile"
                visible: content.screenState.showsSwitchTiles
                leading: Component { SettingsIcon { glyph: 0xE464 } }
                title: Tr.t("settings.unified_workspace_scope")
                description: Tr.t("settings.unified_workspace_scope_desc")
                trailing: Component {
                    AppSwitch {
                        objectName: "unifiedScopeSwitch"
                        value: !!content.settings && content.settings.useUnifiedWorkspaceScope
                        toggleHandler: next => content.settings && content.settings.changeUseUnifiedWorkspaceScope(next)
                    }
                }
                handler: () => content.settings
                               && content.settings.changeUseUnifiedWorkspaceScope(!content.settings.useUnifiedWorkspaceScope)
            }
            SettingsTile {
                objectName: "inlineAutocompleteTile"
                visible: content.screenState.showsSwitchTiles
                leading: Component { SettingsIcon { glyph: 0xE2DE } }
                title: Tr.t("settings.inline_chord_autocomplete")
                description: Tr.t("settings.inline_chord_autocomplete_desc")
                trailing: Component {
                    AppSwitch {
                        objectName: "inlineAutocompleteSwitch"
                        value: !!content.settings && content.settings.inlineChordAutocomplete
                        toggleHandler: next => content.settings && content.settings.changeInlineChordAutocomplete(next)
                    }
                }
                handler: () => content.settings
                               && content.settings.changeInlineChordAutocomplete(!content.settings.inlineChordAutocomplete)
            }
            SettingsTile {
                objectName: "notationStyleTile"
                visible: content.screenState.showsNotationTiles
                leading: Component { SettingsIcon { glyph: 0xE340 } }
                title: Tr.t("settings.notation_style.title")
                description: styleLabel.text
                handler: () => content.showNotationDialog(true)
            }
            SettingsTile {
                objectName: "notationSystemTile"
                visible: content.screenState.showsNotationTiles
                leading: Component { SettingsIcon { glyph: 0xE6EE } }
                title: Tr.t("settings.notation_system.title")
                description: systemLabel.text
                handler: () => content.showNotationDialog(false)
            }
        }
    }
    Item { width: 1; height: 24; visible: !content.permissionsFirst && content.screenState.showsSongsAndChords
                                          && content.screenState.showsPermissions }

    // Permissions (last on the settings screen).
    Loader {
        width: parent.width
        active: !content.permissionsFirst && content.screenState.showsPermissions
        visible: active
        sourceComponent: permissionsGroup
    }

    Component {
        id: permissionsGroup
        Column {
            objectName: "settingsPermissionsGroup"
            width: content.width
            SectionTitle { label: Tr.t("account_workspace.permissions") }
            Item { width: 1; height: 12 }
            SettingsCard {
                objectName: "notificationPreferencesCard"
                SettingsCardHeader {
                    title: Tr.t("account_workspace.notifications")
                    description: content.screenState.notificationsDescription
                }
                Item { width: 1; height: 12 }
                PushPermissionStatusTile { look: content.screenState.pushTile }
                Item { width: 1; height: 12 }
                Column {
                    width: parent.width
                    spacing: 10
                    Repeater {
                        model: content.screenState.notificationPreferences
                        NotificationPreferenceTile {
                            required property var modelData
                            required property int index
                            preference: modelData
                            allowSideBySide: content.workspaceLayout
                            tileEnabled: content.screenState.preferencesEnabled
                            pushHandler: next => content.screenState.setPush(index, next)
                            inboxHandler: next => content.changeInbox(index, next)
                        }
                    }
                }
            }
            Item { width: 1; height: 14 }
            SettingsCard {
                objectName: "microphoneCard"
                SettingsCardHeader {
                    title: Tr.t("permission_preferences.microphone_title")
                    description: Tr.t("permission_preferences.microphone_desc")
                }
                Item { width: 1; height: 12 }
                MicrophonePermissionStatusTile {
                    look: content.screenState.microphoneTile
                    requestHandler: () => content.screenState.requestMicrophonePermission()
                    settingsHandler: () => content.screenState.openMicrophoneSettings()
                    sourceHandler: () => content.screenState.prepareInputDialog()
                }
            }
        }
    }
}
