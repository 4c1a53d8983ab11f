import QtQuick
import Melodeck.Core
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Organizations

// One organisation of the home and account lists: logo or type icon, name, type and
// member count, the user's role and a caret.
AppSurfaceCard {
    id: card
    objectName: "homeOrganizationCard"

    property var organization: ({})
    property bool owner: false
    property var tapHandler: null

    readonly property int members: organization.memberCount !== undefined ? organization.memberCount : -1

    radius: 16
    margin: 0
    padding: 14
    handler: tapHandler
    implicitHeight: Math.max(92, content.implicitHeight + topPadding + bottomPadding)

    Row {
        id: content
        width: card.availableWidth
        spacing: 12
        Rectangle {
            width: 48
            height: 48
            radius: 24
            anchors.verticalCenter: parent.verticalCenter
            color: AppTheme.withOpacity(Accent.primary, 0.075)
            ApiCircularImage {
                anchors.fill: parent
                size: 48
                url: card.organization.imageUrl || ""
                placeholder: Component {
                    Item {
                        AppIcon {
                            anchors.centerIn: parent
                            glyph: OrganizationTypes.glyph(card.organization.type || "")
                            size: 24
                            color: Accent.primary
                        }
                    }
                }
            }
        }
        Column {
            width: parent.width - 48 - 16 - 2 * parent.spacing
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            AppText {
                objectName: "homeOrganizationName"
                width: parent.width
                text: card.organization.name || ""
                maximumLineCount: 2
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                textStyle: AppTextStyles.with(AppTextStyles.bodyLarge, { weight: 700 })
                color: AppTheme.textPrimary
            }
            AppText {
                width: parent.width
                text: OrganizationTypes.label(card.organization.type || "")
                      + (card.members >= 0 ? " · " + Tr.plural("organization.members_count", card.members) : "")
                maximumLineCount: 2
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                textStyle: AppTextStyles.bodySmall
                color: AppTheme.textSecondary
            }
            HomeOrganizationStatus {
                objectName: "homeOrganizationRole"
                icon: card.owner ? OrganizationGlyphs.owner : OrganizationGlyphs.member
                text: Tr.t(card.owner ? "dashboard.organization_owner" : "dashboard.organization_member")
                color: card.owner ? "#9D97FF" : "#B0B0CC"
            }
        }
        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            glyph: OrganizationGlyphs.forward
            size: 16
            color: AppTheme.textSecondary
        }
    }
}
