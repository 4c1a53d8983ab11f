import QtQuick
import Melodeck.Theme
import Melodeck.Localization

// A panel's eyebrow: an icon and the title in upper case, both in the accent.
Row {
    id: eyebrow

    property int glyph: 0
    property string title
    property color accent: AppTheme.teal

    spacing: 6
    AppIcon {
        glyph: eyebrow.glyph
        size: 14
        color: eyebrow.accent
        anchors.verticalCenter: parent.verticalCenter
    }
    AppText {
        text: Tr.upper(eyebrow.title)
        textStyle: AppTextStyles.with(AppTextStyles.metadata(eyebrow.accent), { weight: 800, letterSpacing: 1.1 })
        color: eyebrow.accent
        anchors.verticalCenter: parent.verticalCenter
    }
}
