import QtQuick
import Melodeck.Theme

// A coloured bold heading of the copy review, with an optional icon before it.
Row {
    id: title

    property string text
    property color color: "white"
    property int iconGlyph: 0

    spacing: 8
    AppIcon {
        visible: title.iconGlyph !== 0
        glyph: title.iconGlyph
        size: 18
        color: title.color
        anchors.verticalCenter: parent.verticalCenter
    }
    AppText {
        width: Math.min(implicitWidth, title.width - (title.iconGlyph !== 0 ? 26 : 0))
        text: title.text
        wrapMode: Text.Wrap
        textStyle: AppTextStyles.with(AppTextStyles.titleSmall, { weight: 800 })
        color: title.color
        anchors.verticalCenter: parent.verticalCenter
    }
}
