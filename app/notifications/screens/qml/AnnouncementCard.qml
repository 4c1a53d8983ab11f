import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Core
import Melodeck.Components
import Melodeck.Notifications

// One announcement of the inbox feed: the kind, the new dot, the pin and the dismiss button
// (which asks first), the title, the whole body, the call to action when it has a label and
// an action, and its image beside, above or at the start of the text by the room there is.
// The card counts as seen once most of it is on screen; a card with an action but no call
// to action opens it when tapped. Every text is drawn as the service sent it, never as markup.
Rectangle {
    id: card

    required property var item
    property AnnouncementsFeedState feed: null

    readonly property bool phoneSized: ResponsiveContext.isMobile(Window.width)
    readonly property real contentWidth: width - 40
    readonly property bool tappable: item.hasAction && !item.showsCta

    objectName: "announcementCard-" + item.id
    implicitHeight: column.implicitHeight + 40
    radius: 16
    color: Qt.rgba(1, 1, 1, 0.035)
    border.width: 1
    border.color: AppTheme.withOpacity(Accent.secondary, 0.18)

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
        onClicked: card.feed.openAction(card.item.id)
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

    Column {
        id: column
        x: 20
        y: 20
        width: card.contentWidth
        spacing: 12

        Item {
            width: parent.width
            height: Math.max(dismiss.height, kindLabel.implicitHeight)
            AppIcon {
                id: kindIcon
                anchors.verticalCenter: parent.verticalCenter
                glyph: card.item.kindGlyph === "feature" ? NotificationGlyphs.feature
                     : card.item.kindGlyph === "maintenance" ? NotificationGlyphs.maintenance
                     : NotificationGlyphs.announcements
                size: 16
                color: Accent.secondary
            }
            AppText {
                id: kindLabel
                objectName: "announcementKind"
                x: kindIcon.width + 8
                width: trailing.x - x - 8
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: card.item.kindLabel
                textStyle: AppTextStyles.with(AppTextStyles.labelMedium, { letterSpacing: 0.8, color: Accent.secondary })
                maximumLineCount: 1
                elide: Text.ElideRight
            }
            Row {
                id: trailing
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                Rectangle {
                    objectName: "announcementNewDot"
                    visible: !card.item.seen
                    anchors.verticalCenter: parent.verticalCenter
                    width: 6
                    height: 6
                    radius: 3
                    color: Accent.secondary
                    Accessible.name: Tr.t("announcements.new")
                }
                AppIcon {
                    visible: card.item.pinned
                    anchors.verticalCenter: parent.verticalCenter
                    glyph: NotificationGlyphs.pin
                    size: 14
                    color: "#8585A5"
                }
                AppIconButton {
                    id: dismiss
                    objectName: "announcement-dismiss-" + card.item.id
                    plain: true
                    size: card.phoneSized ? 44 : 30
                    iconSize: 16
                    iconGlyph: NotificationGlyphs.close
                    iconColor: "#8585A5"
                    Accessible.name: Tr.t("announcements.dismiss")
                    handler: () => card.confirmDismiss()
                }
            }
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
                url: card.item.imageUrl
                fillMode: Image.PreserveAspectCrop
            }
            AnnouncementImage {
                id: aboveImage
                visible: body.imageAbove
                width: card.contentWidth
                height: visible ? card.contentWidth * 9 / 16 : 0
                url: card.item.imageUrl
                fillMode: Image.PreserveAspectFit
            }
            AnnouncementImage {
                visible: body.imageAfter
                x: card.contentWidth - 156
                width: 156
                height: 117
                url: card.item.imageUrl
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
