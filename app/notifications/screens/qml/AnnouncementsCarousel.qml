import QtQuick
import Melodeck.Platform
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Notifications

// The home's announcements: one compact card a page, `sideInset` free at each side, turned
// by dragging (it comes to rest on a page) or, on larger windows, by the counter's arrows.
// The page on screen survives resizes and stays within the items when they change; 430 ms
// after such a change the list realigns on it. It never turns pages by itself.
Item {
    id: carousel

    property real sideInset: 0

    readonly property bool phoneSized: ResponsiveContext.isMobile(Window.width)
    readonly property int count: feedState.count
    readonly property real itemWidth: Math.max(0, width - 2 * sideInset)
    readonly property bool arrows: AnnouncementMetrics.carouselShowsArrows(phoneSized, count)
    readonly property real counterWidth: AnnouncementMetrics.carouselCounterWidth(
        count, counterText.advanceWidth, arrows)
    readonly property real counterHeight: Math.max(36, counterText.height + 8)
    readonly property AnnouncementCarouselState pager: pages

    objectName: "announcementsCarousel"
    implicitHeight: AnnouncementMetrics.carouselHeight(AccessibilitySettings.textScaleFactor, phoneSized)

    AnnouncementsFeedState { id: feedState; homeItems: true }
    AnnouncementCarouselState {
        id: pages
        count: feedState.count
        onRealign: carousel.goTo(index)
    }
    TextMetrics {
        id: counterText
        font: AppTextStyles.metadata(AppTheme.textMuted, true).font
        text: carousel.count + " / " + carousel.count
    }

    // The offset of a page, within the list's range (0 at the first page's start).
    // Each page is exactly the carousel's width.
    function offsetOf(page) {
        return Math.max(0, Math.min(page, count - 1)) * pages.pageWidth
    }
    function goTo(page) {
        const limited = pages.limitPage(page)
        if (limited < 0 || pages.pageWidth <= 0)
            return
        turn.stop()
        const target = offsetOf(limited) - list.leftMargin
        if (Motion.reduced) {
            list.contentX = target
            return
        }
        turn.to = target
        turn.start()
    }
    onWidthChanged: if (pages.resize(width)) Qt.callLater(() => {
        turn.stop()
        list.contentX = offsetOf(pages.index) - list.leftMargin
    })
    Component.onCompleted: pages.resize(width)

    AnimatedItemList {
        id: list
        objectName: "announcements-carousel-list"
        anchors.fill: parent
        orientation: ListView.Horizontal
        clip: true
        leftMargin: carousel.sideInset
        rightMargin: carousel.sideInset
        rowSpacing: 2 * carousel.sideInset
        duration: 420
        items: feedState.items
        itemId: item => item.id
        flickDeceleration: 6000
        rowDelegate: Component {
            Item {
                property var modelData
                width: carousel.itemWidth
                height: carousel.height
                AnnouncementCard {
                    x: carousel.sideInset > 0 ? 0 : 2
                    width: parent.width - 2 * x
                    height: parent.height
                    item: parent.modelData
                    feed: feedState
                    compact: true
                    trailingInset: carousel.counterWidth
                }
            }
        }
        onContentXChanged: pages.scrolled(contentX + leftMargin)
        // A release comes to rest on a page; a fling of 1000 px/s carries one page further.
        onDraggingHorizontallyChanged: {
            if (draggingHorizontally || pages.pageWidth <= 0)
                return
            const target = ControlMetrics.snapTarget(contentX + leftMargin, horizontalVelocity,
                                                     carousel.itemWidth, 2 * carousel.sideInset)
            cancelFlick()
            carousel.goTo(Math.round(target / pages.pageWidth))
        }
    }
    NumberAnimation {
        id: turn
        target: list
        property: "contentX"
        duration: Motion.ms(320)
        easing.type: Easing.BezierSpline
        easing.bezierCurve: Easings.easeOutCubic
    }

    Item {
        visible: carousel.count > 0
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: (carousel.phoneSized ? 16 : 20) + carousel.sideInset + (carousel.sideInset > 0 ? 0 : 2)
        anchors.bottomMargin: carousel.phoneSized ? 16 : 20
        width: counter.width
        height: carousel.counterHeight
        AnnouncementCarouselCounter {
            id: counter
            anchors.centerIn: parent
            current: pages.index + 1
            total: carousel.count
            showArrows: carousel.arrows
            onPrevious: pages.index > 0 ? () => carousel.goTo(pages.index - 1) : null
            onNext: pages.index < carousel.count - 1 ? () => carousel.goTo(pages.index + 1) : null
        }
    }
}
