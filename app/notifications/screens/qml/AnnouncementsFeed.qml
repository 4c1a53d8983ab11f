import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Notifications

// The inbox's announcements: the loader on the first fetch, the error with a retry when
// nothing is listed, the cards 12 px apart, or the empty view inside `emptyTop` and
// `emptyBottom`. The announcement a notification asked to read is brought into view once
// its card is built, unless it is wholly visible already, and the request is then cleared.
Column {
    id: feedView

    property real emptyTop: 72
    property real emptyBottom: 40
    // Shown (not a hidden tab): only then is the reading target brought into view.
    property bool active: true
    // The view the feed scrolls in, for the reveal.
    property Flickable scrollView: null

    readonly property AnnouncementsFeedState feed: feedState

    objectName: "announcementsFeed"

    AnnouncementsFeedState { id: feedState }

    AppLoadingState {
        objectName: "announcementsLoading"
        visible: feedState.isLoading
        width: parent.width
        height: visible ? 120 : 0
        size: 28
    }
    Column {
        objectName: "announcementsError"
        visible: !feedState.isLoading && feedState.hasError && feedState.count === 0
        width: parent.width
        spacing: 12
        topPadding: 40
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            text: feedState.errorMessage
            textStyle: AppTextStyles.bodySmall
            wrapMode: Text.Wrap
        }
        AppTextButton {
            objectName: "announcementsRetry"
            anchors.horizontalCenter: parent.horizontalCenter
            label: Tr.t("common.retry")
            handler: () => feedState.refresh()
        }
    }
    Column {
        objectName: "announcementsEmpty"
        visible: !feedState.isLoading && !(feedState.hasError && feedState.count === 0) && feedState.count === 0
        width: parent.width
        topPadding: feedView.emptyTop
        bottomPadding: feedView.emptyBottom
        AppIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            glyph: NotificationGlyphs.announcements
            size: 44
            color: "#8585A5"
        }
        Item { width: 1; height: 16 }
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: Tr.t("announcements.empty_title")
            textStyle: AppTextStyles.titleSmall
        }
        Item { width: 1; height: 8 }
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: Tr.t("announcements.empty_description")
            textStyle: AppTextStyles.bodySmall
            color: "#B0B0CC"
            wrapMode: Text.Wrap
        }
    }
    Column {
        id: cards
        visible: !feedState.isLoading && feedState.count > 0
        width: parent.width
        spacing: 12
        Repeater {
            id: repeater
            // By position, so a change of one announcement (its seen mark) keeps every card.
            model: feedState.count
            AnnouncementCard {
                required property int index
                width: cards.width
                item: feedState.items[index]
                feed: feedState
            }
        }
    }

    // The reading target, once its card exists and the feed is shown and settled.
    property bool revealQueued: false
    function cardFor(id) {
        for (let i = 0; i < repeater.count; ++i) {
            const card = repeater.itemAt(i)
            if (card && card.item.id === id)
                return card
        }
        return null
    }
    function tryReveal() {
        if (revealQueued || !active || feedState.readingTarget < 0 || feedState.isRefreshing || feedState.isLoading)
            return
        if (!cardFor(feedState.readingTarget))
            return
        revealQueued = true
        Qt.callLater(reveal)
    }
    function reveal() {
        revealQueued = false
        const id = feedState.readingTarget
        const card = cardFor(id)
        if (!card || !active || id < 0)
            return
        if (scrollView) {
            const top = card.mapToItem(scrollView.contentItem, 0, 0).y
            const viewTop = scrollView.contentY
            const viewBottom = viewTop + scrollView.height
            const wholly = top >= viewTop - 0.5 && top + card.height <= viewBottom + 0.5
            if (!wholly) {
                const target = top - 0.05 * Math.max(0, scrollView.height - card.height)
                revealScroll.to = Math.max(scrollView.originY,
                                           Math.min(target, scrollView.contentHeight + scrollView.originY - scrollView.height))
                revealScroll.target = scrollView
                revealScroll.revealedId = id
                revealScroll.start()
                return
            }
        }
        feedState.clearReadingTarget(id)
    }
    NumberAnimation {
        id: revealScroll
        property real revealedId: -1
        onFinished: feedState.clearReadingTarget(revealedId)
        property: "contentY"
        duration: Motion.ms(320)
        easing.type: Easing.BezierSpline
        easing.bezierCurve: Easings.easeOutCubic
    }
    onActiveChanged: tryReveal()
    Connections {
        target: feedState
        function onChanged() { Qt.callLater(feedView.tryReveal) }
    }
    Component.onCompleted: Qt.callLater(tryReveal)
}
