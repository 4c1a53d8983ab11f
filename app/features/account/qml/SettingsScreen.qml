import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Account

// The settings as a page of their own (pushed on compact windows): language, accent,
// workspace scope, inline suggestions, notation, notification preferences and the
// microphone, with the admin console's entry for administrators. `section` is what the
// caller asked for; the page always shows all of it.
AppScreenWrapper {
    id: screen
    objectName: "settingsScreen"

    property string section: "preferences"

    title: Tr.t("nav.profile")
    actions: settingsState.hasAdminEntry ? adminButton : null

    SettingsScreenState {
        id: settingsState
        standalone: true
    }
    Component {
        id: adminButton
        AppIconButton {
            objectName: "settings-admin-button"
            iconGlyph: 0xE40C
            handler: () => settingsState.openAdminDashboard(false)
        }
    }

    Item {
        width: screen.width
        height: column.implicitHeight + 16 + 28
        SettingsContent {
            id: column
            x: Math.max(20, (parent.width - width) / 2)
            y: 16
            width: Math.min(760, parent.width - 40)
            screenState: settingsState
        }
    }
}
