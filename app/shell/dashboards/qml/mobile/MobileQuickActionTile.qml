import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Dashboards

// A quick action: an icon tile, a label of at most two lines and a caret, in its colour.
AppSurfaceCard {
    id: tile

    property int glyph: 0
    property string label
    property color accent: AppTheme.teal
    property var tapAction: null

    radius: 18
    margin: 0
    padding: 12
    clip: true
    handler: tapAction
    implicitHeight: 72

    Row {
        width: tile.availableWidth
        height: tile.availableHeight
        spacing: 10
        Rectangle {
            width: 36
            height: 36
            radius: 11
            anchors.verticalCenter: parent.verticalCenter
            color: AppTheme.withOpacity(tile.accent, 0.16)
            AppIcon { anchors.centerIn: parent; glyph: tile.glyph; size: 18; color: tile.accent }
        }
        AppText {
            width: parent.width - 36 - 14 - 2 * parent.spacing
            anchors.verticalCenter: parent.verticalCenter
            text: tile.label
            textStyle: AppTextStyles.with(AppTextStyles.labelMedium, { weight: 700 })
            color: AppTheme.textPrimary
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        AppIcon { glyph: HomeGlyphs.caret; size: 14; color: tile.accent; anchors.verticalCenter: parent.verticalCenter }
    }
}
