import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Dashboards

// One quick action of the desktop home: an icon tile, the title and description on one
// line each, and a caret, all in its accent; the card runs the action.
AppSurfaceCard {
    id: action

    property int glyph: 0
    property string title
    property string description
    property color accent: AppTheme.teal
    property var tapAction: null

    radius: 16
    margin: 0
    padding: 12
    handler: tapAction
    implicitHeight: 68

    Row {
        width: action.availableWidth
        height: action.availableHeight
        spacing: 12
        Rectangle {
            width: 40
            height: 40
            radius: 12
            anchors.verticalCenter: parent.verticalCenter
            color: AppTheme.withOpacity(action.accent, 0.16)
            AppIcon { anchors.centerIn: parent; glyph: action.glyph; size: 20; color: action.accent }
        }
        Column {
            width: parent.width - 40 - 16 - 2 * parent.spacing
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            AppText {
                width: parent.width
                text: action.title
                textStyle: AppTextStyles.with(AppTextStyles.labelLarge, { weight: 700 })
                color: AppTheme.textPrimary
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            AppText {
                width: parent.width
                text: action.description
                textStyle: AppTextStyles.bodySmall
                color: AppTheme.textSecondary
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            glyph: HomeGlyphs.caret
            size: 16
            color: action.accent
        }
    }
}
