import QtQuick
import Melodeck.Theme

// One glyph of the icon font: AppIcon { glyph: Icons.search; size: 22 }.
Text {
    property int glyph: 0
    property real size: 18

    text: String.fromCodePoint(glyph)
    font.family: AppTheme.iconFontFamily
    font.pixelSize: size
    width: size
    height: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    color: AppTheme.textPrimary
    renderType: Text.QtRendering
}
