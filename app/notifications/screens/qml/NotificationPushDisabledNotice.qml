import QtQuick
import Melodeck.Localization
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Notifications

// Push delivery is off: the warning, its title and text. This build has no push messaging,
// so there are no system settings to offer.
Rectangle {
    id: notice

    objectName: "notificationPushDisabledNotice"
    implicitHeight: Math.max(36, texts.implicitHeight) + 28
    radius: 16
    color: AppTheme.withOpacity("#FFB649", 0.08)
    border.width: 1
    border.color: AppTheme.withOpacity("#FFB649", 0.24)

    Rectangle {
        id: badge
        x: 14
        y: 14
        width: 36
        height: 36
        radius: 11
        color: AppTheme.withOpacity("#FFB649", 0.16)
        AppIcon {
            anchors.centerIn: parent
            glyph: NotificationGlyphs.pushOff
            size: 18
            color: "#FFB649"
        }
    }
    Column {
        id: texts
        x: badge.x + badge.width + 12
        y: 14
        width: notice.width - x - 14
        spacing: 4
        AppText {
            width: parent.width
            text: Tr.t("notifications_workspace.push_disabled_title")
            textStyle: AppTextStyles.titleSmall
            wrapMode: Text.Wrap
        }
        AppText {
            width: parent.width
            text: Tr.t("notifications_workspace.push_disabled_desc")
            textStyle: AppTextStyles.bodySmall
            color: "#B0B0CC"
            wrapMode: Text.Wrap
        }
    }
}
