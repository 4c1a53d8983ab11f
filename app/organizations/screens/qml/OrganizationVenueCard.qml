import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Organizations

// One venue: name and address; with editing allowed a tap edits it and the corner control
// removes it.
AppSurfaceCard {
    id: card
    objectName: "organizationVenueCard"

    property var venue: ({})
    property bool mayEdit: false
    property var editHandler: null
    property var removeHandler: null

    margin: 0
    padding: 14
    implicitHeight: Math.max(64, column.implicitHeight + topPadding + bottomPadding)
    handler: mayEdit ? editHandler : null

    Row {
        width: card.availableWidth - (card.mayEdit ? 22 : 0)
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12
        AppIcon { glyph: OrganizationGlyphs.location; size: 20; color: Accent.primary; anchors.verticalCenter: parent.verticalCenter }
        Column {
            id: column
            width: parent.width - 32
            anchors.verticalCenter: parent.verticalCenter
            AppText {
                width: parent.width
                text: card.venue.name || ""
                elide: Text.ElideRight
                textStyle: AppTextStyles.with(AppTextStyles.bodyMedium, { weight: 700 })
                color: AppTheme.textPrimary
            }
            AppText {
                visible: (card.venue.address || "") !== ""
                width: parent.width
                text: card.venue.address || ""
                elide: Text.ElideRight
                textStyle: AppTextStyles.bodySmall
                color: AppTheme.textSecondary
            }
        }
    }
    AppIconButton {
        objectName: "venueRemoveButton"
        visible: card.mayEdit
        parent: card
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 6
        size: 24
        iconSize: 12
        iconGlyph: OrganizationGlyphs.close
        handler: card.removeHandler
    }
}
