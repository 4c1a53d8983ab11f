pragma Singleton
import QtQuick
import Melodeck.Platform
import Melodeck.Theme

// The user's accent for accent-coloured controls: Accent.primary, Accent.secondary.
QtObject {
    readonly property Holder holder: Holder { provider: "buttonThemeProvider" }
    readonly property QtObject colors: holder.object

    // Indigo until the accent holder is reachable.
    readonly property color primary: colors ? colors.primary : "#303CFB"
    readonly property color secondary: colors ? colors.secondary : "#A950FB"
    readonly property color specular: colors ? colors.specular : "#E9E7FF"
    readonly property string labelKey: colors ? colors.labelKey : "profile.themes.indigo"
    // Black or white text on the accent gradient.
    readonly property color contrast: AppTheme.maxContrast([primary, secondary])
}
