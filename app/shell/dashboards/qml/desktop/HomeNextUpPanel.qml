import QtQuick
import Melodeck.Components
import Melodeck.Dashboards

// The next-up entry: the placeholder while the set lists or organisations have no value,
// their error card when one failed first, else the hero with its runway.
SizeFadeSwitcher {
    id: panel
    objectName: "homeNextUpPanel"

    property var section: ({})
    property var views: ({})
    property var openSet: null
    property var viewAll: null
    property Component errorCard: null

    width: parent ? parent.width : 0
    fillWidth: true
    duration: 400
    sizeDuration: 300
    fadeInCurve: Easings.easeIn
    fadeOutCurve: Easings.easeOut
    contentKey: section.key
    sourceComponent: section.phase === "data" ? hero
                   : section.phase === "loading" ? skeleton : panel.errorCard

    Component {
        id: hero
        HomeNextUpHero {
            setlist: panel.section.hero || ({})
            following: panel.section.following || []
            views: panel.views
            openSet: panel.openSet
            viewAll: panel.viewAll
        }
    }
    Component {
        id: skeleton
        SkeletonAnimation {
            objectName: "homeNextUpSkeleton"
            implicitHeight: 210 + 14 + 170
            SkeletonBox { width: parent.width; height: 210; radius: 24 }
            SkeletonBox { y: 224; width: parent.width; height: 170; radius: 22 }
        }
    }
}
