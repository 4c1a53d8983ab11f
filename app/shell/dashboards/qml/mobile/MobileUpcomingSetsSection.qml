import QtQuick
import Melodeck.Dashboards

// The next set lists: their placeholder, error card, nothing (the empty card is a section
// of its own), or the showcase.
MobileSectionSwitcher {
    id: section
    objectName: "mobileUpcomingSets"

    property var home: null
    property var screen: null

    readonly property var sets: home.upcomingSets

    contentKey: sets.key
    immediate: screen.immediate
    sourceComponent: sets.phase === "loading" || sets.phase === "organizationsLoading" ? skeleton
                   : sets.phase === "error" || sets.phase === "organizationsError" ? errorCard
                   : sets.phase === "empty" ? nothing : showcase

    Component {
        id: skeleton
        SetsSkeleton { windowWidth: section.screen.windowWidth }
    }
    Component {
        id: errorCard
        HomeSectionStatusCard {
            sectionKey: section.sets.key
            offline: section.sets.offline === true
            retryHandler: () => section.home.retry()
        }
    }
    Component {
        id: nothing
        Item { implicitHeight: 0 }
    }
    Component {
        id: showcase
        Item {
            implicitHeight: view.implicitHeight
            MobileUpcomingSetsShowcase {
                id: view
                x: 20
                width: parent.width - 40
                next: section.sets.next || ({})
                following: section.sets.following || []
                views: section.home.setlistViews
                viewAll: section.screen.openSets
                openSet: record => section.home.openSet(record)
            }
        }
    }
}
