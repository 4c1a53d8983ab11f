import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Dashboards

// "WHAT CHANGED" with its icon, in the teal accent.
Row {
    spacing: 6
    AppIcon { glyph: HomeGlyphs.sparkle; size: 14; color: AppTheme.teal; anchors.verticalCenter: parent.verticalCenter }
    AppText {
        text: Tr.upper(Tr.t("dashboard.what_changed"))
        textStyle: AppTextStyles.sectionLabel
        color: AppTheme.teal
        anchors.verticalCenter: parent.verticalCenter
    }
}
