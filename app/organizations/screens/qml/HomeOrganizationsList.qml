import QtQuick
import Melodeck.Components
import Melodeck.Organizations

// The organisation cards, one or two columns wide; cards grow in and shrink out in place.
// `organizations` is [{ id, name, imageUrl, ownerId, type, memberCount }] in the order to show.
Item {
    id: list

    property var organizations: []
    property var currentUserId: -1
    property var openHandler: null

    readonly property int columns: width >= 680 ? 2 : 1
    readonly property real cardWidth: (width - (columns - 1) * 12) / columns

    width: parent ? parent.width : 400
    implicitHeight: flow.implicitHeight

    HomeOrganizationsModel {
        id: entries
        organizations: list.organizations
        columns: list.columns
    }

    Flow {
        id: flow
        width: list.width
        spacing: 0
        Repeater {
            model: entries
            SizeFadeVisibility {
                id: entry
                objectName: "homeOrganizationEntry"
                required property var organization
                required property var organizationId
                required property bool removing
                required property bool entering
                required property bool gapAbove
                required property int index
                readonly property bool lastInRow: (index % list.columns) === list.columns - 1
                property real gapHeight: gapAbove ? 12 : 0

                shown: !removing
                animateOnFirstShow: entering
                duration: 320
                enabled: !removing && t > 0
                onTChanged: if (t === 0 && removing) dropLater.restart()
                Behavior on gapHeight { NumberAnimation { duration: Motion.ms(320); easing.type: Easing.InOutQuad } }

                Timer {
                    id: dropLater
                    interval: 0
                    onTriggered: if (entry.removing && entry.t === 0) entries.drop(entry.organizationId)
                }
                Item {
                    width: list.cardWidth + (entry.lastInRow ? 0 : 12)
                    height: card.implicitHeight + entry.gapHeight
                    HomeOrganizationCard {
                        id: card
                        y: entry.gapHeight
                        width: list.cardWidth
                        organization: entry.organization
                        owner: list.currentUserId !== undefined && list.currentUserId >= 0
                               && entry.organization.ownerId === list.currentUserId
                        tapHandler: () => { if (list.openHandler) list.openHandler(entry.organization) }
                    }
                }
            }
        }
    }
}
