import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Notifications

// The carousel's page counter: "current / total" in a pill, with the previous and next
// buttons on larger windows (each disabled where it cannot go). The total rolls when it
// changes. Without arrows it takes no pointer input, so taps reach the card below.
Rectangle {
    id: counter

    property int current: 1
    property int total: 0
    property bool showArrows: false
    property var onPrevious: null
    property var onNext: null

    readonly property textStyle style: AppTextStyles.metadata(AppTheme.textMuted, true)

    objectName: "announcement-carousel-counter"
    implicitWidth: row.implicitWidth + 2 * (showArrows ? 2 : 8)
    implicitHeight: row.implicitHeight + 2 * (showArrows ? 2 : 4)
    radius: 999
    color: "#27274A"
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.06)
    enabled: showArrows

    // With arrows the pill's gaps are the counter's too, not the card's.
    MouseArea { anchors.fill: parent; enabled: counter.showArrows }

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 4
        AppIconButton {
            objectName: "announcement-carousel-previous"
            visible: counter.showArrows
            anchors.verticalCenter: parent.verticalCenter
            plain: true
            size: 28
            iconSize: 14
            iconGlyph: NotificationGlyphs.previous
            iconColor: "#B0B0CC"
            enabled: counter.onPrevious !== null
            Accessible.name: Tr.t("announcements.previous")
            handler: () => { if (counter.onPrevious) counter.onPrevious() }
        }
        Row {
            anchors.verticalCenter: parent.verticalCenter
            AppText {
                objectName: "announcementCarouselCurrent"
                textFormat: Text.PlainText
                text: counter.current + " / "
                textStyle: counter.style
            }
            AnimatedNumbers {
                objectName: "announcementCarouselTotal"
                value: counter.total
                textStyle: counter.style
                color: counter.style.color
                useGrouping: false
                minDuration: 420
                maxDuration: 420
                curve: Easings.easeInOutCubic
            }
        }
        AppIconButton {
            objectName: "announcement-carousel-next"
            visible: counter.showArrows
            anchors.verticalCenter: parent.verticalCenter
            plain: true
            size: 28
            iconSize: 14
            iconGlyph: NotificationGlyphs.next
            iconColor: "#B0B0CC"
            enabled: counter.onNext !== null
            Accessible.name: Tr.t("announcements.next")
            handler: () => { if (counter.onNext) counter.onNext() }
        }
    }
}
