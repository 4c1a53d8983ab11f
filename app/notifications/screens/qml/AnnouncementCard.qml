import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Core
import Melodeck.Components
import Melodeck.Notifications

// One announcement, as the inbox feed's full card or the home carousel's compact card. The
// full card shows the kind, the new dot, the pin and the dismiss button (which asks first),
// the title, the whole body, the call to action when it has a label and an action, and its
// image beside, above or at the start of the text by the room there is; with an action but
// no call to action the card itself opens it. The compact card shows the title and as much
// of the body as fits, and leads to the full text in the inbox; its dismissal only takes it
// off the home, without asking. Either counts as seen once most of it is on screen. Every
// text is drawn as the service sent it, never as markup.
Rectangle {
    id: card

    required property var item
    property AnnouncementsFeedState feed: null
    property bool compact: false
    // Kept free after the read-more button (the carousel's counter lies there).
    property real trailingInset: 0

    readonly property bool phoneSized: ResponsiveContext.isMobile(Window.width)
    readonly property bool compactPhone: compact && phoneSized
    readonly property real padding: compactPhone ? 16 : 20
    readonly property real contentWidth: width - 2 * padding
    readonly property bool tappable: compact || (item.hasAction && !item.showsCta)

    objectName: (compact ? "announcementCompactCard-" : "announcementCard-") + item.id
    implicitHeight: compact ? 240 : column.implicitHeight + 2 * padding
    radius: 16
    color: compact ? "transparent" : Qt.rgba(1, 1, 1, 0.035)
    border.width: 1
    border.color: AppTheme.withOpacity(Accent.secondary, 0.18)

    // The compact card's diagonal wash, under its border.
    DiagonalWash {
        anchors.fill: parent
        visible: card.compact
        radius: card.radius
        stops: [[0, AppTheme.withOpacity(Accent.primary, 0.16)],
                [0.5, AppTheme.withOpacity(Accent.secondary, 0.06)],
                [1, Qt.rgba(1, 1, 1, 0.025)]]
    }

    AnnouncementSeenCheck {
        objectName: "announcementSeenCheck"
        anchors.fill: parent
        active: !card.item.seen && card.feed !== null
        onSeen: card.feed.markSeen(card.item.id)
    }

    Rectangle {
        anchors.fill: parent
        radius: parent.radius
        visible: card.tappable
        color: AppTheme.overlayColor(tap.pressed, tap.containsMouse, false)
    }
    MouseArea {
        id: tap
        anchors.fill: parent
        enabled: card.tappable
        hoverEnabled: enabled
        cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: card.compact ? card.feed.readMore(card.item.id) : card.feed.openAction(card.item.id)
    }

    Component { id: confirmation; ConfirmationDialog {} }
    function confirmDismiss() {
        const id = item.id
        const feed = card.feed
        AppDialogs.showAppDialog(confirmation, {
            title: Tr.t("announcements.dismiss_title"),
            message: Tr.t("announcements.dismiss_message"),
            confirmLabel: Tr.t("common.remove"),
            destructive: true
        }).then(ok => { if (ok === true && feed && feed.contains(id)) feed.dismiss(id) })
    }

    // The compact card: the header, the fitted summary and the read-more button.
    Item {
        id: compactBody
        visible: card.compact
        x: card.padding
        y: card.padding
        width: card.contentWidth
        height: card.height - 2 * card.padding

        AnnouncementCardHeader {
            id: compactHeader
            width: parent.width
            item: card.item
            phoneSized: card.phoneSized
            compactPhone: card.compactPhone
            onDismiss: () => card.feed.dismissHome(card.item.id)
        }
        AnnouncementSummary {
            y: compactHeader.height + (card.phoneSized ? 4 : 12)
            width: parent.width
            height: readMore.y - y - 8
            title: card.item.title
            body: card.item.body
            compactPhone: card.compactPhone
            maxBodyLines: card.phoneSized ? 2 : 3
            gap: card.phoneSized ? 6 : 10
        }
        AppTextButton {
            id: readMore
            objectName: "announcementReadMore-" + card.item.id
            anchors.bottom: parent.bottom
            width: Math.min(implicitWidth, parent.width - card.trailingInset)
            label: Tr.t("announcements.read_more")
            iconGlyph: NotificationGlyphs.arrow
            foregroundColor: Accent.secondary
            minimumHeight: 36
            handler: () => card.feed.readMore(card.item.id)
        }
    }

    Column {
        id: column
        visible: !card.compact
        x: card.padding
        y: card.padding
        width: card.contentWidth
        spacing: 12

        AnnouncementCardHeader {
            width: parent.width
            item: card.item
            phoneSized: card.phoneSized
            compactPhone: card.compactPhone
            onDismiss: () => card.confirmDismiss()
        }

        // Phone: a square image at the start; narrow: the image above; wide: the image after.
        Item {
            id: body
            readonly property bool imageAtStart: card.phoneSized && card.item.hasImage
            readonly property bool imageAbove: !imageAtStart && card.contentWidth < 580 && card.item.hasImage
            readonly property bool imageAfter: !imageAtStart && !imageAbove && card.item.hasImage
            readonly property real startImageSize: Math.min(card.contentWidth * 0.27, 88)
            readonly property real textX: imageAtStart ? startImageSize + 12 : 0
            readonly property real textY: imageAbove ? aboveImage.height + 16 : 0
            readonly property real textWidth: card.contentWidth - textX - (imageAfter ? 176 : 0)

            width: parent.width
            height: imageAtStart ? Math.max(startImageSize, textBlock.implicitHeight)
                  : imageAfter ? Math.max(117, textBlock.implicitHeight)
                  : textY + textBlock.implicitHeight

            AnnouncementImage {
                visible: body.imageAtStart
                width: body.startImageSize
                height: body.startImageSize
                url: card.compact ? "" : card.item.imageUrl
                fillMode: Image.PreserveAspectCrop
            }
            AnnouncementImage {
                id: aboveImage
                visible: body.imageAbove
                width: card.contentWidth
                height: visible ? card.contentWidth * 9 / 16 : 0
                url: card.compact ? "" : card.item.imageUrl
                fillMode: Image.PreserveAspectFit
            }
            AnnouncementImage {
                visible: body.imageAfter
                x: card.contentWidth - 156
                width: 156
                height: 117
                url: card.compact ? "" : card.item.imageUrl
                fillMode: Image.PreserveAspectFit
            }
            Column {
                id: textBlock
                x: body.textX
                y: body.textY
                width: body.textWidth
                AppText {
                    objectName: "announcementTitle"
                    width: parent.width
                    textFormat: Text.PlainText
                    text: card.item.title
                    textStyle: AppTextStyles.with(AppTextStyles.titleMedium, { lineHeight: 1.25 })
                    wrapMode: Text.Wrap
                }
                Item { width: 1; height: 8 }
                AppText {
                    objectName: "announcementBody"
                    width: parent.width
                    textFormat: Text.PlainText
                    text: card.item.body
                    textStyle: AppTextStyles.with(AppTextStyles.bodySmall, { size: 15, lineHeight: 1.5, color: "#B0B0CC" })
                    wrapMode: Text.Wrap
                }
                Item { visible: card.item.showsCta; width: 1; height: 16 }
                AppTextButton {
                    objectName: "announcementCta-" + card.item.id
                    visible: card.item.showsCta
                    label: card.item.ctaLabel
                    iconGlyph: NotificationGlyphs.arrow
                    foregroundColor: Accent.secondary
                    minimumHeight: 36
                    handler: () => card.feed.openAction(card.item.id)
                }
            }
        }
    }
}
