import QtQuick
import Melodeck.Components
import Melodeck.Localization
import Melodeck.LiveControls
import Melodeck.Theme

// Covers the song while the session has no active leader (take the lead) or is paused.
Item {
    id: overlay
    objectName: "liveSessionStateOverlay"
    property var live
    property var viewer
    readonly property int configuration: live ? live.overlay : LiveSurface.Hidden
    visible: configuration !== LiveSurface.Hidden

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0.02, 0.02, 0.06, 0.86)
        MouseArea { anchors.fill: parent; hoverEnabled: true; preventStealing: true }
    }
    // Its own bar over the viewer's, so that the two titles never show through each other.
    Rectangle {
        width: parent.width
        height: 68
        color: "#0D0D1A"
    }
    Row {
        x: 12
        y: 12
        spacing: 8
        AppIconButton {
            objectName: "liveOverlayClose"
            size: 44
            iconGlyph: LiveControlsStyle.close
            handler: () => overlay.viewer.requestClose()
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: overlay.live && overlay.live.setlistTitle.length > 0 ? overlay.live.setlistTitle
                                                                      : (overlay.viewer ? overlay.viewer.title : "")
            textStyle: AppTextStyles.titleSmall
            maximumLineCount: 1
            elide: Text.ElideRight
        }
    }
    Rectangle {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        height: card.implicitHeight + 48
        radius: 24
        color: LiveControlsStyle.surface
        Column {
            id: card
            anchors.centerIn: parent
            width: parent.width - 48
            spacing: 14
            AppIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                glyph: overlay.configuration === LiveSurface.Leadership ? LiveControlsStyle.leadershipAvailable : LiveControlsStyle.paused
                size: 44
                color: overlay.configuration === LiveSurface.Leadership ? LiveControlsStyle.amber : "#B0B0CC"
            }
            AppText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: overlay.live ? overlay.live.overlayHeading : ""
                textStyle: AppTextStyles.titleMedium
                wrapMode: Text.Wrap
            }
            AppText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: Tr.t(overlay.configuration === LiveSurface.Leadership ? "sets.live_leadership_available_desc" : "sets.live_pause_overlay_desc")
                textStyle: AppTextStyles.bodyMedium
                color: "#B0B0CC"
                wrapMode: Text.Wrap
            }
            AppButton {
                objectName: "liveTakeLeadership"
                visible: overlay.configuration === LiveSurface.Leadership
                isFullWidth: true
                width: parent.width
                label: Tr.t("sets.live_take_leadership")
                iconGlyph: LiveControlsStyle.leadership
                isLoading: overlay.live && overlay.live.isBusy
                handler: overlay.live && !overlay.live.isBusy ? () => overlay.live.leadership.take() : null
            }
            Row {
                visible: overlay.configuration === LiveSurface.Paused && overlay.live && overlay.live.isSessionLeader
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 16
                AppIconButton {
                    objectName: "livePausedStop"
                    size: 52
                    iconGlyph: LiveControlsStyle.end
                    iconColor: LiveControlsStyle.red
                    Accessible.name: Tr.t("sets.live_stop_confirm")
                    handler: () => overlay.live.exit.stop()
                }
                AppIconButton {
                    objectName: "livePausedResume"
                    size: 52
                    iconGlyph: LiveControlsStyle.start
                    iconColor: LiveControlsStyle.green
                    Accessible.name: Tr.t("sets.live_resume")
                    handler: overlay.live && !overlay.live.isBusy ? () => overlay.live.exit.togglePause(true) : null
                }
            }
        }
    }
}
