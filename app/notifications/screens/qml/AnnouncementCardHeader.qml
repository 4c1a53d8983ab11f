import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Notifications

// The header row of an announcement card: the kind's icon and label, the new dot, the pin
// and the dismiss button (44 px square on a phone-sized window, else 30).
Item {
    id: header

    required property var item
    property bool compactPhone: false
    property bool phoneSized: false
    property var onDismiss: null

    implicitHeight: Math.max(dismiss.height, kindLabel.implicitHeight)

    AppIcon {
        id: kindIcon
        anchors.verticalCenter: parent.verticalCenter
        glyph: header.item.kindGlyph === "feature" ? NotificationGlyphs.feature
             : header.item.kindGlyph === "maintenance" ? NotificationGlyphs.maintenance
             : NotificationGlyphs.announcements
        size: header.compactPhone ? 14 : 16
        color: Accent.secondary
    }
    AppText {
        id: kindLabel
        objectName: "announcementKind"
        x: kindIcon.width + 8
        width: trailing.x - x - 8
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        text: header.item.kindLabel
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
            visible: !header.item.seen
            anchors.verticalCenter: parent.verticalCenter
            width: 6
            height: 6
            radius: 3
            color: Accent.secondary
            Accessible.name: Tr.t("announcements.new")
        }
        AppIcon {
            visible: header.item.pinned
            anchors.verticalCenter: parent.verticalCenter
            glyph: NotificationGlyphs.pin
            size: 14
            color: "#8585A5"
        }
        AppIconButton {
            id: dismiss
            objectName: "announcement-dismiss-" + header.item.id
            plain: true
            size: header.phoneSized ? 44 : 30
            iconSize: 16
            iconGlyph: NotificationGlyphs.close
            iconColor: "#8585A5"
            Accessible.name: Tr.t("announcements.dismiss")
            handler: () => { if (header.onDismiss) header.onDismiss() }
        }
    }
}
