import QtQuick
import Melodeck.Theme
import Melodeck.Components

// One way to go on in a dialog: an icon badge, a title, a description and a chevron.
AppSurfaceCard {
    id: tile

    property int iconGlyph: 0
    property string title
    property string description
    property bool tileEnabled: true
    property var tapHandler: null
    property int descriptionMaxLines: 0

    width: parent ? parent.width : implicitWidth
    leftPadding: 16
    rightPadding: 16
    padding: 14
    margin: 0
    bottomInset: 6
    bottomPadding: 14 + 6
    radius: 16
    emphasizeSelectedBorder: true
    handler: tileEnabled ? tapHandler : null
    opacity: tileEnabled ? 1 : 0.3

    Row {
        width: tile.availableWidth
        spacing: 14
        Rectangle {
            width: 38
            height: 38
            radius: 10
            color: AppTheme.withOpacity(Accent.secondary, 0.15)
            border.width: 1
            border.color: AppTheme.withOpacity(Accent.secondary, 0.26)
            anchors.verticalCenter: parent.verticalCenter
            AppIcon { anchors.centerIn: parent; glyph: tile.iconGlyph; size: 20; color: Accent.secondary }
        }
        Column {
            width: parent.width - 38 - 20 - 28
            spacing: 3
            anchors.verticalCenter: parent.verticalCenter
            AppText {
                width: parent.width
                text: tile.title
                wrapMode: Text.Wrap
                textStyle: AppTextStyles.with(AppTextStyles.bodyMedium, { weight: 800 })
                color: "#F0F0FF"
            }
            AppText {
                width: parent.width
                text: tile.description
                wrapMode: Text.Wrap
                maximumLineCount: tile.descriptionMaxLines > 0 ? tile.descriptionMaxLines : 1000
                elide: Text.ElideRight
                textStyle: AppTextStyles.with(AppTextStyles.bodySmall, { lineHeight: 1.3 })
                color: "#8585A5"
            }
        }
        AppIcon {
            glyph: Glyphs.caretRight
            size: 20
            color: "#8585A5"
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
