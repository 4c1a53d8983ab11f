import QtQuick
import Melodeck.Components
import Melodeck.Localization
import Melodeck.Theme

// Where the leader went, for a follower with sync off: follow, or dismiss; the fill grows
// across the time the banner shows.
Rectangle {
    id: banner
    property string songTitle
    property date expiresAt
    property bool shown: true
    property var onDismiss: null
    property var onFollow: null
    // How long the banner shows (ms): the live layer's `banner.durationMs`.
    property int durationMs: 0
    // The time the banner has left when `expiresAt` is set (ms, at most `durationMs`).
    property var remainingAt: () => 0
    readonly property real fill: fillAnimation.value

    // The fill grows from the share of the time already gone to full.
    function restartFill() {
        const left = Math.max(0, Math.min(durationMs, remainingAt()))
        fillAnimation.value = durationMs > 0 ? 1 - left / durationMs : 1
        fillAnimation.forward()
    }
    onExpiresAtChanged: restartFill()
    Component.onCompleted: restartFill()
    ClockAnimation { id: fillAnimation; duration: Motion.ms(banner.durationMs) }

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
