import QtQuick
import Melodeck.Components
import Melodeck.Localization
import Melodeck.Theme

// Where the leader went, for a follower with sync off: follow, or dismiss; the fill grows
// across the banner's five seconds.
Rectangle {
    id: banner
    property string songTitle
    property date expiresAt
    property bool shown: true
    property var onDismiss: null
    property var onFollow: null
    // The time the banner has left when `expiresAt` is set (ms, at most 5000).
    property var remainingAt: () => 0
    readonly property real fill: fillAnimation.value

    // The fill grows from the share of the five seconds already gone to full.
    function restartFill() {
        const left = Math.max(0, Math.min(5000, remainingAt()))
        fillAnimation.value = 1 - left / 5000
        fillAnimation.forward()
    }
    onExpiresAtChanged: restartFill()
    Component.onCompleted: restartFill()
    ClockAnimation { id: fillAnimation; duration: Motion.ms(5000) }

    Rectangle {
        width: parent.width * banner.fill
        height: parent.height
        radius: parent.radius
        color: Qt.rgba(Accent.primary.r, Accent.primary.g, Accent.primary.b, 0.16)
    }
    Row {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 12
        spacing: 12
        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            glyph: LiveControlsStyle.leaderPosition
            size: 24
            color: Accent.primary
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 24 - 36 - buttons.width
            AppText {
                width: parent.width
                text: Tr.t("sets.live_leader_position_title")
                textStyle: AppTextStyles.titleSmall
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            AppText {
                width: parent.width
                text: banner.songTitle
                textStyle: AppTextStyles.bodySmall
                color: "#B0B0CC"
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
        Row {
            id: buttons
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            LivePromptActionButton {
                objectName: "liveBannerFollow"
                glyph: LiveControlsStyle.follow
                label: Tr.t("sets.live_leader_position_follow")
                accentColor: LiveControlsStyle.green
                onPressedHandler: banner.onFollow
            }
            LivePromptActionButton {
                objectName: "liveBannerDismiss"
                glyph: LiveControlsStyle.close
                label: Tr.t("common.close")
                accentColor: LiveControlsStyle.red
                onPressedHandler: banner.onDismiss
            }
        }
    }
}
