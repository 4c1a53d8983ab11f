import QtQuick
import Melodeck.Theme
import Melodeck.Localization

// One item of a tile's meta strip: an icon and an upper-cased label.
Row {
    id: item

    property int glyph: 0
    property string label

    spacing: 6
    AppIcon {
        anchors.verticalCenter: parent.verticalCenter
        glyph: item.glyph
        size: 14
        color: AppTheme.textSecondary
    }
    AppText {
        anchors.verticalCenter: parent.verticalCenter
        text: Tr.upper(item.label)
        textFormat: Text.PlainText
        elide: Text.ElideRight
        maximumLineCount: 1
        textStyle: AppTextStyles.with(AppTextStyles.labelSmall, { weight: 700, letterSpacing: 0.6 })
        color: AppTheme.textSecondary
    }
}
