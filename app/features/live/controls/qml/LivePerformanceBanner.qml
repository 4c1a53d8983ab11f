import QtQuick
import Melodeck.Components
import Melodeck.Live
import Melodeck.Localization
import Melodeck.Theme

// The live bar: the status badge and the participants, then the strip of what the role may
// do; only the join prompt while a session another user started can be joined.
Rectangle {
    id: bar
    objectName: "livePerformanceBanner"
    property var live
    readonly property var strip: live ? live.strip : ({})
    readonly property bool narrow: ResponsiveContext.isMobile(Window.width)
    readonly property bool joinPrompt: strip.joinLive === true
    // The add-song button while it can be used: the add-song tools anchor to it.
    readonly property Item addSongAnchor: addSongAction.visible && live && !live.isBusy ? addSongAction : null

    implicitHeight: 68
    radius: 18
    color: LiveControlsStyle.surface

    Row {
        visible: bar.joinPrompt
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        spacing: 12
        SetlistLiveStatusBadge { anchors.verticalCenter: parent.verticalCenter; status: "live" }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 140 - joinButton.width
            text: Tr.t("sets.live_started_join_prompt")
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            textStyle: AppTextStyles.bodySmall
        }
        AppButton {
            id: joinButton
            objectName: "liveJoinButton"
            anchors.verticalCenter: parent.verticalCenter
            label: Tr.t("sets.join_live")
            iconGlyph: LiveControlsStyle.joinLive
            isLoading: bar.live && bar.live.isBusy
            handler: bar.live && !bar.live.isBusy ? () => bar.live.join.joinRunning() : null
        }
    }

    Row {
        visible: !bar.joinPrompt
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 10
        spacing: 8
        SetlistLiveStatusBadge {
            id: badge
            anchors.verticalCenter: parent.verticalCenter
            status: bar.live ? bar.live.badgeStatus : "live"
            compact: bar.narrow && !bar.live.isStaged
        }
        LiveParticipantsButton {
            visible: bar.live && !bar.live.isStaged
            anchors.verticalCenter: parent.verticalCenter
            participants: bar.live ? bar.live.participants : []
            participantThemeValues: bar.live ? bar.live.participantThemeValues : ({})
            leaderUserId: bar.live ? bar.live.leaderUserId : null
            compact: bar.narrow
        }
        Item { width: Math.max(0, parent.width - x - stripRow.width - 24); height: 1 }
        Flickable {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(stripRow.width, Math.max(0, bar.width - badge.width - 38))
            height: 44
            contentWidth: stripRow.width
            interactive: contentWidth > width
            clip: true
            Row {
                id: stripRow
                spacing: 6
                anchors.verticalCenter: parent.verticalCenter
                LiveSyncButton {
                    visible: !bar.live.leads && bar.strip.syncChanged === true
                    syncEnabled: bar.live.follow.syncEnabled
                    showLabel: !bar.narrow
                    changeHandler: value => bar.live.follow.setSyncEnabled(value)
                }
                LiveStripIconButton {
                    objectName: "liveRequestLeadership"
                    visible: !bar.live.leads && bar.strip.requestLeadership === true
                    icon: LiveControlsStyle.requestLeadership
                    semanticLabel: Tr.t("sets.live_request_leadership")
                    label: bar.narrow ? "" : semanticLabel
                    disabled: bar.live.isBusy
                    handler: () => bar.live.leadership.request()
                }
                LiveStripIconButton {
                    objectName: "liveRequestSong"
                    visible: !bar.live.leads && bar.strip.requestSong === true
                    icon: LiveControlsStyle.requestSong
                    semanticLabel: Tr.t("sets.live_request_song")
                    label: bar.narrow ? "" : semanticLabel
                    disabled: bar.live.isBusy
                    handler: () => bar.live.requests.create()
                }
                LiveStripSessionAction {
                    live: bar.live
                    objectName: "liveSessionAction"
                    staged: bar.live.isStaged
                    narrow: bar.narrow
                    shown: bar.live.leads && (bar.live.isStaged ? bar.strip.startSession === true
                                                                : bar.strip.endSession === true)
                    startHandler: () => bar.live.join.startStaged()
                    endHandler: () => bar.live.exit.stop()
                }
                LiveStripAction {
                    live: bar.live
                    objectName: "livePause"
                    shown: bar.live.leads && !bar.live.isStaged && bar.strip.togglePause === true
                    icon: bar.live.exit.paused ? LiveControlsStyle.start : LiveControlsStyle.pause
                    semanticLabel: Tr.t(bar.live.exit.paused ? "sets.live_resume" : "sets.live_pause")
                    label: bar.narrow ? "" : semanticLabel
                    handler: () => bar.live.exit.togglePause(bar.live.exit.paused)
                }
                LiveStripAction {
                    live: bar.live
                    objectName: "liveSongRequests"
                    shown: bar.live.leads && !bar.live.isStaged && bar.live.requests.count > 0
                             && bar.strip.showSongRequests === true
                    icon: LiveControlsStyle.songRequests
                    badgeCount: bar.live.requests.count
                    semanticLabel: Tr.t("sets.live_song_requests")
                    label: bar.narrow ? "" : semanticLabel
                    handler: () => bar.live.requests.review()
                }
                LiveStripAction {
                    live: bar.live
                    objectName: "liveInviteAll"
                    shown: bar.live.leads && !bar.live.isStaged && !bar.live.hasInviteBroadcast
                             && bar.strip.inviteAll === true
                    icon: LiveControlsStyle.inviteAll
                    semanticLabel: Tr.t("sets.live_invite_all")
                    label: bar.narrow ? "" : semanticLabel
                    handler: () => bar.live.inviteAllLiveParticipants()
                }
                LiveStripAction {
                    id: addSongAction
                    live: bar.live
                    objectName: "liveAddSong"
                    shown: bar.live.leads && !bar.live.isStaged && bar.strip.addSong === true
                    icon: LiveControlsStyle.addSong
                    semanticLabel: Tr.t("sets.live_add_song_title")
                    label: bar.narrow ? "" : semanticLabel
                    borderColor: bar.live.isLiveAddSongToolsOpen
                                 ? Qt.rgba(Accent.secondary.r, Accent.secondary.g, Accent.secondary.b, 0.58)
                                 : undefined
                    handler: () => bar.live.adding.show()
                }
            }
        }
    }
}
