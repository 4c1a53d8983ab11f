import QtQuick
import Melodeck.Dashboards

// The next set as the hero, then, when more follow, the runway header and a row of their
// tiles that scrolls sideways. A tap opens a set's detail.
Column {
    id: showcase
    objectName: "mobileUpcomingSetsShowcase"

    property var next: ({})
    property var following: []
    property var views: ({})
    property var viewAll: null
    property var openSet: null

    spacing: 14

    MobileNextSetHero {
        width: showcase.width
        setlist: showcase.next
        views: showcase.views
        tapAction: () => { if (showcase.openSet) showcase.openSet(showcase.next.record) }
    }
    HomeRunwayHeader {
        visible: showcase.following.length > 0
        width: showcase.width
        viewAll: showcase.viewAll
    }
    Flickable {
        visible: showcase.following.length > 0
        width: showcase.width
        height: 92
        contentWidth: tiles.width
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Row {
            id: tiles
            spacing: 10
            Repeater {
                model: showcase.following
                MobileUpcomingSetTile {
                    required property var modelData
                    setlist: modelData
                    views: showcase.views
                    tapAction: () => { if (showcase.openSet) showcase.openSet(modelData.record) }
                }
            }
        }
    }
}
